/*
 * Makes the audio components and assets known to the registry, and adds the name kind "sound".
 */
#include "ui/audio/RegisterGameAudio.h"

#include "engine/assets/Registry.h"
#include "ui/audio/AudioCollection.h"
#include "ui/audio/AudioDatabase.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioSliderControl.h"
#include "ui/audio/Sounds.h"  // so that the content check knows these names
#include "ui/audio/ToolAudioManager.h"

void RegisterGameAudio(Registry& registry) {
    registry
        .Add<AudioDatabase, AudioFoldersSO, AudioPropertiesSO, AudioManager, ToolAudioManager, AudioSliderControl>();
    registry
        .Add<BaseAudioCollection, AudioCollection, MusicCollection, AudioCollectionManager, MusicCollectionManager>();
    // The kind must be spelled as in the `ContentName` entries of Sounds.h; a name is looked up
    // with `AudioDatabase::AudioExistsByName`.
    registry.AddNameKind("sound", {.exists = &AudioDatabase::AudioExistsByName});
}
