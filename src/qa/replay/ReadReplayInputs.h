#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class ReadReplayInputs;
class VirtualTouch;

/// A group of a macro's lines, from one `While` or `End` line to the next, or the lines after the last of them up to
/// and with the first empty line.
struct LoopChunk {
    /// The line of the `While` or `End` that starts it; for the lines after the last, the first of those.
    int index = 0;
    /// The repetitions left.
    int loops = 0;
    /// The count written on its line.
    int maxLoops = 0;
    std::optional<std::vector<std::string>> actions;
    /// Starts at a `While`.
    bool isLoop = false;
    /// The walk goes back to the first chunk after this one.
    bool getBack = false;
    /// The macro's line number of the first of `actions`, for messages.
    int firstLine = 0;

    int LineCount() const { return actions ? static_cast<int>(actions->size()) : 0; }
    /// "{index}: {index}, {actions}: {the lines, joined with ", "}"
    std::string ToString() const;
};

/// What a handler asks the player to do once it has performed its line.
enum class ReplayNext {
    /// Move past the line and go on at once.
    Advance,
    /// Go on at once; the handler has moved the cursor itself, or needs it where it is.
    Stay,
    /// The handler goes on by itself when its action is done.
    Later,
};

/// Performs one action word of a macro.
class IActionState {
public:
    virtual ~IActionState() = default;
    /// Performs the player's current line. Throws `ReplayLineError` for a line that cannot be played.
    virtual ReplayNext Handle(ReadReplayInputs& controller) = 0;
};

/// Plays a macro: a text of one action a line, as a tester recorded it or wrote it by hand, pressed, dragged and
/// typed on the running game through `VirtualTouch`. Points are taken from the recording's screen to the present
/// one. docs/qa.md describes the format.
///
/// Only one macro plays at a time: starting another stops the first. A line that cannot be played is logged and
/// stops the replay. There is one player, on an object that survives scene loads.
class ReadReplayInputs : public Component {
public:
    static void Describe(Schema<ReadReplayInputs>& s);

    /// Never empty: with no player in the world, it makes one.
    static Ref<ReadReplayInputs> Instance();
    /// Empty while there is no player.
    static Ref<ReadReplayInputs> Existing();

    ReadReplayInputs();
    ~ReadReplayInputs() override;

    void OnCreate() override;

    void StartReadingFile(std::string fileString);
    /// Stops whatever is running or waiting, and lifts the replay's fingers.
    void StopReadingFile();
    /// Plays the macro last recorded. With nothing recorded it logs "Macro is Empty" and starts nothing.
    void ReadCurrentMacro();
    /// Shows or hides the touch overlay.
    void Test();
    /// Performs the next step, and those that follow at once.
    void ReadLineOrLoop();

    /// True when a replay starts, false when it stops.
    static inline PerApp<Event<bool>> OnReading;

    bool IsReading() const { return isReadAllowed; }
    const std::vector<std::string>& MacroArrayToActions() const { return macroArrayToActions; }
    int WidthSaved() const { return widthSaved; }
    int HeightSaved() const { return heightSaved; }
    int Index() const { return index; }
    int SavedLoopIndex() const { return savedLoopIndex; }

private:
    friend class ResolutionState;
    friend class WaitState;
    friend class TapState;
    friend class SwipeState;
    friend class PinchState;
    friend class FieldState;
    friend class WhileState;
    friend class EndState;

    /// What to do with the line at hand.
    enum class Step { Perform, Finished };

    /// Performs one line; true when the next one follows at once.
    bool PerformOne();
    Step SetAction();
    Step ReadLoop();
    Step GetActionToRead();
    ReplayNext ReadAction(const std::string& action);
    /// Builds the chunks from the whole macro, when a `While` line is performed.
    void FindWhile();
    void Reset();
    void StopForLine(const std::string& why);

    /// For a handler whose action ends later: moves past its line when `advance`, then goes on, unless the replay
    /// has since stopped or restarted.
    Callback<> ContinueLater(bool advance);
    Routine WaitTime(double seconds, Callback<> then);
    Routine NextFrameThen(Callback<> then);

    std::map<std::string, std::unique_ptr<IActionState>, std::less<>> statesWithId;
    std::vector<std::string> macroToArray;
    std::vector<std::string> macroArrayToActions;
    std::string currentAction;
    /// The macro's line number of the line at hand, and its text, for messages.
    int currentLine = 0;
    std::string currentText;
    int index = 0;
    std::vector<LoopChunk> actionsList;
    int whileLoopIndex = 0;
    int savedLoopIndex = -1;
    bool paso = false;
    bool isReadAllowed = false;
    int widthSaved = 0;
    int heightSaved = 0;
    /// Counts starts and stops, so that a continuation of an earlier run does nothing.
    std::uint64_t run = 0;
    bool stepping = false;
    bool continueAfterStep = false;
    Ref<VirtualTouch> virtualTouch;
};
