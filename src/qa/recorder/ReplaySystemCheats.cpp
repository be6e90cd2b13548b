/*
 * Exposes the macro recorder and player as cheats. `Define` ties each cheat's id and label to a
 * static method, and those methods hold no state: they forward to the shared `ReadReplayInputs`
 * and `WriteReplayInputs` instances. Text macros go straight to the player, while a number first
 * goes through the server and then `PlayDownloaded`, which the record panel uses too.
 */
#include "qa/recorder/ReplaySystemCheats.h"

#include "cheats/snapshots/SnapshotRecords.h"
#include "device/NativeDialogs.h"
#include "engine/text/localization/Localization.h"
#include "qa/recorder/WriteReplayInputs.h"
#include "qa/replay/ReadReplayInputs.h"

// The names in braces at the end of an entry label the method's parameters, so they must match its
// signature in number and order.
CheatClass ReplaySystemCheats::Define() {
    return CheatClassBuilder("ReplaySystemCheats",
                             {"EF1E027B-DC41-47D2-9BFA-88DC03D79D99",
                              "Contains the cheats for any Marrowframework based game / CRUD Replay System"})
        .Method({"6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42", "ExecuteMacro: Execute macro from Text File", true},
                "ExecuteMacro", &ExecuteMacro, {"macro"})
        .Method({"CBD7ADBA-6FBA-435E-ABA7-11B40752F233", "DownloadAndExecuteMacro: Execute macro from Text File", true},
                "DownloadAndExecuteMacro", &DownloadAndExecuteMacro, {"idMacro"})
        .Method({"00D14622-AEF0-4316-97C3-564EC40B1314",
                 "StartRecordingInputs: Start Record and Write inputs to Text File", true},
                "StartRecordingInputs", &StartRecordingInputs)
        .Method({"D11F0346-152B-4C7E-9C9F-AA34A68C7BB5",
                 "StopRecordingAndUpload: Stop Recording inputs and Upload to server", true},
                "StopRecordingAndUpload", &StopRecordingAndUpload)
        .Method({"CEFBB076-D615-4917-B9EC-137FA313D6AA", "CancelRecording: Cancel Recording", true}, "CancelRecording",
                &CancelRecording);
}

void ReplaySystemCheats::ExecuteMacro(std::string macro) {
    ReadReplayInputs::Instance()->StartReadingFile(std::move(macro));
}

void ReplaySystemCheats::DownloadAndExecuteMacro(std::int32_t idMacro) {
    // Returns before the macro is there; playing starts from the callback.
    CheatsManager::DownloadMacro(idMacro, [](const CheatsManager::Macro& macro) { PlayDownloaded(macro); });
}

void ReplaySystemCheats::PlayDownloaded(const CheatsManager::Macro& macro) {
    Service<NativeDialogs>().ShowToast(Localized("Recorder_MacroPlaying", macro.idMacro), ToastLength::Long);
    ReadReplayInputs::Instance()->StartReadingFile(macro.macro);
}

void ReplaySystemCheats::StartRecordingInputs() {
    WriteReplayInputs::Instance()->StartRecording();
}

void ReplaySystemCheats::StopRecordingAndUpload() {
    // There may be no player at all, so the reference is tested before it is asked whether it is
    // reading.
    if (const Ref<ReadReplayInputs> player = ReadReplayInputs::Existing(); player && player->IsReading()) {
        player->StopReadingFile();
    }
    WriteReplayInputs::Instance()->StopRecordingAndUpload();
}

void ReplaySystemCheats::CancelRecording() {
    // This also ends a lead-in that is still running, so a recording cancelled during it never
    // begins.
    WriteReplayInputs::Instance()->StopRecording();
}
