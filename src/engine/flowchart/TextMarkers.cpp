/*
 * Finds the markers in a dialogue text and the GUIDs in their names. `FindAll` tries every opening
 * brace through `MarkerAtStartOf`, and `NoteKeys` filters its result. Text that only resembles a
 * marker is passed over without a report.
 */
#include "engine/flowchart/TextMarkers.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Strings.h"

namespace {

/// `text` starts with an opening brace.
std::optional<TextMarker> MarkerAtStartOf(std::string_view text) {
    constexpr std::size_t kNameStart = 2;
    if (!text.starts_with("{$") && !text.starts_with("{%")) return std::nullopt;
    const char sign = text[1];
    // The sign ends a name too: in "{%key%}" the search stops at index 5, the name is "key" and
    // the closing brace is at 6. "{$a$}" is no marker, as only "%" may be repeated.
    const std::size_t nameEnd = text.find_first_of(std::string(Strings::kWhiteSpace) + "{}" + sign, kNameStart);
    if (nameEnd == text.npos || nameEnd == kNameStart) return std::nullopt;

    const bool closingSign = sign == TextMarker::kString && text[nameEnd] == sign;
    const std::size_t brace = nameEnd + (closingSign ? 1 : 0);
    if (!text.substr(brace).starts_with('}')) return std::nullopt;
    return TextMarker{sign, std::string(text.substr(kNameStart, nameEnd - kNameStart)),
                      std::string(text.substr(0, brace + 1))};
}

}  // namespace

std::vector<TextMarker> TextMarker::FindAll(std::string_view text) {
    std::vector<TextMarker> markers;
    // The search goes on from the next character, so "{$a {$b}" still yields "b".
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        if (auto marker = MarkerAtStartOf(text.substr(at))) markers.push_back(std::move(*marker));
    }
    return markers;
}

void TextMarker::NoteKeys(std::string_view text, ContentCheck& check, Place place) {
    for (const TextMarker& marker : FindAll(text)) {
        if (marker.sign == kString) check.NoteName("string", marker.name, place);
    }
}

std::optional<Guid> TextMarker::FirstGuid() const {
    constexpr std::size_t kGuidLength = 36;
    for (std::size_t at = 0; at + kGuidLength <= name.size(); ++at) {
        const std::string_view candidate = std::string_view(name).substr(at, kGuidLength);
        // Writing the GUID back and comparing admits only the spelling that `ToString` gives.
        if (const std::optional<Guid> id = Guid::Parse(candidate); id && id->ToString() == candidate) return id;
    }
    return std::nullopt;
}
