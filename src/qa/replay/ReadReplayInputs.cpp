/*
 * Plays a macro as a chain of steps. `StartReadingFile` splits the text into lines, and
 * `ReadLineOrLoop` calls `PerformOne` until a handler has to wait; the callback that handler got
 * from `ContinueLater` later enters the loop again. `SetAction` takes lines by `index` until a
 * `While` is performed. `FindWhile` then cuts the macro into chunks, and for the rest of the run
 * `ReadLoop` picks the lines by chunk and by position within it. `Reset` changes `run`, so
 * callbacks of an earlier run do nothing.
 */
#include "qa/replay/ReadReplayInputs.h"

#include "cheats/server/MarrowframeworkCheats.h"
#include "device/NativeDialogs.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/text/localization/Localization.h"
#include "qa/recorder/SaveReplayInputs.h"
#include "qa/replay/PanZoom.h"
#include "qa/replay/ReplayActions.h"
#include "qa/replay/ReplayUtils.h"
#include "qa/replay/VirtualTouch.h"

namespace {

/// After this many lines in one frame that take no time, the replay lets a frame pass, so that a long group of them
/// cannot hold the game still.
constexpr int kInstantLinesPerFrame = 1000;

// Stands in for the lines of a group that has none, so that the walk still has a line to perform
// there.
const std::string kWaitZero = "Wait 0";

std::vector<std::string> Tokens(std::string_view line) {
    return Strings::Split(line, ' ');
}

/// The action word of a line: its first token, after any white space before it.
std::string ActionWord(std::string_view line) {
    std::vector<std::string> tokens = Tokens(line);
    return std::string(Strings::TrimStart(tokens.front()));
}

/// `While` and `End` lines bound the groups.
bool IsMarker(std::string_view line) {
    const std::string word = ActionWord(line);
    return word == "While" || word == "End";
}

template <class State>
void AddState(std::map<std::string, std::unique_ptr<IActionState>, std::less<>>& states, std::string_view className) {
    // The key is the action word: "WaitState" is stored as "Wait". The map's `std::less<>` lets
    // `ReadAction` look it up by a string view.
    states.emplace(Strings::Replace(className, "State", ""), std::make_unique<State>());
}

PerApp<Ref<ReadReplayInputs>> cachedPlayer;

}  // namespace

std::string LoopChunk::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "index", index, "actions",
                       actions ? Strings::Join(*actions, ", ") : std::string());
}

void ReadReplayInputs::Describe(Schema<ReadReplayInputs>& s) {
    s.Action("ReadCurrentMacro", &ReadReplayInputs::ReadCurrentMacro);
    s.Action("Test", &ReadReplayInputs::Test);
}

Ref<ReadReplayInputs> ReadReplayInputs::Existing() {
    // Looks through the world only while the cached reference is empty; when nothing is found, the
    // next call looks again.
    if (!*cachedPlayer) *cachedPlayer = FindObjectOfType<ReadReplayInputs>(Include::Inactive);
    return *cachedPlayer;
}

Ref<ReadReplayInputs> ReadReplayInputs::Instance() {
    if (const Ref<ReadReplayInputs> player = Existing()) return player;
    const Ref<GameObject> object = GameObject::Create("ReplayInputs");
    object->SurviveSceneLoads();
    *cachedPlayer = object->AddComponent<ReadReplayInputs>();
    return *cachedPlayer;
}

ReadReplayInputs::ReadReplayInputs() {
    AddState<ResolutionState>(statesWithId, "ResolutionState");
    AddState<WaitState>(statesWithId, "WaitState");
    AddState<TapState>(statesWithId, "TapState");
    AddState<SwipeState>(statesWithId, "SwipeState");
    AddState<PinchState>(statesWithId, "PinchState");
    AddState<FieldState>(statesWithId, "FieldState");
    AddState<WhileState>(statesWithId, "WhileState");
    AddState<EndState>(statesWithId, "EndState");
}

ReadReplayInputs::~ReadReplayInputs() = default;

void ReadReplayInputs::OnCreate() {
    // The engine's event system takes the replay's fingers as it takes the player's, so it stays as it is.
    virtualTouch = Owner().GetOrAddComponent<VirtualTouch>();
    Owner().GetOrAddComponent<PanZoom>();
}

void ReadReplayInputs::StartReadingFile(std::string fileString) {
    // Stopping first lets the listeners of `OnReading` hear the end of the old replay before the
    // start of the new one.
    if (isReadAllowed) StopReadingFile();
    Reset();
    Service<NativeDialogs>().ShowToast(Localized("Replay_Playing"), ToastLength::Long);
    isReadAllowed = true;
    macroToArray = Strings::Split(fileString, '\n');
    Log::Info("A replay starts: {} lines", macroToArray.size());
    // Raised once the flag and the lines are in place. If a listener stops the replay here, the
    // call below finds `isReadAllowed` false and performs nothing.
    OnReading->Raise(true);
    ReadLineOrLoop();
}

