#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "save/random/SubtractiveRandom.h"

template <class T>
class Schema;

/// Named random streams that can be replayed after a relaunch.
namespace MarrowRandom {

/// A stream whose seed and count of draws are kept in the preferences, and whose seed is replaced at intervals of the
/// game clock. A new block starts at the beginning of its seed's sequence; `SetSeedStep` moves it on.
class Block {
public:
    /// The record under "RandomBlock_" + key. Each setter writes all of it.
    class SavedData {
    public:
        static void Describe(Schema<SavedData>& s);

        SavedData() = default;
        explicit SavedData(std::string blockKey);

        const std::string& Key() const { return key; }
        int Seed() const { return seed; }
        int LastStep() const { return lastStep; }
        DateTime LastRegenerationDate() const { return lastRegenerationDate; }
        void SetSeed(int value);
        void SetLastStep(int value);
        void SetLastRegenerationDate(DateTime value);
        void Write() const;

    private:
        std::string key;
        int seed = 0;
        int lastStep = 0;
        DateTime lastRegenerationDate;
    };

    /// Each replaces the seed when that is due, and tells in `regenerationDateReached` whether it did.
    Block(std::string key, TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
          bool checkForRegenerationEveryStep = false);
    Block(std::string key, DateTime dateForRegeneration, bool& regenerationDateReached,
          bool checkForRegenerationEveryStep = false);
    /// The function gives the interval from the date of the last change of seed.
    Block(std::string key, const std::function<TimeSpan(DateTime)>& onTimeBetweenRegeneration,
          bool& regenerationDateReached, bool checkForRegenerationEveryStep = false);

    const std::string& Key() const { return savedData.Key(); }
    SavedData& Data() { return savedData; }
    int Seed() const { return savedData.Seed(); }
    void SetSeed(int seed) { savedData.SetSeed(seed); }
    int LastStep() const { return savedData.LastStep(); }
    void SetLastStep(int step) { savedData.SetLastStep(step); }
    DateTime LastRegenerationDate() const { return savedData.LastRegenerationDate(); }
    void SetLastRegenerationDate(DateTime date) { savedData.SetLastRegenerationDate(date); }

    /// Zero when a new seed is due, as it also is once the clock has been set back.
    TimeSpan LeftTimeForRegeneration() const;
    /// Stores a new seed when one is due, and says so. The stream takes it up at the next `SetSeedStep`.
    bool CheckForRegeneration();
    /// Starts the seed's sequence again and draws `step` values.
    void SetSeedStep(int step);

    /// Each counts one step, and leaves out its upper bound.
    int Next() { return Step().Next(); }
    int Next(int maxValue) { return Step().Next(maxValue); }
    double Value() { return Step().NextDouble(); }
    int Range(int min, int max) { return min + Next(max - min); }

    TimeSpan TimeBetweenRegeneration;
    bool CheckForRegenerationEveryStep = false;

private:
    SubtractiveRandom& Step();

    SavedData savedData;
    SubtractiveRandom randomGenerator;
};

/// Null when none is registered.
Block* GetBlock(std::string_view key);
/// Takes the place of an earlier block of the same key, at the same address. Draw from the block that it gives.
Block& SetBlock(Block&& block);

}  // namespace MarrowRandom
