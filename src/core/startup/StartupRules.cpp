/*
 * Answers the start-up's yes-or-no questions from stored preferences, the game clock and a random
 * draw. The session count ties the rules together: CountSession raises it, and the first-session
 * and cross-promotion rules read it. NoteFirstSessionDate must run before TesterAsksForCrossPromo,
 * which measures its days from that date.
 */
#include "core/startup/StartupRules.h"

#include "core/privacy/CCPA.h"
#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "engine/App.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace {

constexpr std::string_view kSessionsKey = "MySessions";
constexpr std::string_view kFirstSessionDateKey = "FirstSessionDate";
constexpr int kUnaskedAge = 999;
constexpr int kSessionsPerCrossPromo = 3;

}  // namespace

bool StartupRules::IsEuropeanZone(TimeSpan utcOffset) {
    return utcOffset.Hours() >= -2 && utcOffset.Hours() <= 3;
}

bool StartupRules::AgeIsUnasked() {
    // The default equals the marker, so a missing key and a stored 999 both mean unasked.
    return Prefs().GetInt(CCPA::kPlayerAgeKey, kUnaskedAge) == kUnaskedAge;
}

int StartupRules::SessionNumber() {
    return Prefs().GetInt(kSessionsKey, 1);
}

bool StartupRules::IsFirstSession() {
    // No default of 1 is passed here, unlike in SessionNumber, so a missing count still shows as
    // the first session. The first CountSession stores 2.
    return Prefs().GetInt(kSessionsKey) == 0;
}

void StartupRules::CountSession() {
    Prefs().SetInt(kSessionsKey, SessionNumber() + 1);
}

void StartupRules::NoteFirstSessionDate() {
    // During the first session the date is written again on each call; later it is only filled in
    // when missing.
    if (!IsFirstSession() && Prefs().HasKey(kFirstSessionDateKey)) return;
    Prefs().SetString(kFirstSessionDateKey, NTimeManager::CurrentTime().ToString(FirstSessionDateTime));
}

bool StartupRules::IsCrossPromoSession() {
    // With the tutorial finished, sessions 3, 6 and 9 qualify.
    return Prefs().GetInt("TutorialFinished") == 1 && SessionNumber() % kSessionsPerCrossPromo == 0;
}

bool StartupRules::TesterAsksForCrossPromo() {
    const std::string days = Prefs().GetString("CP_OverrideDays");
    const float probability = Prefs().GetFloat("CP_OverrideProb");
    // The list is checked before its pieces are parsed below. Zero is refused on its own, because
    // a draw of 0 would otherwise pass; a probability of 0.25 passes for draws up to 0.25.
    if (!IsValidNUmberList(days) || probability == 0 || probability < Chance().Value()) return false;
    // Counts elapsed days, not calendar dates: from 20:00 to 10:00 the next morning is 14 hours,
    // so 0 days.
    const int daysSince = (NTimeManager::CurrentTime() - TryParseDate(Prefs().GetString(kFirstSessionDateKey))).Days();
    return std::ranges::any_of(Strings::Split(days, ','),
                               [&](const std::string& day) { return NumberText::ParseInt(day) == daysSince; });
}

bool StartupRules::IsValidNUmberList(std::string_view text) {
    return std::ranges::all_of(Strings::Split(text, ','), [](const std::string& piece) {
        // Digits only, so "1,3,7" passes, while "1, 3" fails on its space and "-1" on its sign.
        return !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
    });
}

DateTime StartupRules::TryParseDate(std::string_view text) {
    return DateTime::ParseExact(text, FirstSessionDateTime).value_or(DateTime::Min());
}