void ReadReplayInputs::StopReadingFile() {
    // Comes before `OnReading` is raised, so that a listener can start another replay without
    // having its state cleared here.
    Reset();
    Service<NativeDialogs>().ShowToast(Localized("Replay_Ended"), ToastLength::Long);
    Log::Info("The replay has ended");
    OnReading->Raise(false);
}

void ReadReplayInputs::ReadCurrentMacro() {
    std::string macro;
    try {
        // When this throws, `StartReadingFile` is not reached, so a replay already running goes
        // on.
        macro = SaveReplayInputs::Instance()->GetCurrentMacro();
    } catch (const std::runtime_error& error) {
        return Log::Error("{}", error.what());
    }
    StartReadingFile(std::move(macro));
}

void ReadReplayInputs::Test() {
    MarrowframeworkCheats::ToggleTouchOverlay(false);
}

void ReadReplayInputs::Reset() {
    // Comes first, so that a continuation called during the clean-up below already finds another
    // run number and returns. `stepping` is left alone on purpose: a reset can happen inside a
    // step, and clearing it would let a second loop run within the first.
    ++run;
    StopAllRoutines();
    if (virtualTouch) virtualTouch->CancelHolds();
    isReadAllowed = false;
    index = 0;
    whileLoopIndex = 0;
    // `ReadLoop` adds one before it reads, so -1 makes its first line number 0.
    savedLoopIndex = -1;
    paso = false;
    actionsList.clear();
    widthSaved = 0;
    heightSaved = 0;
    continueAfterStep = false;
}

void ReadReplayInputs::ReadLineOrLoop() {
    // A handler that goes on at once returns here rather than calling itself deeper.
    if (stepping) {
        continueAfterStep = true;
        return;
    }
    stepping = true;
    int instantLines = 0;
    // A replay started from inside a step, by a listener of `OnReading` say, carries on here.
    while (isReadAllowed) {
        continueAfterStep = false;
        // A handler that waits may still have gone on already, from inside the step.
        if (!PerformOne() && !continueAfterStep) break;
        if (++instantLines >= kInstantLinesPerFrame) {
            // The lines performed so far have already moved the cursor, so the continuation must
            // not advance it again.
            StartRoutine(NextFrameThen(ContinueLater(false)));
            break;
        }
    }
    stepping = false;
}

bool ReadReplayInputs::PerformOne() {
    try {
        const Step step = actionsList.empty() ? SetAction() : ReadLoop();
        if (step == Step::Finished) {
            StopReadingFile();
            return false;
        }
        // A handler can cause the replay to stop or restart. `index` then belongs to another run,
        // and advancing it would skip that run's first line.
        const std::uint64_t thisRun = run;
        const ReplayNext next = ReadAction(currentAction);
        if (run != thisRun || !isReadAllowed) return false;
        if (next == ReplayNext::Advance) ++index;
        return next != ReplayNext::Later;
    } catch (const ReplayLineError& error) {
        StopForLine(error.what());
        return false;
    }
}

ReadReplayInputs::Step ReadReplayInputs::SetAction() {
    if (index < 0 || index >= static_cast<int>(macroToArray.size())) return Step::Finished;
    // Messages count lines from 1, while `index` counts from 0.
    currentLine = index + 1;
    currentText = macroToArray[index];
    macroArrayToActions = Tokens(currentText);
    currentAction = macroArrayToActions.front();
    // An empty line ends a macro.
    return currentAction.empty() ? Step::Finished : Step::Perform;
}

ReplayNext ReadReplayInputs::ReadAction(const std::string& action) {
    const std::string_view word = Strings::TrimStart(action);
    const auto state = statesWithId.find(word);
    if (state == statesWithId.end()) throw ReplayLineError(fmt::format("\"{}\" is no action", word));
    return state->second->Handle(*this);
}

void ReadReplayInputs::StopForLine(const std::string& why) {
    // Logged before the stop, because a listener that starts another replay would overwrite
    // `currentLine` and `currentText`.
    Log::Error("The replay stops at line {}, \"{}\": {}", currentLine, currentText, why);
    StopReadingFile();
}

