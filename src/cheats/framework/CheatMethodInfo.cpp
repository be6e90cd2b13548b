/*
 * Turns cheat calls into text records and back, and lists the registered cheats as plain data.
 * GetInvokeInfo copies the two GUIDs of a listed cheat and writes each argument as a type name and
 * a text. Invoke finds the class and then the cheat by GUID, rebuilds the arguments and makes the
 * call. The type names from CheatType bind both directions: CheatValueType writes them, and
 * GetValue and IsSupportedCheatType compare with them.
 */
#include "cheats/framework/CheatMethodInfo.h"

#include <algorithm>

#include "cheats/framework/CheatSystemUtility.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/object/Codec.h"

namespace {

constexpr std::string_view kUnparsable = "The value cannot be parsed.";

// Tests whether a value is present, not what it is, so an optional<bool> that holds false still
// comes back as false. An empty optional is logged and gives a default CheatValue.
template <class T>
CheatValue Parsed(const std::optional<T>& value) {
    if (value) return *value;
    Log::Error("{}", kUnparsable);
    return {};
}

}  // namespace

// The whole name must match, case included. The six names must stay in step with the branches of
// GetValue: a type accepted here but missing there would be listed, yet its arguments could not be
// read back.
bool IsSupportedCheatType(std::string_view fullName) {
    return fullName == CheatType<std::string>::fullName || fullName == CheatType<bool>::fullName ||
           fullName == CheatType<float>::fullName || fullName == CheatType<std::int32_t>::fullName ||
           fullName == CheatType<double>::fullName || fullName == CheatType<DateTime>::fullName;
}

// Writes the text that GetValue later parses, so each format must be one that the matching parser
// reads. The std::int32_t 130 becomes "130"; a string passes through unchanged.
std::string CheatValueText(const CheatValue& value) {
    struct Writer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool flag) const { return NumberText::FromBool(flag); }
        std::string operator()(float number) const { return NumberText::FromFloat(number); }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return NumberText::FromDouble(number); }
        std::string operator()(const DateTime& date) const { return date.ToString(); }
    };
    return std::visit(Writer{}, value);
}

std::string_view CheatValueType(const CheatValue& value) {
    return std::visit(
        []<class T>(const T&) -> std::string_view {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else {
                return CheatType<T>::fullName;
            }
        },
        value);
}

// Call records

void CheatMethodInvokeInfo::ParameterInfo::Describe(Schema<ParameterInfo>& s) {
    s.Field("type", &ParameterInfo::type);
    s.Field("value", &ParameterInfo::value);
}

// Picks the parser by the stored type name, the reverse of CheatValueType and CheatValueText. A
// string is returned as it stands and cannot fail. A text that its parser rejects and a type name
// outside the six log the same message and yield a default CheatValue.
CheatValue CheatMethodInvokeInfo::ParameterInfo::GetValue() const {
    if (type == CheatType<std::string>::fullName) return value;
    if (type == CheatType<bool>::fullName) return Parsed(NumberText::ParseBool(value));
    if (type == CheatType<float>::fullName) return Parsed(NumberText::ParseFloat(value));
    if (type == CheatType<std::int32_t>::fullName) return Parsed(NumberText::ParseInt(value));
    if (type == CheatType<double>::fullName) return Parsed(NumberText::ParseDouble(value));
    if (type == CheatType<DateTime>::fullName) return Parsed(DateTime::Parse(value));
    Log::Error("{}", kUnparsable);
    return {};
}

void CheatMethodInvokeInfo::Describe(Schema<CheatMethodInvokeInfo>& s) {
    s.Field("classGUID", &CheatMethodInvokeInfo::classGUID);
    s.Field("methodGUID", &CheatMethodInvokeInfo::methodGUID);
    s.Field("parameters", &CheatMethodInvokeInfo::parameters);
}

