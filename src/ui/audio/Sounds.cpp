/*
 * Hands an effect's name to the hub's audio tool, which plays it once.
 */
#include "ui/audio/Sounds.h"

#include "core/hub/Marrow.h"
#include "ui/audio/ToolAudioManager.h"

void Sounds::Play(std::string_view name) {
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager()) {
        audio->PlaySoundFromCollection(ACollectionType::SFX, name);
    }
}
