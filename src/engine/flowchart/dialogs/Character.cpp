/*
 * Holds a speaker's name, colour and say dialog, and resolves the string-table markers in the name
 * when it is asked for.
 */
#include "engine/flowchart/dialogs/Character.h"

#include "engine/base/Strings.h"
#include "engine/flowchart/TextMarkers.h"
#include "engine/flowchart/dialogs/SayDialog.h"
#include "engine/text/localization/Localization.h"

void Character::Describe(Schema<Character>& s) {
    s.Field("nameText", &Character::nameText);
    s.Field("nameColor", &Character::nameColor);
    s.Field("setSayDialog", &Character::setSayDialog);
}

void Character::CheckContent(ContentCheck& check) {
    TextMarker::NoteKeys(nameText, check, DefinedAt());
}

std::string Character::DisplayName() const {
    std::string name = nameText;
    for (const TextMarker& marker : TextMarker::FindAll(nameText)) {
        // Markers come from the unchanged `nameText`, so a localized text is not itself searched
        // for new markers.
        if (marker.sign == TextMarker::kString) name = Strings::Replace(name, marker.text, Localized(marker.name));
    }
    return name;
}
