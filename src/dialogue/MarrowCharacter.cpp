/*
 * Names for the schema the fields that a `MarrowCharacter` has beyond those it takes over from
 * `Character`.
 */
#include "dialogue/MarrowCharacter.h"

#include "dialogue/stage/ActorDressData.h"

void MarrowCharacter::Describe(Schema<MarrowCharacter>& s) {
    s.Extends<Character>();
    s.Field("IsSaveManagerValue", &MarrowCharacter::IsSaveManagerValue);
    s.Field("CharacterNameText", &MarrowCharacter::CharacterNameText);
    s.Field("DressData", &MarrowCharacter::DressData);
    s.Field("DressDataCollection", &MarrowCharacter::DressDataCollection);
}
