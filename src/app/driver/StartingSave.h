#pragma once

#include <filesystem>

#include "engine/base/Json.h"

class Driver;

/// A save to start a driven game from, written as the preferences and saved variables that a player's game would have
/// (tests/fixtures/soak): `{"firstRunDone": true, "preferences": {...}, "variables": {"Currency:...": "..."}}`.
/// Without one, a game starts new.
class StartingSave {
public:
    StartingSave() = default;
    /// Throws `std::runtime_error`, naming the file, when it cannot be read or is not such a save.
    static StartingSave Read(const std::filesystem::path& file);

    bool IsNew() const { return save.IsNull(); }
    /// Writes its preferences and, when its first run is done, finishes every lesson. For the driver's `beforeStart`
    /// at the first launch, before any of the game's code.
    void WritePreferences() const;
    /// Sets its variables in the running game and quits, so that the save holds them as the game itself wrote them.
    void WriteVariables(Driver& game) const;

private:
    Json save;
};

/// Answers the start-up's questions (age, consent) unless the player already has, so that a driven run plays the
/// game rather than the age gate.
void AnswerStartUpQuestions();

/// What the first run leaves behind: every lesson finished, and the table that it has the player mend mended. For the
/// driver's `beforeStart`, before any of the game's code.
void FinishFirstRun();
