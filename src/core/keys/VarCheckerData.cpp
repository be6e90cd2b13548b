/*
 * Holds the templates of the built-in collections, fills up an asset from them, looks values up
 * and writes the table out as source lines. The data are parallel lists on two levels: Namespace
 * with Class, and Variable with Value, so an insertion or removal has to touch both lists of a
 * pair. Lookups by name or by index go through PlaceIn, which gives a checked index or nothing. An
 * asset's order may differ from the templates', so the step from one to the other is made by name.
 */
#include "core/keys/VarCheckerData.h"

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"

namespace {

const ContentName kAssetPath{"asset", "VarCheckerData"};

constexpr std::string_view kComment =
    "// This file is generated automatically.\n// Manual modifications will be overwritten.\n";

// Turns an index or a name into an index that is valid for `names`, or into nothing. An absent
// name needs no case of its own: find then gives the end, whose offset equals the size and fails
// the range check. With {"a", "b"}, "b" gives 1, while "c" (offset 2) and the index -1 give
// nothing. Of duplicate names, the first counts.
std::optional<int> PlaceIn(const std::vector<std::string>& names, VarCheckerData::Which which) {
    const int* given = std::get_if<int>(&which);
    const auto place = given ? *given : std::ranges::find(names, std::get<std::string_view>(which)) - names.begin();
    if (place < 0 || place >= std::ssize(names)) return {};
    return static_cast<int>(place);
}

// Null when the name is absent, or when Value is too short to reach its place. The pointer leads
// into `member`, so it must not be kept across a change to the Value list.
const std::string* ValueIn(const VarCheckerDataMember& member, std::string_view name) {
    const std::optional<int> place = PlaceIn(member.Variable, name);
    return place && *place < std::ssize(member.Value) ? &member.Value[*place] : nullptr;
}

// A place beyond the end means the end: place 5 in a list of 2 inserts at 2.
template <class T>
void InsertAt(std::vector<T>& list, std::size_t place, const T& item) {
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(place, list.size())), item);
}

// Values that the member already has are kept. Going through the template in order puts each
// missing name at its template index and pushes the game's own variables back: {X} filled from {A,
// B} becomes {A, X}, then {A, B, X}. Both lists of `member` must be equally long beforehand, or
// names and values no longer match.
void AddMissing(VarCheckerDataMember& member, const VarCheckerDataMember& builtIn) {
    for (std::size_t i = 0; i < builtIn.Variable.size(); ++i) {
        // Tests whether there is a place, not its number, so a name found at 0 counts as present.
        if (PlaceIn(member.Variable, builtIn.Variable[i])) continue;
        InsertAt(member.Variable, i, builtIn.Variable[i]);
        InsertAt(member.Value, i, builtIn.Value[i]);
    }
}

std::vector<VarCheckerDataMember> MakeBuiltIns() {
    VarCheckerDataMember global;
    global.AddVariable("RateURL_IOS", "https://ios-store.example/app/id0000000000");
    global.AddVariable("RateURL_Android", "https://android-store.example/app/marrowframework");

    VarCheckerDataMember framework;
    framework.AddVariable("ProjectName", "MarrowFramework");
    framework.AddVariable("DefaultShareText", "#MarrowFramework @Marrowick https://marrowick.example/install");
    for (const char* key : {"IOSNormal", "AndroidNormal", "IOSCoppa", "AndroidCoppa"}) {
        framework.AddVariable(fmt::format("Bramwell_{}", key), "00000000");
    }
    for (const char* key : {"Alder_IOS", "Alder_Android"})
        framework.AddVariable(key, "alder-0000000000000000~0000000000");
    framework.AddVariable("Project_ID", "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
    framework.AddVariable("ShareURL", "https://marrowick.example");
    framework.AddVariable("IDGame", "0");

    VarCheckerDataMember backend;
    backend.AddVariable("CorbelURL", "https://database.marrowick.example");
    backend.AddVariable("SignInWebClientId", "xxxxxxxxxxxx");

    VarCheckerDataMember attribution;
    // "Token" becomes Token_Android and Token_IOS, the endings that the AttributionKeys constants
    // in KeysFile.h use.
    const auto addForBothPlatforms = [&](std::string_view name, const char* value) {
        attribution.AddVariable(fmt::format("{}_Android", name), value);
        attribution.AddVariable(fmt::format("{}_IOS", name), value);
    };
    addForBothPlatforms("Token", "xxxxxxxxxxxx");
    for (const char* event : {"AdPlacement", "Level", "Offerwall_AD", "Rewarded_AD", "FTUE", "Tutorial_Completed",
                              "Interstitial", "Ad_Revenue"}) {
        addForBothPlatforms(event, "xxxxxx");
    }
    // Must be in the order of Collections(), since UpdateJSON and TemplateValue use one index for
    // both lists.
    return {global, framework, backend, attribution};
}

void AppendClass(std::vector<std::string>& lines, const VarCheckerDataMember& member, const std::string& indent) {
    lines.push_back(indent + "struct KeysFile {");
    for (std::size_t i = 0; i < member.Variable.size(); ++i) {
        // Dumping the value as JSON adds the quotes and escapes quotes, backslashes and line
        // breaks inside it, which would otherwise break the literal. A Value list shorter than
        // Variable makes at() throw.
        const std::string quoted = Json(member.Value.at(i)).Dump();
        lines.push_back(fmt::format("{}\tstatic constexpr const char* {} = {};", indent, member.Variable[i], quoted));
    }
    lines.push_back(indent + "};");
}

}  // namespace

