/*
 * Makes named random streams repeatable across launches by storing a seed and a count of draws
 * instead of the generator's state. Building a block loads its record, replaces the seed if its
 * interval has run out and starts the generator at the first number; `SetSeedStep` then replays up
 * to a given count. Each draw passes through `Step`, which stores the raised count before the
 * number is taken. `SetBlock` puts blocks in a per-app map, where `GetBlock` finds them.
 */
#include "save/random/MarrowRandom.h"

#include <map>

#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "engine/App.h"
#include "engine/base/Random.h"

namespace MarrowRandom {
namespace {

constexpr int kSeedDigits = 9;

PerApp<std::map<std::string, Block, std::less<>>> blocks;

std::string PreferenceKey(const std::string& blockKey) {
    return "RandomBlock_" + blockKey;
}

// The first digit is never 0, so a seed lies between 100000000 and 999999999 and fits an `int`.
// Digits 4, 0 and 7 build up as 4, 40, 407.
int NewSeed() {
    int seed = Chance().Range(1, 10);
    for (int digit = 1; digit < kSeedDigits; ++digit) seed = seed * 10 + Chance().Range(0, 10);
    return seed;
}

}  // namespace

void Block::SavedData::Describe(Schema<SavedData>& s) {
    s.Field("seed", &SavedData::seed);
    s.Field("lastStep", &SavedData::lastStep);
    s.Field("lastRegenerationDate", &SavedData::lastRegenerationDate);
}

Block::SavedData::SavedData(std::string blockKey) {
    const std::string text = Prefs().GetString(PreferenceKey(blockKey));
    if (!text.empty())
        RunGuarded(fmt::format("reading the preference {}", PreferenceKey(blockKey)),
                   [&] { *this = FromJson<SavedData>(Json::Parse(text)); });
    // Set last, because the parsed record replaces the whole object and `Describe` leaves the key
    // out.
    key = std::move(blockKey);
}

void Block::SavedData::SetSeed(int value) {
    seed = value;
    Write();
}

void Block::SavedData::SetLastStep(int value) {
    lastStep = value;
    Write();
}

void Block::SavedData::SetLastRegenerationDate(DateTime value) {
    lastRegenerationDate = value;
    Write();
}

void Block::SavedData::Write() const {
    Prefs().SetString(PreferenceKey(key), ToJson(*this).Dump());
}

Block::Block(std::string key, TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
             bool checkForRegenerationEveryStep)
    : Block(
          std::move(key), [&](DateTime) { return timeBetweenRegeneration; }, regenerationDateReached,
          checkForRegenerationEveryStep) {}

// Turns the date into an interval from the last change of seed: a change on the 1st and a date on
// the 10th give 9 days.
Block::Block(std::string key, DateTime dateForRegeneration, bool& regenerationDateReached,
             bool checkForRegenerationEveryStep)
    : Block(
          std::move(key), [&](DateTime last) { return dateForRegeneration - last; }, regenerationDateReached,
          checkForRegenerationEveryStep) {}

Block::Block(std::string key, const std::function<TimeSpan(DateTime)>& onTimeBetweenRegeneration,
             bool& regenerationDateReached, bool checkForRegenerationEveryStep)
    : CheckForRegenerationEveryStep(checkForRegenerationEveryStep), savedData(std::move(key)) {
    // The check reads this interval and may replace the seed that the generator starts from, so
    // these three steps keep their order.
    TimeBetweenRegeneration = onTimeBetweenRegeneration(LastRegenerationDate());
    regenerationDateReached = CheckForRegeneration();
    randomGenerator = SubtractiveRandom(Seed());
}

TimeSpan Block::LeftTimeForRegeneration() const {
    const DateTime last = LastRegenerationDate();
    const DateTime now = NTimeManager::CurrentTime();
    if (last == DateTime::Min() || last > now) return {};
    // With an interval of 24 hours, 18 are left 6 hours after the change; after 25 hours the
    // difference of -1 becomes zero, which marks the seed as due.
    return std::max(last + TimeBetweenRegeneration - now, TimeSpan());
}

bool Block::CheckForRegeneration() {
    if (LeftTimeForRegeneration() != TimeSpan()) return false;
    SetSeed(NewSeed());
    SetLastStep(0);
    SetLastRegenerationDate(NTimeManager::CurrentTime());
    return true;
}

// Plain `Next` can replay a mix of draws because each kind takes one number from the generator.
// The draws also bring the count back up from 0.
void Block::SetSeedStep(int step) {
    SetLastStep(0);
    randomGenerator = SubtractiveRandom(Seed());
    for (int i = 0; i < step; ++i) Next();
}

SubtractiveRandom& Block::Step() {
    // A draw that finds a new seed is the first of its sequence, so that the record can always replay the stream.
    if (CheckForRegenerationEveryStep && CheckForRegeneration()) randomGenerator = SubtractiveRandom(Seed());
    // Counted after the check, which may reset the count to 0; in the other order the first draw
    // of a new seed would be lost from the record.
    SetLastStep(LastStep() + 1);
    return randomGenerator;
}

Block* GetBlock(std::string_view key) {
    const auto found = blocks->find(key);
    return found == blocks->end() ? nullptr : &found->second;
}

Block& SetBlock(Block&& block) {
    const std::string key = block.Key();
    return blocks->insert_or_assign(key, std::move(block)).first->second;
}

}  // namespace MarrowRandom