// In the initialiser list, the names inside std::move mean the parameters, not the members they
// share a name with. The values are turned into text at once, and the record keeps no CheatValue.
CheatMethodInvokeInfo::CheatMethodInvokeInfo(std::string classGUID, std::string methodGUID,
                                             const std::vector<CheatValue>& values)
    : classGUID(std::move(classGUID)), methodGUID(std::move(methodGUID)), parameters(GetArguments(values)) {}

std::vector<CheatMethodInvokeInfo::ParameterInfo> CheatMethodInvokeInfo::GetArguments(
    const std::vector<CheatValue>& values) {
    std::vector<ParameterInfo> arguments;
    arguments.reserve(values.size());
    for (const CheatValue& value : values) {
        // The type comes from the alternative the value holds, not from the cheat's declared
        // parameter. The values 130 and "Hola prro" give two records, the first with the text
        // "130" and the type name of std::int32_t.
        arguments.push_back({std::string(CheatValueType(value)), CheatValueText(value)});
    }
    return arguments;
}

const CheatClass* CheatMethodInvokeInfo::GetClassType() const {
    return CheatSystemUtility::GetClassByGuid(classGUID);
}

std::vector<CheatValue> CheatMethodInvokeInfo::GetArgumentObjects() const {
    std::vector<CheatValue> values;
    values.reserve(parameters.size());
    // One value goes in for each record, even for one that cannot be read, so positions still
    // match the cheat's parameters.
    for (const ParameterInfo& parameter : parameters) values.push_back(parameter.GetValue());
    return values;
}

// Descriptions

void CheatMethodInfo::ParameterInfo::Describe(Schema<ParameterInfo>& s) {
    s.Field("internalType", &ParameterInfo::internalType);
    s.Field("type", &ParameterInfo::type);
    s.Field("name", &ParameterInfo::name);
    s.Field("hasDefaultValue", &ParameterInfo::hasDefaultValue);
    s.Field("defaultValue", &ParameterInfo::defaultValue);
}

void CheatMethodInfo::Describe(Schema<CheatMethodInfo>& s) {
    s.Field("classGUID", &CheatMethodInfo::classGUID);
    s.Field("className", &CheatMethodInfo::className);
    s.Field("classDescription", &CheatMethodInfo::classDescription);
    s.Field("methodGUID", &CheatMethodInfo::methodGUID);
    s.Field("methodName", &CheatMethodInfo::methodName);
    s.Field("methodDescription", &CheatMethodInfo::methodDescription);
    s.Field("isInternal", &CheatMethodInfo::isInternal);
    s.Field("parameters", &CheatMethodInfo::parameters);
}

CheatMethodInfo::CheatMethodInfo(const CheatClass& definition, const CheatClassAttribute& classTag,
                                 const CheatOperation& operation, const CheatMethodAttribute& methodTag,
                                 bool isInternal) {
    Initialize(definition, classTag, operation, methodTag, isInternal);
}

// Finds the class first and then searches that class alone, so a cheat paired with the GUID of a
// class that does not hold it throws.
CheatMethodInfo::CheatMethodInfo(std::string_view classGuid, std::string_view methodGuid, bool isInternal) {
    std::optional<CheatClassAttribute> classTag;
    const CheatClass* definition = CheatSystemUtility::GetClassByGuid(classGuid, classTag);
    if (!definition) throw std::runtime_error("There's no Cheat Class with the GUID " + std::string(classGuid));
    std::optional<CheatMethodAttribute> methodTag;
    const CheatOperation* operation = CheatSystemUtility::GetMethodInfoByGuid(*definition, methodGuid, methodTag);
    if (!operation) {
        throw std::runtime_error("There's no Cheat Method in the class " + definition->name + " with the GUID " +
                                 std::string(methodGuid));
    }
    // Both tags can be dereferenced here, because the lookups fill them whenever they return a
    // pointer.
    Initialize(*definition, *classTag, *operation, *methodTag, isInternal);
}