void VarCheckerDataMember::Describe(Schema<VarCheckerDataMember>& s) {
    s.Field("Variable", &VarCheckerDataMember::Variable);
    s.Field("Value", &VarCheckerDataMember::Value);
}

VarCheckerDataMember VarCheckerDataMember::FromTable(const std::array<std::vector<std::string>, 2>& rows) {
    VarCheckerDataMember member{rows[0], rows[1]};
    // Makes the rows parallel: three names with two values get an empty third value, and surplus
    // values are dropped.
    member.Value.resize(member.Variable.size());
    return member;
}

void VarCheckerDataMember::AddVariable(const std::string& name, std::string value) {
    if (name.empty() || PlaceIn(Variable, name)) return;
    Variable.push_back(name);
    Value.push_back(std::move(value));
}

void VarCheckerDataMember::RemoveVariable(std::string_view name) {
    // An absent name becomes -1, which the overload for an index ignores.
    if (!name.empty()) RemoveVariable(PlaceIn(Variable, name).value_or(-1));
}

void VarCheckerDataMember::RemoveVariable(int index) {
    // Both lists must reach the index; otherwise neither is touched, so that no name is removed
    // without its value.
    if (!PlaceIn(Variable, index) || !PlaceIn(Value, index)) return;
    Variable.erase(Variable.begin() + index);
    Value.erase(Value.begin() + index);
}

void VarCheckerData::Describe(Schema<VarCheckerData>& s) {
    s.Field("Class", &VarCheckerData::Class);
    s.Field("Namespace", &VarCheckerData::Namespace);
}

Ref<VarCheckerData> VarCheckerData::Instance() {
    return Assets().Require<VarCheckerData>(kAssetPath);
}

const std::vector<std::string>& VarCheckerData::Collections() {
    static const std::vector<std::string> names{"", "MarrowFramework", "Corbel", "AttributionKeys"};
    return names;
}

const std::vector<VarCheckerDataMember>& VarCheckerData::Vars() {
    // Built on first use, so the default of `Class` can rely on it however early an asset is made.
    // That default is a copy, so editing an asset leaves the templates as they are.
    static const std::vector<VarCheckerDataMember> members = MakeBuiltIns();
    return members;
}

// Takes the collection's name from this asset and looks that up among the built-in ones, as the
// two indexes may differ. If "Corbel" stands at 1 here, the result for 1 is 2. The game's own
// collections give nothing.
std::optional<int> VarCheckerData::IsSystemCollection(Which collection) const {
    const std::optional<int> place = PlaceIn(Namespace, collection);
    return place ? PlaceIn(Collections(), Namespace[*place]) : std::nullopt;
}

// Gives the template's value, even where the asset has another; GetStativVar gives the asset's
// own.
std::string VarCheckerData::DefaultValue(int collection, int variable) const {
    const std::string* value = TemplateValue(collection, variable);
    return value ? *value : "";
}

std::string VarCheckerData::GetStativVar(std::string_view collection, std::string_view variable) const {
    const VarCheckerDataMember* member = Member(collection);
    const std::string* value = member ? ValueIn(*member, variable) : nullptr;
    return value ? *value : "";
}

// Changes `other` itself, not a copy. Missing collections go in at their template index: an asset
// with "Corbel" alone gets the first two names before it and "AttributionKeys" after it.
// Collections already present stay where they are and just receive missing variables.
std::string VarCheckerData::UpdateJSON(VarCheckerData& other) {
    for (std::size_t i = 0; i < Collections().size(); ++i) {
        if (const std::optional<int> place = PlaceIn(other.Namespace, Collections()[i])) {
            // The collection may stand elsewhere in `other`, so its place there and the template
            // index `i` are kept apart.
            AddMissing(other.Class.at(*place), Vars()[i]);
        } else {
            InsertAt(other.Namespace, i, Collections()[i]);
            InsertAt(other.Class, i, Vars()[i]);
        }
    }
    return ToJson(other).Dump();
}

std::vector<std::string> VarCheckerData::GenerateVarsFile() const {
    // This first element contains line breaks of its own, so the vector's size is not the number
    // of lines.
    std::vector<std::string> lines{std::string(kComment)};
    for (std::size_t i = 0; i < std::min(Namespace.size(), Class.size()); ++i) {
        if (Class[i].Variable.empty()) continue;
        // A collection without a name is written at the top level, with no namespace around it and
        // no extra indent.
        const bool named = !Namespace[i].empty();
        if (named) lines.push_back(fmt::format("namespace {} {{", Namespace[i]));
        AppendClass(lines, Class[i], named ? "\t" : "");
        if (named) lines.emplace_back("}");
        lines.emplace_back();
    }
    return lines;
}

const VarCheckerDataMember* VarCheckerData::Member(Which collection) const {
    const std::optional<int> place = PlaceIn(Namespace, collection);
    return place && *place < std::ssize(Class) ? &Class[*place] : nullptr;
}

// Null unless the collection and the variable are both in this asset and both built in;
// IsSystemVar relies on that. The variable is matched by name, as the game's own may stand in
// between: in {"CorbelURL", "Own", "SignInWebClientId"}, index 2 leads to place 1 of the template.
const std::string* VarCheckerData::TemplateValue(Which collection, Which variable) const {
    const std::optional<int> builtIn = IsSystemCollection(collection);
    const VarCheckerDataMember* member = Member(collection);
    if (!builtIn || !member) return nullptr;
    const std::optional<int> place = PlaceIn(member->Variable, variable);
    return place ? ValueIn(Vars()[*builtIn], member->Variable[*place]) : nullptr;
}
