/*
 * Handlers for the action words. Each reads its values from the player's current line, acts on the
 * screen, the virtual fingers or the selected field, and returns how the player goes on. Those
 * that take time start a routine or a drag with a callback from `ContinueLater` and return
 * `Later`. `Resolution` has to come before the lines with points, which are converted from the
 * size it saves.
 */
#include "qa/replay/ReplayActions.h"

#include <numeric>

#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/widgets/TextField.h"
#include "qa/replay/ReplayUtils.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/VirtualTouch.h"

namespace {

/// Gestures are played back over this long, whatever the recording took.
constexpr float kGestureSeconds = 1;

}  // namespace

ReplayNext ResolutionState::Handle(ReadReplayInputs& controller) {
    // In `Resolution 1920 x 1080 @ 60Hz` the width is token 1 and the height token 3, with the "x"
    // between them.
    const int width = ReplayUtils::ReadWholeNumber(controller.macroArrayToActions, 1);
    const int height = ReplayUtils::ReadWholeNumber(controller.macroArrayToActions, 3);
    if (width <= 0 || height <= 0) throw ReplayLineError("a screen has a width and a height above 0");
    // Saved even when the screen keeps its own size, since points are still scaled from the
    // recorded one.
    controller.widthSaved = width;
    controller.heightSaved = height;
    if (!CompareCurrentAspectRatioWithAnother(width, height)) Service<Screen>().SetResolution(width, height, true);
    return ReplayNext::Advance;
}

// Divides each size by its greatest common divisor and compares the results: 1920 x 1080 by 120
// and 1280 x 720 by 80 both give 16 x 9, so they match.
bool ResolutionState::CompareCurrentAspectRatioWithAnother(int width, int height) {
    const Screen& screen = Service<Screen>();
    const int screenDivisor = GetGreatestCommonDivisor(screen.Width(), screen.Height());
    const int divisor = GetGreatestCommonDivisor(width, height);
    // A divisor is 0 when both sides are 0; returning here avoids dividing by it.
    if (screenDivisor == 0 || divisor == 0) return false;
    return screen.Width() / screenDivisor == width / divisor && screen.Height() / screenDivisor == height / divisor;
}

int ResolutionState::GetGreatestCommonDivisor(int a, int b) {
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

ReplayNext WaitState::Handle(ReadReplayInputs& controller) {
    const float seconds = ReplayUtils::GetFloatTime(controller.macroArrayToActions);
    // Whole milliseconds, as the recorder measures them.
    constexpr float kLongestWait = static_cast<float>(std::numeric_limits<std::int32_t>::max()) / 1000.0f;
    // From about 2,147,483 seconds, nearly 25 days, the milliseconds below would no longer fit in
    // 32 bits.
    if (seconds >= kLongestWait) throw ReplayLineError("that wait is too long");
    // The cast drops what is below a millisecond: 1.2345 seconds becomes 1234, a wait of 1.234.
    const std::int32_t milliseconds = static_cast<std::int32_t>(seconds * 1000);
    controller.StartRoutine(controller.WaitTime(milliseconds / 1000.0, controller.ContinueLater(true)));
    return ReplayNext::Later;
}

ReplayNext TapState::Handle(ReadReplayInputs& controller) {
    const Vec2 point = ReplayUtils::GetFirstVector2FromFile(controller.macroArrayToActions, controller.widthSaved,
                                                            controller.heightSaved);
    controller.virtualTouch->TapAt(0, point, true);
    controller.virtualTouch->TapAt(0, point, false);
    // The tap reaches the scene in the next frame; what follows, such as typed text, must find what it selected.
    controller.StartRoutine(controller.NextFrameThen(controller.ContinueLater(true)));
    return ReplayNext::Later;
}

ReplayNext SwipeState::Handle(ReadReplayInputs& controller) {
    const auto& tokens = controller.macroArrayToActions;
    const Vec2 from = ReplayUtils::GetFirstVector2FromFile(tokens, controller.widthSaved, controller.heightSaved);
    const Vec2 to = ReplayUtils::GetSecondVector2FromFile(tokens, controller.widthSaved, controller.heightSaved);
    // Moved on before the drag, so the continuation is given `false`; advancing there as well
    // would skip a line.
    ++controller.index;
    controller.virtualTouch->HoldClickOverSeconds(controller.ContinueLater(false), 0, from, to, kGestureSeconds);
    return ReplayNext::Later;
}

ReplayNext PinchState::Handle(ReadReplayInputs& controller) {
    // Read before the cursor moves or a finger goes down, so a line that cannot be read starts no
    // drag.
    const std::array<Vec2, 4> points =
        ReplayUtils::GetVector2Pinch(controller.macroArrayToActions, controller.widthSaved, controller.heightSaved);
    ++controller.index;
    // Both fingers finish in the same frame; the second to finish goes on.
    auto fingersLeft = std::make_shared<int>(2);
    const Callback<> next = controller.ContinueLater(false);
    // Both callbacks share one counter, held by pointer because they are called after `Handle` has
    // returned.
    const Callback<> oneDone = [fingersLeft, next] {
        if (--*fingersLeft == 0) next();
    };
    controller.virtualTouch->HoldClickOverSeconds(oneDone, 0, points[0], points[1], kGestureSeconds);
    controller.virtualTouch->HoldClickOverSeconds(oneDone, 1, points[2], points[3], kGestureSeconds);
    return ReplayNext::Later;
}

ReplayNext FieldState::Handle(ReadReplayInputs& controller) {
    // Taken from the whole line and not from the tokens, so spaces within the text are kept.
    // `Field` with nothing after it empties the field.
    const std::string& line = controller.currentText;
    const std::size_t space = line.find(' ');
    const std::string text = space == std::string::npos ? "" : Strings::Replace(line.substr(space + 1), "\\n", "\n");
    // With no field selected the text is dropped, and the replay goes on.
    if (const Ref<TextField> field = VirtualKeyBoard::Instance()->SelectedField()) field->SetValue(text);
    return ReplayNext::Advance;
}

ReplayNext WhileState::Handle(ReadReplayInputs& controller) {
    controller.FindWhile();
    // The cursor can stay on the `While`, because the chunks now exist and the next step comes
    // from `ReadLoop`.
    return ReplayNext::Stay;
}

// Reached only by an `End` that comes before any `While` is performed, as the chunks leave their
// markers out.
ReplayNext EndState::Handle(ReadReplayInputs&) {
    return ReplayNext::Advance;
}
