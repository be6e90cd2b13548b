#pragma once

#include "economy/records/ItemData.h"
#include "engine/base/Guid.h"
#include "engine/scene/Component.h"

class Image;
class LocalizedText;
class Rating_Info;
class Text;
struct ProductObject;

/// What the ingredient and recipe rows of the upgrade popups share: the item, its icon and level, the star lock, the
/// highest-level mark, and paying coins for the next level. A row is built anew from the saved values at each showing.
class UpgradeRow : public Component {
public:
    static void Describe(Schema<UpgradeRow>& s);

    int Level() const { return level; }
    int Cost() const { return cost; }
    int Rating() const { return rating; }

    /// Takes the row's object with it.
    void Destroy();

protected:
    /// Cost, rates, uses and rewards at 0, and every star covered.
    virtual void ClearData();
    /// The owned flag and the level from the save store, and the star rating that the row measures against.
    virtual void GetSaveManagerData();
    /// The product, its table key, and the cost of the next level.
    virtual bool GetTablesData();

    /// Shows the item's picture and name, and the level pips.
    void ShowItem();
    /// True at the last record of `Rating_Info`.
    bool IsAtHighestLevel() const;
    /// The first `level` + 1 stars uncovered: what the next level needs.
    void ShowStarsNeeded();
    /// The coin balance covers `cost`: pays it, writes `level` + 1 and celebrates at `from`. Otherwise the sad sound,
    /// and the exchange or the shop. True when paid.
    bool PayForLevelUp(Ref<GameObject> from);
    /// The burst and the chime of a purchase at `from`, and coins flying there from the HUD's counter.
    void Celebrate(Ref<GameObject> from) const;
    /// Has the HUD's counter count to the saved coin balance.
    static void ShowBalance();
    /// The sad sound, then the exchange when the player holds cash, else the shop.
    static void ReportShortOfCoins();

    void SetItem(const ProductData& data, Ref<ItemData> family, Ref<Rating_Info> levels, Ref<GameObject> burst);

    ProductData item;
    Ref<NStoreObject> store;
    Guid guidProduct;
    Guid guidLevel;
    const ProductObject* productObject = nullptr;
    std::string key;
    Ref<Rating_Info> ratingInfo;
    Ref<GameObject> particles;

    bool owned = false;
    int rating = 0;
    int level = 0;
    int cost = 0;

    Ref<Image> icon;
    Ref<Image> iconOutline;
    Ref<LocalizedText> nameText;
    /// The name and the level pips.
    Ref<GameObject> details;
    Ref<GameObject> starLock;
    Ref<GameObject> upgrade;
    Ref<GameObject> maxedOut;
    /// Each has its cover as its first child.
    std::vector<Ref<GameObject>> stars;
    /// One for each level above 0; each has its lit picture as its first child.
    std::vector<Ref<GameObject>> levelPips;
};
