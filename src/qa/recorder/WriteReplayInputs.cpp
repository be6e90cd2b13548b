/*
 * Records pointer input as a text macro, one command per line. After a lead-in, `Tick` filters the
 * frame's pointer steps, feeds them to `TouchGestures`, and writes each finished gesture after a
 * line with the time waited before it. Every new line raises `OnWritingInputs` with the whole
 * text, which is how the store stays current. `isWriting` says that a recording runs, and
 * `writeAllowed` that it is not paused by a held panel.
 */
#include "qa/recorder/WriteReplayInputs.h"

#include <cmath>

#include "device/NativeDialogs.h"
#include "engine/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/TextField.h"
#include "qa/recorder/DragAndDropUI.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/VirtualTouch.h"

namespace {

PerApp<Ref<WriteReplayInputs>> cachedRecorder;

/// A number as the player reads it back: the shortest text that gives the same float, with a point.
std::string Number(float value) {
    return fmt::format("{}", value);
}

std::string Point(Vec2 point) {
    return Number(point.x) + " " + Number(point.y);
}

}  // namespace

void WriteReplayInputs::Describe(Schema<WriteReplayInputs>& s) {
    s.Field("virtualKeyboard", &WriteReplayInputs::virtualKeyboard);
    s.Action("StartRecording", &WriteReplayInputs::StartRecording);
    s.Action("StopRecording", &WriteReplayInputs::StopRecording);
}

Ref<WriteReplayInputs> WriteReplayInputs::Instance() {
    if (!*cachedRecorder) *cachedRecorder = FindObjectOfType<WriteReplayInputs>(Include::Inactive);
    if (!*cachedRecorder) {
        // Only a recorder made here is told to survive scene loads; one found in the world is
        // taken as it is.
        const Ref<GameObject> object = GameObject::Create("ReplayRecorder");
        object->SurviveSceneLoads();
        *cachedRecorder = object->AddComponent<WriteReplayInputs>();
    }
    return *cachedRecorder;
}

void WriteReplayInputs::OnHidden() {
    // Its routines end with it; a handler left on a field would write into a recording that no longer runs.
    ReleaseField();
}

void WriteReplayInputs::StartRecording() {
    Service<NativeDialogs>().ShowToast(Localized("Recorder_Starting"), ToastLength::Long);
    // Starting again during the lead-in restarts the wait, so two routines never run side by side.
    leadIn.Stop();
    leadIn = StartRoutine(BeginAfterLeadIn());
}

Routine WriteReplayInputs::BeginAfterLeadIn() {
    co_await Seconds{kLeadInSeconds};
    // Everything is reset after the wait, not before it, and the empty text is raised at once so
    // that listeners drop the previous macro. A finger already down at this point is unknown to
    // `gestures`, so its lift writes nothing.
    buffer.clear();
    OnWritingInputs->Raise(buffer);
    gestures.Clear();
    ReleaseField();
    ignoredPointer = kNoPointer;
    writeAllowed = true;
    isWriting = true;
    actualTime = 0;
    Log::Info("A recording starts");
}

void WriteReplayInputs::StopRecording() {
    Service<NativeDialogs>().ShowToast(Localized("Recorder_Stopped"), ToastLength::Long);
    // Stopping during the lead-in must also prevent the recording that was about to begin. The
    // buffer is left alone and is emptied by the next start.
    leadIn.Stop();
    ReleaseField();
    writeAllowed = false;
    isWriting = false;
    actualTime = 0;
    timer = 0;
    Log::Info("The recording has stopped: {} lines", std::ranges::count(buffer, '\n'));
}

void WriteReplayInputs::StopRecordingAndUpload() {
    StopRecording();
}

std::string WriteReplayInputs::GetActualTimer() const {
    return FormatTimer(timer);
}

std::string WriteReplayInputs::FormatTimer(float seconds) {
    // 125.7 seconds gives 2 minutes and a rest of 5, shown as "2:05". There is no hours part, so
    // an hour reads "60:00".
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(seconds - static_cast<float>(minutes) * 60));
    return fmt::format("{}:{:02}", minutes, rest);
}

void WriteReplayInputs::PauseForPointer(int pointerId) {
    // The pointer stays ignored after `Resume`, until `Tick` sees it lift.
    ignoredPointer = pointerId;
    writeAllowed = false;
}

void WriteReplayInputs::Resume() {
    // Copies `isWriting` instead of setting true, so letting go of the panel does not start
    // writing when no recording runs.
    writeAllowed = isWriting;
}

bool WriteReplayInputs::IsRecorded(const PointerStep& step) {
    // The range is half open. Leaving out the virtual touch's ids keeps the fingers of a replay
    // from being recorded as the tester's own.
    const bool replayFinger =
        step.id >= VirtualTouch::kFirstPointerId && step.id < VirtualTouch::kFirstPointerId + VirtualTouch::kFingers;
    return step.id >= kMousePointer && !replayFinger;
}

