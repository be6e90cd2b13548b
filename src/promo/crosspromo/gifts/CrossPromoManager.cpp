/*
 * Answers two independent questions about promotions: whether an entry is still unused, from the
 * saved variables, and whether today is one of the listed days, from the stored date of the first
 * session. Neither answer takes the other into account, and neither changes what is saved.
 */
#include "promo/crosspromo/gifts/CrossPromoManager.h"

#include <algorithm>

#include "core/startup/StartupRules.h"
#include "core/time/NTimeManager.h"
#include "device/Preferences.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Guid.h"
#include "restaurant/KNGameManager.h"
#include "save/SaveManager.h"

namespace {

const ContentName kDatesPath{"asset", "BasicPackage/CrossPromoDates"};

}  // namespace

void CrossPromoManager::Describe(Schema<CrossPromoManager>& s) {
    s.Field("smVarsCrossPromo", &CrossPromoManager::smVarsCrossPromo).Names("Int variable");
}

bool CrossPromoManager::AvailableCrossPromo() const {
    const Ref<CrossPromoManager> held = KNGameManager::CrossPromoManager();
    if (!held) return false;
    return std::ranges::any_of(held->smVarsCrossPromo, [](const std::string& text) {
        const std::optional<Guid> id = Guid::Parse(text);
        // A text that is no GUID counts as used, so a broken entry cannot by itself keep the
        // promotion on offer.
        if (!id) {
            Log::Fault("the cross-promotion's variable \"{}\" is no GUID", text);
            return false;
        }
        // The default 0 makes a variable that was never saved count as unused.
        return SaveManager::GetPersistentVariable<int>(*id, 0) == 0;
    });
}

void CrossPromoDates::Describe(Schema<CrossPromoDates>& s) {
    s.Field("showDaysAfterFirstLaunch", &CrossPromoDates::showDaysAfterFirstLaunch);
}

Ref<CrossPromoDates> CrossPromoDates::Load() {
    return Assets().Load<CrossPromoDates>(kDatesPath);
}

bool CrossPromoDates::IsAvailable() const {
    // Answered before the stored date is read, so a promotion for every day does not depend on it.
    if (showDaysAfterFirstLaunch.empty()) return true;
    const DateTime first = StartupRules::TryParseDate(Prefs().GetString("FirstSessionDate"));
    // The cast drops the part of a day: 47 hours after the first session is day 1. The match is
    // exact, so a list of 1 and 3 shows nothing on day 2.
    const auto days = static_cast<std::int64_t>((NTimeManager::CurrentTime() - first).Days());
    return std::ranges::find(showDaysAfterFirstLaunch, days) != showDaysAfterFirstLaunch.end();
}
