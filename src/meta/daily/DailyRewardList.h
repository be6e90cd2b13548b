#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"

/// Kept by number in content.
enum class DailyRewardType { Coins, Premium, Furniture, Outfit };

/// One claim's worth. `amount` is what coin and cash days pay, and what every day shows.
struct DailyReward {
    static void Describe(Schema<DailyReward>& s);

    DailyRewardType dailyRewardType = DailyRewardType::Coins;
    int amount = 0;
};

struct DailyRewardItem {
    static void Describe(Schema<DailyRewardItem>& s);

    DailyRewardType type = DailyRewardType::Coins;
    Ref<Sprite> icon;
};

/// The sequence of daily rewards, one entry a claim, that starts again from the first when it runs out.
class DailyRewardList : public Asset {
public:
    /// How far ahead a furniture or outfit day looks for the coins that stand in when nothing is left to give.
    static constexpr int kNearestRewardReach = 11;

    static void Describe(Schema<DailyRewardList>& s);
    void CheckContent(ContentCheck& check) override;

    /// The first item's icon for that type; none without one.
    Ref<Sprite> GetIcon(DailyRewardType type) const;
    /// The first entry of that type after `index`, wrapping round the list, within the reach.
    std::optional<DailyReward> GetNearestReward(int index, DailyRewardType type) const;
    /// The entry at `day`, with coins in place of furniture or outfits when there are none left to give. An entry
    /// with no coins within reach stays as it is: the unlock service then pays coins itself.
    DailyReward RewardFor(int day, int furnitureLeft, int outfitsLeft) const;

    std::vector<DailyReward> dailyRewardList;
    std::vector<DailyRewardItem> rewards;
};
