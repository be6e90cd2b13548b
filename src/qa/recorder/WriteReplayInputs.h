#pragma once

#include <string>

#include "engine/object/AppState.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "qa/recorder/TouchGestures.h"

class TextField;
class VirtualKeyBoard;

/// Records what a tester does with the screen as a macro that `ReadReplayInputs` plays back: each tap, swipe and
/// two-finger pinch, the game time between them, and the text typed into a text field once its editing ends.
/// docs/qa.md describes the lines.
///
/// Fingers and the left mouse button are recorded alike; a replay's own fingers are not. A password field's text is
/// never written. The first line of a recording is the screen's resolution, written with its first touch, so a
/// recording in which nothing is touched stays empty.
///
/// States: idle; waiting a second after `StartRecording`; recording; and paused while the record panel is held
/// (`PauseForPointer`), when neither timer runs. `StopRecording` returns to idle from any of them.
class WriteReplayInputs : public Component {
public:
    static constexpr float kLeadInSeconds = 1;

    static void Describe(Schema<WriteReplayInputs>& s);

    /// The first recorder of the world, inactive ones included; with none it makes one, on an object that survives
    /// scene loads.
    static Ref<WriteReplayInputs> Instance();

    /// The whole macro so far, after every line written.
    static inline PerApp<Event<const std::string&>> OnWritingInputs;

    void OnHidden() override;
    void Tick() override;

    /// Starts a new, empty recording after a second's lead-in, so that the tap that asked for it is not recorded.
    void StartRecording();
    /// Also cancels a recording still in its lead-in. The macro stays in the store.
    void StopRecording();
    /// The same as `StopRecording`; the upload is the record panel's.
    void StopRecordingAndUpload();
    /// The recording time, as "2:05".
    std::string GetActualTimer() const;
    static std::string FormatTimer(float seconds);

    /// Holds the recording while `pointerId` is down on the record panel, so that moving the panel writes nothing.
    void PauseForPointer(int pointerId);
    /// Lets the recording go on, if there is one.
    void Resume();

    bool IsWriting() const { return isWriting; }
    bool IsWriteAllowed() const { return writeAllowed; }
    const std::string& Text() const { return buffer; }

private:
    Routine BeginAfterLeadIn();
    void Write(const RecordedGesture& gesture);
    void WriteTxt(const std::string& line);
    /// Keeps the text field that the tap at hand selected, to write its text when its editing ends.
    void CaptureSelectedField();
    void OnFieldEndEdit(std::string text);
    void ReleaseField();
    /// Whether a step is one of the tester's own: a finger or the left mouse button, not a replay's finger.
    static bool IsRecorded(const PointerStep& step);

    Ref<VirtualKeyBoard> virtualKeyboard;

    float actualTime = 0;
    float timer = 0;
    bool isWriting = false;
    bool writeAllowed = false;
    std::string buffer;
    TouchGestures gestures;
    RoutineHandle leadIn;
    Ref<TextField> capturedField;
    /// The pointer that holds the record panel, whose steps are not recorded; none while below the mouse's id.
    int ignoredPointer = kNoPointer;

    static constexpr int kNoPointer = -100;
};
