/*
 * Maps the data names of a dialogue speaker's fields to its members, on top of what the base
 * `Character` describes.
 */
#include "narrative/actors/MarrowCharacter.h"

#include "narrative/actors/ActorDressData.h"

void MarrowCharacter::Describe(Schema<MarrowCharacter>& s) {
    s.Extends<Character>();
    s.Field("IsSaveManagerValue", &MarrowCharacter::IsSaveManagerValue);
    s.Field("CharacterNameText", &MarrowCharacter::CharacterNameText);
    s.Field("DressData", &MarrowCharacter::DressData);
    s.Field("DressDataCollection", &MarrowCharacter::DressDataCollection);
}
