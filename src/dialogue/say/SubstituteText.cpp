/*
 * Fills markers pass by pass, searching the text anew each time, so that markers brought in by one
 * value are met by the next pass. `ValueOf` chooses the source by the marker's sign and returns
 * nullopt for what it cannot find.
 */
#include "dialogue/say/SubstituteText.h"

#include "engine/base/Strings.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/TextMarkers.h"
#include "engine/text/localization/Localization.h"
#include "save/SaveManager.h"

namespace {

/// A value may hold its own marker, so the passes have to end somewhere.
constexpr int kMostPasses = 5;

std::optional<std::string> VariableText(const TextMarker& marker, const Flowchart& flowchart) {
    const Variable* variable = flowchart.GetVariable(marker.name);
    // A variable of another scope is passed over, even if its name matches; only the GUID counts
    // then.
    if (variable && variable->Scope() == VariableScope::Private) return variable->ToString();
    const std::optional<Guid> id = marker.FirstGuid();
    if (!id || !SaveManager::ExistPersistentVariable(*id)) return std::nullopt;
    return SaveManager::GetPersistentVariableBase(*id)->Value();
}

std::optional<std::string> ValueOf(const TextMarker& marker, const Flowchart& flowchart) {
    if (marker.sign == TextMarker::kVariable) return VariableText(marker, flowchart);
    if (!Localization::Get().KeyExist(marker.name)) return std::nullopt;
    return Localized(marker.name);
}

}  // namespace

std::string SubstituteText::SubstituteVariables(std::string_view input, const Flowchart& flowchart) {
    std::string text(input);
    bool anyFilled = false;
    // Passes 0 to 4 fill, and the sixth only brackets what is left. If `name` holds "{$name}",
    // five passes put the marker back and the last leaves "[$name]".
    for (int pass = 0; pass <= kMostPasses; ++pass) {
        for (const TextMarker& marker : TextMarker::FindAll(text)) {
            const std::optional<std::string> value = pass < kMostPasses ? ValueOf(marker, flowchart) : std::nullopt;
            text = Strings::Replace(text, marker.text, value.value_or(fmt::format("[{}{}]", marker.sign, marker.name)));
            anyFilled = anyFilled || value;
        }
    }
    return anyFilled ? text : std::string(input);
}
