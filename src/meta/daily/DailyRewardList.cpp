/*
 * Looks up what a claim is worth in a list that wraps round. A day's entry is returned as it
 * stands unless it is furniture or an outfit with none left, in which case the nearest later coin
 * day replaces it. The content check runs the same search in advance, so a list that passes it has
 * coins for each such day.
 */
#include "meta/daily/DailyRewardList.h"

#include <fmt/format.h>

#include "engine/assets/ContentCheck.h"
#include "engine/base/Log.h"

void DailyReward::Describe(Schema<DailyReward>& s) {
    s.Field("dailyRewardType", &DailyReward::dailyRewardType);
    s.Field("amount", &DailyReward::amount);
}

void DailyRewardItem::Describe(Schema<DailyRewardItem>& s) {
    s.Field("type", &DailyRewardItem::type);
    s.Field("icon", &DailyRewardItem::icon).Required();
}

void DailyRewardList::Describe(Schema<DailyRewardList>& s) {
    s.Field("dailyRewardList", &DailyRewardList::dailyRewardList).Required();
    s.Field("rewards", &DailyRewardList::rewards).Required();
}

void DailyRewardList::CheckContent(ContentCheck& check) {
    for (int day = 0; day < static_cast<int>(dailyRewardList.size()); ++day) {
        const DailyRewardType type = dailyRewardList[day].dailyRewardType;
        const bool isItem = type == DailyRewardType::Furniture || type == DailyRewardType::Outfit;
        if (isItem && !GetNearestReward(day, DailyRewardType::Coins))
            check.Problem(*this,
                          fmt::format("day {} has no coin day within {} days after it", day, kNearestRewardReach));
    }
    for (const DailyReward& entry : dailyRewardList) {
        if (!GetIcon(entry.dailyRewardType))
            check.Problem(*this, fmt::format("expected an icon for {}", EnumName(entry.dailyRewardType)));
    }
}

// A type listed twice uses its first icon, and a type not listed gives an empty reference, which
// the content check reports.
Ref<Sprite> DailyRewardList::GetIcon(DailyRewardType type) const {
    const auto item = std::ranges::find(rewards, type, &DailyRewardItem::type);
    return item == rewards.end() ? Ref<Sprite>() : item->icon;
}

std::optional<DailyReward> DailyRewardList::GetNearestReward(int index, DailyRewardType type) const {
    const int count = static_cast<int>(dailyRewardList.size());
    // Starts at 1 to look past the entry itself, though a list of 11 or fewer comes back round to
    // it. In a list of 7, index 5 tries 6, then 0, then 1. The count test keeps an empty list from
    // a modulo by zero.
    for (int k = 1; k <= kNearestRewardReach && count > 0; ++k) {
        const DailyReward& entry = dailyRewardList[(index + k) % count];
        if (entry.dailyRewardType == type) return entry;
    }
    return std::nullopt;
}

DailyReward DailyRewardList::RewardFor(int day, int furnitureLeft, int outfitsLeft) const {
    // Throws when the day is outside the list, so callers wrap their claim count first.
    const DailyReward& entry = dailyRewardList.at(day);
    const bool furnitureGone = entry.dailyRewardType == DailyRewardType::Furniture && furnitureLeft <= 0;
    const bool outfitsGone = entry.dailyRewardType == DailyRewardType::Outfit && outfitsLeft <= 0;
    if (!furnitureGone && !outfitsGone) {
        if (entry.dailyRewardType == DailyRewardType::Furniture || entry.dailyRewardType == DailyRewardType::Outfit)
            Log::Debug("Left: {}", entry.dailyRewardType == DailyRewardType::Furniture ? furnitureLeft : outfitsLeft);
        return entry;
    }
    // The whole coin entry is returned, so the amount is that of the coin day and not of the day
    // it replaces.
    if (const std::optional<DailyReward> coins = GetNearestReward(day, DailyRewardType::Coins)) return *coins;
    Log::Fault("Daily reward {} has no coins within {} days to stand in for it", day, kNearestRewardReach);
    return entry;
}
