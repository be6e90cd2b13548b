/*
 * Keeps the text of the latest recording for upload. The recorder raises `OnWritingInputs` with
 * its whole text, and the store takes that over in place of what it held.
 */
#include "qa/recorder/SaveReplayInputs.h"

#include <stdexcept>

#include "core/time/TimeSource.h"
#include "engine/object/AppState.h"
#include "qa/recorder/WriteReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"

namespace {

PerApp<Ref<SaveReplayInputs>> cachedStore;

}  // namespace

void SaveReplayInputs::Describe(Schema<SaveReplayInputs>& s) {
    s.Field("virtualKeyBoard", &SaveReplayInputs::virtualKeyBoard);
}

Ref<SaveReplayInputs> SaveReplayInputs::Instance() {
    // Tries the cached store, then one in the world, and only then adds one to the recorder's
    // object. The search repeats whenever the cached reference is empty.
    if (!*cachedStore) *cachedStore = FindObjectOfType<SaveReplayInputs>(Include::Inactive);
    if (!*cachedStore) *cachedStore = WriteReplayInputs::Instance()->Owner().AddComponent<SaveReplayInputs>();
    return *cachedStore;
}

void SaveReplayInputs::OnCreate() {
    replayAsString.clear();
    if (virtualKeyBoard && virtualKeyBoard->Owner().Parent()) virtualKeyBoard->Owner().Parent()->SetActive(false);
    ListenWhileShown(*WriteReplayInputs::OnWritingInputs, &SaveReplayInputs::OnWritingInputs);
}

const std::string& SaveReplayInputs::GetCurrentMacro() const {
    if (replayAsString.empty()) throw std::runtime_error("Macro is Empty");
    return replayAsString;
}

void SaveReplayInputs::WriteReplayMacroAsString(std::string macro) {
    replayAsString = std::move(macro);
}

DateTime SaveReplayInputs::UploadTime() {
    return TimeSource::Now();
}

void SaveReplayInputs::OnWritingInputs(const std::string& macro) {
    // Assigned, not appended: each event carries every line so far, and the empty text raised at a
    // recording's start clears the store.
    replayAsString = macro;
}
