/*
 * Ties a character's id, name and portrait to the field names used in data.
 */
#include "narrative/authoring/NCharacter.h"

#include "engine/render/Sprite.h"

void NCharacter::Describe(Schema<NCharacter>& s) {
    s.Field("characterId", &NCharacter::characterId);
    s.Field("characterName", &NCharacter::characterName);
    s.Field("characterPortrait", &NCharacter::characterPortrait);
}