// Copies everything, so the object does not point into the registration table. The internal flag
// is taken from the argument; methodTag.IsInternal() is not consulted.
void CheatMethodInfo::Initialize(const CheatClass& definition, const CheatClassAttribute& classTag,
                                 const CheatOperation& operation, const CheatMethodAttribute& methodTag,
                                 bool internal) {
    // The GUIDs come from the tags rather than from a caller's text. Lookups ignore case, so a
    // GUID asked for in lower case is stored in the tag's spelling.
    classGUID = classTag.GUID();
    classDescription = classTag.Description();
    className = definition.name;
    methodGUID = methodTag.GUID();
    methodDescription = methodTag.Description();
    methodName = operation.name;
    isInternal = internal;
    // Clearing first lets Initialize run again on a filled object without doubling the parameters.
    parameters.clear();
    for (const CheatParameter& parameter : operation.parameters) {
        parameters.push_back({parameter.internalType, parameter.type, parameter.name, parameter.hasDefaultValue,
                              parameter.defaultValue});
    }
}

void ExportedCheatMethodsData::Describe(Schema<ExportedCheatMethodsData>& s) {
    s.Field("methods", &ExportedCheatMethodsData::methods);
}

void ImportedCheatMethodsData::Describe(Schema<ImportedCheatMethodsData>& s) {
    s.Field("methods", &ImportedCheatMethodsData::methods);
}

// Listing and calling

std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
    std::vector<CheatMethodInfo> methods;
    for (const CheatClass* definition : CheatSystemUtility::GetAllCheatClasses()) {
        const std::optional<CheatClassAttribute> classTag = CheatSystemUtility::GetAttributteFromClass(*definition);
        if (!classTag) continue;
        for (const CheatOperation* operation : CheatSystemUtility::GetAllCheatMethods(*definition)) {
            // all_of is true for an empty list, so a cheat without parameters is listed. A single
            // parameter of another type leaves the whole cheat out, since a call record could not
            // carry that argument.
            const bool listable = std::ranges::all_of(
                operation->parameters, [](const CheatParameter& p) { return IsSupportedCheatType(p.internalType); });
            if (listable) {
                methods.emplace_back(*definition, *classTag, *operation, operation->tag, operation->tag.IsInternal());
            }
        }
    }
    return methods;
}

// The values are taken in the order of the cheat's parameters and are not compared with
// info.Parameters(); a list that does not fit comes to light when Invoke makes the call.
CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& info,
                                                        const std::vector<CheatValue>& values) {
    return {info.ClassGUID(), info.MethodGUID(), values};
}

void CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& info) {
    const CheatClass* definition = CheatSystemUtility::GetClassByGuid(info.ClassGUID());
    if (!definition) return;
    const CheatOperation* operation = CheatSystemUtility::GetMethodInfoByGuid(*definition, info.MethodGUID());
    if (!operation) return;
    // Arguments are read back after both lookups, so an unknown GUID returns without logging a
    // parse error.
    const std::vector<CheatValue> arguments = info.GetArgumentObjects();
    operation->call(arguments);
}

// The server's records

void CheatDefinition::cheat::Describe(Schema<cheat>& s) {
    s.Field("Variables", &cheat::Variables);
    s.Field("Methods", &cheat::Methods);
}

void CheatDefinition::jsonMSG::Describe(Schema<jsonMSG>& s) {
    s.Field("json", &jsonMSG::json);
}

void CheatDefinition::CheatResponse::Describe(Schema<CheatResponse>& s) {
    s.Field("success", &CheatResponse::success);
    s.Field("code", &CheatResponse::code);
    s.Field("message", &CheatResponse::message);
    s.Field("insertId", &CheatResponse::insertId);
    s.Field("bundle", &CheatResponse::bundle);
}

CheatDefinition::CheatResponse CheatDefinition::CheatResponseParser::ParseData(std::string_view text) {
    const Json json = Json::Parse(text);
    // A reply such as [] is valid JSON but has no named fields, so it is turned down before
    // FromJson sees it.
    if (!json.IsObject()) throw JsonError("The reply is no JSON object");
    return FromJson<CheatResponse>(json);
}