// Scans from the top of the macro in three passes: one chunk for each marker with its count, then
// the lines between neighbouring markers, then the tail and the `getBack` mark. The `While` being
// performed is itself a marker, so the list has an entry when `back()` is called.
void ReadReplayInputs::FindWhile() {
    actionsList.clear();
    const int lineCount = static_cast<int>(macroToArray.size());
    for (int line = 0; line < lineCount; ++line) {
        if (!IsMarker(macroToArray[line])) continue;
        LoopChunk chunk{.index = line};
        const std::vector<std::string> tokens = Tokens(macroToArray[line]);
        if (tokens.size() >= 2) {
            // Set before the count is read, so that an error names this marker and not the `While`
            // that began the scan.
            currentLine = line + 1;
            currentText = macroToArray[line];
            chunk.loops = chunk.maxLoops = ReplayUtils::ReadWholeNumber(tokens, 1);
        }
        actionsList.push_back(std::move(chunk));
    }
    // Stops short of the last marker, which keeps no lines; those after it form the tail.
    for (std::size_t i = 0; i + 1 < actionsList.size(); ++i) {
        LoopChunk& chunk = actionsList[i];
        chunk.isLoop = ActionWord(macroToArray[chunk.index]) == "While";
        const int next = actionsList[i + 1].index;
        if (next - chunk.index > 1) {
            chunk.actions.emplace(macroToArray.begin() + chunk.index + 1, macroToArray.begin() + next);
            chunk.firstLine = chunk.index + 2;
        } else {
            chunk.actions.emplace(std::vector{kWaitZero});
            chunk.firstLine = chunk.index + 1;
        }
    }

    // The lines after the last marker, up to an empty one, which stays as the tail's last line: the walk stops on it
    // as line by line play does, before it could go back to the first group. A recorded macro ends with one.
    const int tailStart = actionsList.back().index + 1;
    std::vector<std::string> tail;
    for (int line = tailStart; line < lineCount; ++line) {
        tail.push_back(macroToArray[line]);
        if (macroToArray[line].empty()) break;
    }
    actionsList.push_back({.index = tailStart, .actions = std::move(tail), .firstLine = tailStart + 1});

    // Marks the first chunk that, like the one before it, does not repeat. For a single `While`,
    // its `End` and the tail, that is the tail.
    for (std::size_t i = 1; i < actionsList.size(); ++i) {
        if (!actionsList[i - 1].isLoop && !actionsList[i].isLoop) {
            actionsList[i].getBack = true;
            break;
        }
    }
}

// Moves to the next line, and at the end of a chunk chooses between repeating it, entering the
// next one and going back to the first. With `While 2` followed by `End`, the chunk plays with
// `loops` at 2, 1 and 0, three times in all, before the walk leaves it.
ReadReplayInputs::Step ReadReplayInputs::ReadLoop() {
    const int chunkCount = static_cast<int>(actionsList.size());
    ++savedLoopIndex;
    bool fetch = false;
    if (whileLoopIndex < chunkCount && actionsList[whileLoopIndex].getBack &&
        savedLoopIndex >= actionsList[whileLoopIndex].LineCount()) {
        // Starts at 1: the first chunk's count limits how often the walk goes back, so refilling
        // it too would keep the walk going round.
        for (int i = 1; i < chunkCount; ++i) actionsList[i].loops = actionsList[i].maxLoops;
        const int remembered = whileLoopIndex;
        whileLoopIndex = 0;
        savedLoopIndex = 0;
        paso = false;
        // A first chunk whose own repeats are used up stands at 0, drops to -1 here and sends the
        // walk on past the marked chunk.
        if (--actionsList.front().loops < 0) whileLoopIndex = remembered + 1;
        // Keeps the branch below from moving the cursor a second time in the same call.
        fetch = true;
    }
    if (!fetch && whileLoopIndex < chunkCount && savedLoopIndex >= actionsList[whileLoopIndex].LineCount()) {
        savedLoopIndex = 0;
        LoopChunk& chunk = actionsList[whileLoopIndex];
        if (chunk.loops >= 1) {
            const bool nextRepeats = whileLoopIndex + 1 < chunkCount && actionsList[whileLoopIndex + 1].isLoop;
            if (nextRepeats && !paso) {
                // Enters a repeating neighbour without spending a repetition. `paso` allows this
                // once until the walk goes back to the first chunk.
                paso = true;
                ++whileLoopIndex;
            } else {
                --chunk.loops;
            }
        } else {
            ++whileLoopIndex;
            if (whileLoopIndex >= chunkCount) return Step::Finished;
            // Passes over the last marker's chunk, which has no lines, to reach the tail.
            if (actionsList[whileLoopIndex].LineCount() == 0) ++whileLoopIndex;
        }
    }
    return GetActionToRead();
}

ReadReplayInputs::Step ReadReplayInputs::GetActionToRead() {
    // Past the last chunk, or past the lines of a chunk that has none: the walk has run out.
    if (whileLoopIndex < 0 || whileLoopIndex >= static_cast<int>(actionsList.size())) return Step::Finished;
    const LoopChunk& chunk = actionsList[whileLoopIndex];
    if (savedLoopIndex < 0 || savedLoopIndex >= chunk.LineCount()) return Step::Finished;
    currentText = (*chunk.actions)[savedLoopIndex];
    currentLine = chunk.firstLine + savedLoopIndex;
    macroArrayToActions = Tokens(currentText);
    currentAction = macroArrayToActions.front();
    return currentAction.empty() ? Step::Finished : Step::Perform;
}

// Remembers the current `run`. A callback made in run 3 returns at once if it is called in run 4,
// so a late wait or drag cannot move a newer replay.
Callback<> ReadReplayInputs::ContinueLater(bool advance) {
    return {this, [this, advance, forRun = run] {
                if (forRun != run || !isReadAllowed) return;
                if (advance) ++index;
                ReadLineOrLoop();
            }};
}

Routine ReadReplayInputs::WaitTime(double seconds, Callback<> then) {
    co_await Seconds{seconds};
    then();
}

Routine ReadReplayInputs::NextFrameThen(Callback<> then) {
    co_await NextFrame{};
    then();
}
