/*
 * Reads a database entry and ties its name to its clip. An entry without a name gets the clip's on
 * loading, and the content check reports one whose name differs. The two must agree because
 * AudioManager finds voices by comparing the clip's asset name with the entry's name.
 */
#include "ui/audio/AudioPropertiesSO.h"

#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioClip.h"
#include "ui/audio/AudioDatabase.h"

void AudioPropertiesSO::Describe(Schema<AudioPropertiesSO>& s) {
    s.Field("id", &AudioPropertiesSO::id);
    s.Field("localID", &AudioPropertiesSO::localID);
    s.Field("uniqueID", &AudioPropertiesSO::uniqueID);
    s.Field("dataName", &AudioPropertiesSO::dataName);
    s.Field("volume", &AudioPropertiesSO::volume);
    s.Field("fadeTime", &AudioPropertiesSO::fadeTime);
    s.Field("duration", &AudioPropertiesSO::duration);
    // Though the clip is required, the methods below still allow for a null one.
    s.Field("audioClip", &AudioPropertiesSO::audioClip).Required();
    s.Field("audioAddressableGuid", &AudioPropertiesSO::audioAddressableGuid);
    s.Field("audioPath", &AudioPropertiesSO::audioPath);
    s.Field("audioPosition", &AudioPropertiesSO::audioPosition);
    s.Field("spatialBlend", &AudioPropertiesSO::spatialBlend);
    s.Field("pitch", &AudioPropertiesSO::pitch);
    s.Field("decrement", &AudioPropertiesSO::decrement);
    s.Field("delay", &AudioPropertiesSO::delay);
    s.Field("startTime", &AudioPropertiesSO::startTime);
    s.Field("isLoop", &AudioPropertiesSO::isLoop);
    s.Field("priority", &AudioPropertiesSO::priority);
    s.Field("fadeExit", &AudioPropertiesSO::fadeExit);
    s.Field("minDistance", &AudioPropertiesSO::minDistance);
    s.Field("maxDistance", &AudioPropertiesSO::maxDistance);
    s.Field("collectionGroup", &AudioPropertiesSO::collectionGroup);
    s.Field("parentFolder", &AudioPropertiesSO::parentFolder);
}

// Only an empty name is filled in. A written one is kept even if it differs, and is left for
// CheckContent to report.
void AudioPropertiesSO::OnLoaded() {
    if (dataName.empty() && audioClip) dataName = audioClip->AssetName();
}

// The comparison minds case: the name "click" for a clip "Click" is a problem. An entry without a
// clip is not reported here.
void AudioPropertiesSO::CheckContent(ContentCheck& check) {
    if (audioClip && dataName != audioClip->AssetName()) {
        check.Problem(*this, fmt::format("expected the dataName \"{}\", as its clip is named", audioClip->AssetName()));
    }
}
