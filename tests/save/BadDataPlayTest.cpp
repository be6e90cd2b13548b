// Damaged data from an earlier run: each saved value and each preference in turn made empty, cut off, of the wrong
// type or out of range. The game must start, say what it could not read, keep the rest, and serve a customer. What
// cannot be read is a fault that names the damaged record, and nothing else is a fault.
//
// A seeded sample of the cases runs by default; KELPNOOK_BAD_DATA_SWEEP=1 runs every one of them (several minutes).

#include <fstream>
#include <random>
#include <set>

#include "engine/base/Strings.h"
#include "play/RestaurantPlay.h"
#include "restaurant/waves/SessionManager.h"
#include "save/SaveController.h"
#include "save/SaveManager.h"
#include "save/ValueText.h"
#include "support/Videos.h"

namespace {

enum class Damage { Empty, CutOff, WrongType, OutOfRange };
constexpr Damage kDamages[] = {Damage::Empty, Damage::CutOff, Damage::WrongType, Damage::OutOfRange};
constexpr std::string_view kDamageNames[] = {"empty", "cut off", "wrong type", "out of range"};

constexpr std::string_view kSaveKey = "CollectionN";
constexpr std::string_view kCoins = "Currency:Currency_0_coins";
constexpr std::size_t kSampledTargets = 3;
/// The start-up's answers: when one of them does not read, the question is asked again.
const std::set<std::string, std::less<>> kAskedAgain{"PlayerAge", "HasShownGDPR", "ConsentAnswer"};

/// What the damaged value becomes. The cut-off record also ends the save text, as a write cut short would.
std::string DamagedText(std::string_view text, Damage damage) {
    switch (damage) {
        case Damage::Empty: return {};
        case Damage::CutOff: return std::string(text.substr(0, text.size() / 2));
        case Damage::WrongType: return ValueText::CanRead(text, TypeData::Double) ? "otter" : "12";
        case Damage::OutOfRange: return "-1E+300";
    }
    return {};
}

Json DamagedPref(const Json& value, Damage damage) {
    switch (damage) {
        case Damage::Empty: return Json("");
        case Damage::CutOff:
            return value.IsString() ? Json(value.AsString().substr(0, value.AsString().size() / 2))
                                    : Json(value.AsInt() / 10);
        case Damage::WrongType: return value.IsString() ? Json(7) : Json("otter");
        case Damage::OutOfRange: return value.IsString() ? Json(std::string(20'000, '9')) : Json(-2'147'483'647);
    }
    return {};
}

bool SweepsAll() {
    const char* flag = std::getenv("KELPNOOK_BAD_DATA_SWEEP");
    return flag && std::string_view(flag) == "1";
}

/// All of them for the sweep, else a few chosen by a fixed seed.
std::vector<std::string> Pick(std::vector<std::string> all, unsigned seed) {
    if (SweepsAll() || all.size() <= kSampledTargets) return all;
    std::mt19937 random(seed);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(kSampledTargets);
    return all;
}

class BadDataPlay : public RestaurantPlay {
protected:
    BadDataPlay() { keepSeasonTokens = true; }

    std::filesystem::path PrefsFile() const { return DataPath() / "preferences.json"; }

    /// Plays into the middle of a game, with the first run done and a customer served, and gives what it leaves.
    Json MiddleSave() {
        Open();
        ServeOne();
        game.Quit();
        return ReadPrefs();
    }

    Json ReadPrefs() const {
        std::ifstream in(PrefsFile());
        return Json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }

    void Plant(const Json& prefs) {
        std::filesystem::remove(DataPath() / "preferences.backup.json");
        std::ofstream(PrefsFile()) << prefs.Dump();
    }

    void ServeOne() {
        KNGameManager::SessionManager()->CancelWaves();
        Customers().ResetSittingCustomers();
        const Customer guest = Seat("salmon_nigiri");
        UntilOrderShows(guest);
        CookAndServe({"rice", "salmon"});
        UntilState(guest, CustomerState::Eating);
    }

    /// What was damaged: `name` is the variable's path or the preference's key, which every fault must name; when
    /// `told` the game must say that it could not read it.
    struct Damaged {
        std::string name;
        bool told = false;
    };

    /// Starts on the damaged data and plays on. Where the damage brings back a question or a step of the first run,
    /// which has a play of its own, it only starts and runs on.
    void StartsAndServes(const Json& damaged, const Damaged& record, std::string_view kept, const std::string& coins,
                         bool serves = true) {
        Plant(damaged);
        game.TakeLog();
        try {
            if (serves) {
                Open();
            } else {
                Launch();
                game.Wait(5s);
            }
            if (record.told) {
                EXPECT_TRUE(game.Logged(record.name)) << "the log does not say what could not be read";
            }
            if (serves && !kept.empty()) {
                EXPECT_EQ(game.Var(kept), coins) << "another value was lost";
            }
            if (serves) ServeOne();
            game.Quit();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            if (game.IsRunning()) game.Kill();
        }
        const std::vector<std::string> faults = game.TakeFaults();
        if (record.told) {
            EXPECT_THAT(faults, testing::Not(testing::IsEmpty())) << "an unreadable record is a fault";
        }
        EXPECT_THAT(faults, testing::Each(testing::HasSubstr(record.name))) << "a fault of another record";
    }
};

TEST_F(BadDataPlay, EachSavedValueDamagedInTurnIsToldOfAndTheRestKept) {
    const Json middle = MiddleSave();
    const Json records = Json::Parse(middle[kSaveKey].AsString());
    std::vector<std::string> ids;
    std::map<std::string, std::string> values;
    for (const Json& record : records.Items()) {
        ids.push_back(record["IdVariable"].AsString());
        values[ids.back()] = record["value"].IsString() ? record["value"].AsString() : "";
    }
    ASSERT_GT(ids.size(), 10u) << "a middle save holds more than a handful of values";

    Open();
    SaveController& save = SaveManager::SaveScritableFile();
    const std::string coins = game.Var(kCoins);
    const Guid coinsId = save.Resolve(kCoins)->IdVariable();
    std::map<std::string, std::pair<std::string, TypeData>> defined;  // by GUID: the path and the type
    for (const std::string& id : ids) {
        if (const VariableBase* variable = save.GetVariable(*Guid::Parse(id)))
            defined[id] = {variable->FullPath(), variable->IdType()};
    }
    game.Quit();

    for (const std::string& id : Pick(ids, 14)) {
        for (const Damage damage : kDamages) {
            SCOPED_TRACE(fmt::format("{} made {}", defined.contains(id) ? defined[id].first : id,
                                     kDamageNames[static_cast<int>(damage)]));
            Json::Array list;
            std::string cutText;
            for (const Json& record : records.Items()) {
                if (record["IdVariable"].AsString() != id) {
                    list.push_back(record);
                    continue;
                }
                Json changed = record;
                changed.Set("value", DamagedText(values[id], damage));
                list.push_back(changed);
                if (damage == Damage::CutOff) {
                    const std::string whole = Json(Json::Array(list)).Dump();
                    cutText = whole.substr(0, whole.size() - changed.Dump().size() / 2 - 1);
                    break;
                }
            }
            Json damaged = middle;
            damaged.Set(kSaveKey, cutText.empty() ? Json(Json::Array(list)).Dump() : cutText);

            // A value is told of by name when its variable cannot read it; a cut-off save is told of as a whole.
            Damaged record{id};
            if (const auto found = defined.find(id); found != defined.end()) {
                const auto& [path, type] = found->second;
                record = {path, damage != Damage::CutOff && !ValueText::CanRead(DamagedText(values[id], damage), type)};
            }
            const bool keepsCoins = *Guid::Parse(id) != coinsId && damage != Damage::CutOff;
            // A first-run step whose record is damaged, or comes after the cut, may be played again.
            bool losesTutorial = false;
            for (bool past = false; const std::string& other : ids) {
                past = past || other == id;
                const bool lost = other == id || (past && damage == Damage::CutOff);
                losesTutorial = losesTutorial || (lost && defined[other].first.starts_with("Tutorial:"));
            }
            StartsAndServes(damaged, record, keepsCoins ? kCoins : "", coins, !losesTutorial);
            if (damage == Damage::CutOff) {
                EXPECT_TRUE(game.Logged("The save is damaged")) << "the cut is not told of";
            }
        }
    }
}

TEST_F(BadDataPlay, EachPreferenceDamagedInTurnLeavesTheGameToStartAndKeepsTheRest) {
    const Json middle = MiddleSave();
    Open();
    const std::string coins = game.Var(kCoins);
    game.Quit();

    std::vector<std::string> keys;
    for (const Json::Member& member : middle.Entries()) {
        if (member.key != kSaveKey) keys.push_back(member.key);
    }
    for (const std::string& key : Pick(keys, 14)) {
        for (const Damage damage : kDamages) {
            SCOPED_TRACE(fmt::format("the preference {} made {}", key, kDamageNames[static_cast<int>(damage)]));
            Json damaged = middle;
            damaged.Set(key, DamagedPref(middle[key], damage));
            StartsAndServes(damaged, {key}, kCoins, coins, !kAskedAgain.contains(key));
        }
    }
}

}  // namespace
