/*
 * Makes the audio components and mixer assets known to the registry, and has `.wav` files loaded
 * as clips.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/assets/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

void RegisterAudio(Registry& registry) {
    registry.Add<AudioListener, AudioMixer, AudioMixerGroup, AudioSource>();
    registry.AddFileType(".wav", &AudioClip::FromFile);
}
