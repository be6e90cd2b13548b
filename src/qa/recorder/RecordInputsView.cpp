/*
 * Drives the record panel: its buttons start and stop the recorder, upload the stored macro, or
 * fetch one by number and play it. The recorded text does not pass through here while recording;
 * it goes from `WriteReplayInputs` to `SaveReplayInputs` by event, and `UploadMacro` takes it from
 * there. Server answers come back through callbacks. The recorder's time is polled each frame, and
 * the player's reading event hides or shows the panel's parts.
 */
#include "qa/recorder/RecordInputsView.h"

#include "cheats/server/CheatsManager.h"
#include "cheats/snapshots/SnapshotRecords.h"
#include "device/NativeDialogs.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "qa/recorder/DragAndDropUI.h"
#include "qa/recorder/ReplaySystemCheats.h"
#include "qa/recorder/SaveReplayInputs.h"
#include "qa/recorder/WriteReplayInputs.h"
#include "qa/replay/ReadReplayInputs.h"

namespace {

const ContentName kServerMessage{"string", "Recorder_ServerMessage"};
const ContentName kUploaded{"string", "Recorder_Uploaded"};
const ContentName kOk{"string", "Recorder_Ok"};

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Reports a request that cannot go ahead, both in the log and as a toast; callers return with it,
// so nothing is sent.
void Refuse(const std::string& text) {
    Log::Error("{}", text);
    Service<NativeDialogs>().ShowToast(text, ToastLength::Long);
}

}  // namespace

void RecordInputsView::Describe(Schema<RecordInputsView>& s) {
    s.Field("timer", &RecordInputsView::timer).Required();
    s.Field("recButton", &RecordInputsView::recButton).Required();
    s.Field("stopRectButton", &RecordInputsView::stopRectButton).Required();
    s.Field("uploadMacroButton", &RecordInputsView::uploadMacroButton).Required();
    s.Field("cancelMacroButton", &RecordInputsView::cancelMacroButton).Required();
    s.Field("downloadMacroButton", &RecordInputsView::downloadMacroButton).Required();
    s.Field("saveReplay", &RecordInputsView::saveReplay).Required();
    s.Field("menuMacros", &RecordInputsView::menuMacros).Required();
    s.Field("recUI", &RecordInputsView::recUI).Required();
    s.Field("topMenu", &RecordInputsView::topMenu).Required();
    s.Field("userName", &RecordInputsView::userName).Required();
    s.Field("descriptionFile", &RecordInputsView::descriptionFile).Required();
    s.Field("macroId", &RecordInputsView::macroId).Required();
}

void RecordInputsView::OnCreate() {
    timer->SetText(WriteReplayInputs::FormatTimer(0));
    // Each click does the work first and then flips the buttons. `SwitchButtons` toggles rather
    // than sets, so it must run exactly once per click.
    recButton->onClick.Add(this, [this] {
        StartRecording();
        SwitchButtons();
    });
    stopRectButton->onClick.Add(this, [this] {
        StopRecording();
        SwitchButtons();
    });
    uploadMacroButton->onClick.Add(this, &RecordInputsView::UploadMacro);
    downloadMacroButton->onClick.Add(this, &RecordInputsView::DownloadMacro);
    cancelMacroButton->onClick.Add(this, &RecordInputsView::CancelMacro);
    ListenWhileShown(*ReadReplayInputs::OnReading, &RecordInputsView::OnReading);
}

void RecordInputsView::Tick() {
    timer->SetText(WriteReplayInputs::Instance()->GetActualTimer());
}

void RecordInputsView::OnReading(bool reading) {
    // All three parts follow the same flag: true hides them, false shows them, whatever state they
    // had before.
    SetShown(saveReplay, !reading);
    SetShown(recUI, !reading);
    SetShown(topMenu, !reading);
}

void RecordInputsView::StartRecording() {
    WriteReplayInputs::Instance()->StartRecording();
    SetShown(saveReplay, false);
}

void RecordInputsView::StopRecording() {
    WriteReplayInputs::Instance()->StopRecording();
    // The upload form is shown before the correction because `KeepOnScreen` counts active children
    // only; in the other order a form hanging below the panel could end up off the screen.
    SetShown(saveReplay, true);
    if (const Ref<DragAndDropUI> drag = Owner().GetComponent<DragAndDropUI>()) drag->KeepOnScreen();
}

void RecordInputsView::SwitchButtons() {
    // `exchange` flips the flag and yields its old value. On the first click that is false, so
    // record and the macro menu hide and stop appears; on the next click it is true and all three
    // reverse.
    const bool wasRecording = std::exchange(isRecording, !isRecording);
    recButton->Owner().SetActive(wasRecording);
    SetShown(menuMacros, wasRecording);
    stopRectButton->Owner().SetActive(!wasRecording);
}

void RecordInputsView::UploadMacro() {
    std::string macro;
    try {
        // An empty store throws here, and its message becomes the toast. The text is copied, so a
        // recording started later does not alter what is being sent.
        macro = SaveReplayInputs::Instance()->GetCurrentMacro();
    } catch (const std::runtime_error& error) {
        return Refuse(error.what());
    }
    CheatsManager::UploadMacro(userName->Value(), descriptionFile->Value(), macro, SaveReplayInputs::UploadTime(),
                               {this, &RecordInputsView::OnUploaded});
}

void RecordInputsView::OnUploaded(int id) {
    Service<NativeDialogs>().Show({Localized(kServerMessage), Localized(kUploaded, id), {Localized(kOk)}});
}

void RecordInputsView::DownloadMacro() {
    const std::optional<std::int32_t> id = NumberText::ParseInt(macroId->Value());
    // The toast quotes what was typed, so the tester can see why it was not taken as a number.
    if (!id) return Refuse(Localized("Recorder_NotANumber", macroId->Value()));
    // The panel hides only when the macro has arrived and playing has been asked for; until then
    // it stays as it is.
    CheatsManager::DownloadMacro(*id, {this, [this](const CheatsManager::Macro& macro) {
                                           ReplaySystemCheats::PlayDownloaded(macro);
                                           Owner().SetActive(false);
                                       }});
}

// Only closes the upload form; the store keeps its macro.
void RecordInputsView::CancelMacro() {
    SetShown(saveReplay, false);
}
