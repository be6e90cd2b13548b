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
    /// For the driver's `beforeStart` at the launch that lays the save, before any of the game's code: writes its
    /// preferences and, when its first run is done, finishes every lesson. That launch shows no cross-promotion
    /// advert, which waits for a player to close it, as its session number may well call for one.
    void PrepareLayingLaunch() const;
    /// Sets its variables in the running game and quits, so that the save holds them as the game itself wrote them.
    void WriteVariables(Driver& game) const;
    /// Launches with `PrepareLayingLaunch` in the driver's `beforeStart`, lets the splash, when the launch starts
    /// there, give way to the game scene, and writes the variables. Throws `DriverError` when it does not.
    void Lay(Driver& game) const;

private:
    Json save;
};

/// Answers the start-up's questions (age, consent) unless the player already has, so that a driven run plays the
/// game rather than the age gate.
void AnswerStartUpQuestions();

/// What the first run leaves behind: every lesson finished, and the table that it has the player mend mended. For the
/// driver's `beforeStart`, before any of the game's code.
void FinishFirstRun();
