#pragma once

#include <cstdint>
#include <string>

#include "cheats/framework/CheatDefinition.h"
#include "cheats/server/CheatsManager.h"

/// The cheats of the macro recorder and player: play a macro given as text or kept on the cheats server, and start,
/// stop or cancel a recording.
class ReplaySystemCheats : public CheatDefinition {
public:
    static CheatClass Define();

    static void ExecuteMacro(std::string macro);
    static void DownloadAndExecuteMacro(std::int32_t idMacro);
    static void StartRecordingInputs();
    /// Stops a replay that is playing and the recording, which the record panel then uploads.
    static void StopRecordingAndUpload();
    static void CancelRecording();

    /// Says which macro is playing, and plays it.
    static void PlayDownloaded(const CheatsManager::Macro& macro);
};