void WriteReplayInputs::Tick() {
    const Input& input = Service<Input>();
    // The panel's pointer is skipped up to its lift, which may come in the very frame that the panel let go.
    const int skipped = ignoredPointer;
    for (const PointerStep& step : input.PointerSteps()) {
        if (step.id != skipped) continue;
        if (step.kind == PointerStep::Kind::Up || step.kind == PointerStep::Kind::Cancel) ignoredPointer = kNoPointer;
    }
    // This comes after the loop above so that an ignored pointer's lift is noticed even during a
    // pause. Neither clock advances while paused, so moving the panel adds nothing to the next
    // wait.
    if (!isWriting || !writeAllowed) return;
    // `timer` is the whole recording's time for the panel, while `actualTime` runs from the last
    // gesture and becomes the next "Wait".
    timer += Time::Delta();
    actualTime += Time::Delta();
    for (const PointerStep& step : input.PointerSteps()) {
        if (!IsRecorded(step) || step.id == skipped) continue;
        // A press anywhere on the record panel, on its fields and buttons too, is the tester's business with it.
        if (step.kind == PointerStep::Kind::Down && DragAndDropUI::AnyHolds(step.position)) {
            ignoredPointer = step.id;
            continue;
        }
        // Covers a pointer that began to be ignored in this same loop. If it also lifts within the
        // frame, it has to be released here, as the first loop has already passed.
        if (step.id == ignoredPointer) {
            if (step.kind == PointerStep::Kind::Up || step.kind == PointerStep::Kind::Cancel)
                ignoredPointer = kNoPointer;
            continue;
        }
        // The header, such as "Resolution 1920 x 1080 @ 60Hz", waits for the first press outside
        // the panels. A recording with no such press stays empty, and the store then refuses to
        // hand it out.
        if (buffer.empty() && step.kind == PointerStep::Kind::Down) {
            const Screen& screen = Service<Screen>();
            WriteTxt(fmt::format("Resolution {} x {} @ {}Hz", screen.Width(), screen.Height(), screen.RefreshRate()));
        }
        if (const std::optional<RecordedGesture> gesture = gestures.Feed(step)) Write(*gesture);
    }
}

void WriteReplayInputs::Write(const RecordedGesture& gesture) {
    const auto& p = gesture.points;
    switch (gesture.kind) {
        case RecordedGesture::Kind::Tap:
            // A tap may have selected a text field, so this is where the recorder starts to listen
            // for what is typed. The text itself follows later, as its own line, when editing
            // ends.
            CaptureSelectedField();
            WriteTxt("Wait " + Number(actualTime));
            WriteTxt("Tap " + Point(p[0]));
            break;
        case RecordedGesture::Kind::Swipe:
            WriteTxt("Wait " + Number(actualTime));
            WriteTxt("Swipe " + Point(p[0]) + " " + Point(p[1]));
            break;
        case RecordedGesture::Kind::Pinch:
            WriteTxt("Wait " + Number(actualTime));
            WriteTxt("Pinch " + Point(p[0]) + " " + Point(p[1]) + " " + Point(p[2]) + " " + Point(p[3]));
            break;
    }
    // The next wait counts from this gesture: a tap 1.5 seconds later is written after "Wait 1.5".
    actualTime = 0;
}

void WriteReplayInputs::WriteTxt(const std::string& line) {
    buffer += line;
    buffer += '\n';
    OnWritingInputs->Raise(buffer);
}

void WriteReplayInputs::CaptureSelectedField() {
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<GameObject> selected = events ? events->Selected() : nullptr;
    const Ref<TextField> field = selected ? selected->GetComponent<TextField>() : nullptr;
    // Returning for the field already captured keeps the handler from being added twice, which
    // would write its text twice.
    if (!field || field == capturedField) return;
    ReleaseField();
    // What a tester types as a password stays out of macros, which are shared through the server.
    if (field->contentType == ContentType::Password) return;
    capturedField = field;
    capturedField->onEndEdit.Add(this, &WriteReplayInputs::OnFieldEndEdit);
}

void WriteReplayInputs::OnFieldEndEdit(std::string text) {
    ReleaseField();
    if (!isWriting) return;
    // A macro holds one command per line, so a line break in the text is written as a backslash
    // and an "n".
    WriteTxt("Field " + Strings::Replace(text, "\n", "\\n"));
}

void WriteReplayInputs::ReleaseField() {
    // The handler goes before the reference is dropped, since the reference is the only way back
    // to the field. With no field captured this changes nothing, so callers need not check.
    if (capturedField) capturedField->onEndEdit.Remove(this, &WriteReplayInputs::OnFieldEndEdit);
    capturedField = nullptr;
}
