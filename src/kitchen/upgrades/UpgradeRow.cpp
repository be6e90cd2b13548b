/*
 * Holds the steps that ingredient and recipe rows share, from reading an item's saved state to
 * paying for its next level. `SetItem` must run first, as it resolves the store and the two save
 * ids that the other methods use. A refresh then goes through `ClearData`, `GetSaveManagerData`,
 * `GetTablesData` and `ShowItem`, each relying on the fields set before it. `PayForLevelUp`
 * changes only the save, so the caller has to refresh the row afterwards.
 */
#include "kitchen/upgrades/UpgradeRow.h"

#include "core/hub/Marrow.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/currency/CurrencyController.h"
#include "economy/currency/Wallet.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/localization/LocalizedText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "kitchen/balance/BalanceTables.h"
#include "save/SaveManager.h"
#include "ui/audio/Sounds.h"
#include "ui/hud/HudRequests.h"
#include "ui/particles/ParticleController.h"
#include "ui/popups/NavigationItem.h"

namespace {

// The balance is read and written under this pair of names, so both calls in `PayForLevelUp` must
// keep using the same two.
constexpr std::string_view kCoinsCollection = "Currency";
constexpr std::string_view kCoinsVariable = "Currency_0_coins";
constexpr int kCoinIcon = 0;
constexpr int kFlyingCoins = 5;

}  // namespace

void UpgradeRow::Describe(Schema<UpgradeRow>& s) {
    s.Field("icon", &UpgradeRow::icon).Required();
    s.Field("iconOutline", &UpgradeRow::iconOutline);
    s.Field("nameText", &UpgradeRow::nameText);
    s.Field("details", &UpgradeRow::details);
    s.Field("starLock", &UpgradeRow::starLock).Required();
    s.Field("upgrade", &UpgradeRow::upgrade).Required();
    s.Field("maxedOut", &UpgradeRow::maxedOut).Required();
    s.Field("stars", &UpgradeRow::stars).Required();
    s.Field("levelPips", &UpgradeRow::levelPips);
}

void UpgradeRow::Destroy() {
    Owner().Destroy();
}

void UpgradeRow::SetItem(const ProductData& data, Ref<ItemData> family, Ref<Rating_Info> levels,
                         Ref<GameObject> burst) {
    item = data;
    // Without a family there is no store, and `GetTablesData` then finds no product and returns
    // false.
    store = family ? family->store : nullptr;
    ratingInfo = levels;
    particles = burst;
    guidProduct = item.itemInventoryVariable.SaveManagerId();
    // Only the first extra variable is used. Text that does not parse ends as an empty id, just
    // like a missing variable.
    guidLevel = item.extraVariable.empty() ? Guid{} : Guid::Parse(item.extraVariable.front()).value_or(Guid{});
    if (guidLevel.IsEmpty())
        Log::Fault("{}: \"{}\" has no level variable", Owner().Name(), item.itemInventoryVariable.Name());
}

void UpgradeRow::ClearData() {
    cost = 0;
    for (const Ref<GameObject>& star : stars) {
        // A star without children has no cover to switch, so it is passed over.
        if (star->ChildCount() > 0) star->Child(0)->SetActive(true);
    }
}

void UpgradeRow::GetSaveManagerData() {
    // Only a saved count of exactly 1 means owned; an item with no saved count reads as 0.
    owned = SaveManager::GetPersistentVariable<int>(guidProduct, 0) == 1;
    level = guidLevel.IsEmpty() ? 0 : SaveManager::GetPersistentVariable<int>(guidLevel, 0);
}

bool UpgradeRow::GetTablesData() {
    // Looked up again at each refresh, and null after a failure, so users of `productObject` have
    // to test it.
    productObject = store ? store->GetProductByGUID(guidProduct) : nullptr;
    if (!productObject) {
        Log::Fault("{}: no product is counted by \"{}\"", Owner().Name(), item.itemInventoryVariable.Name());
        return false;
    }
    // The balance tables are searched by the product's description key, not by its id.
    key = productObject->descriptionKey;
    return true;
}

void UpgradeRow::ShowItem() {
    // The item's own sprite wins and the product's is the fallback. With neither, the icon is set
    // to no picture.
    const Ref<Sprite> picture = item.sprite ? item.sprite : (productObject ? productObject->sprite() : nullptr);
    icon->sprite = picture;
    if (iconOutline) iconOutline->sprite = picture;
    if (nameText && productObject) nameText->SetKey(productObject->nameKey);
    for (int i = 0; i < std::ssize(levelPips); ++i) {
        // At level 2 the pips at 0 and 1 are lit and the rest are dark.
        if (levelPips[i]->ChildCount() > 0) levelPips[i]->Child(0)->SetActive(i < level);
    }
}

bool UpgradeRow::IsAtHighestLevel() const {
    // Levels count from 0, so with 4 records the last level is 3: 4 <= 3 + 1. Without rating data
    // no level counts as the highest.
    return ratingInfo && std::ssize(ratingInfo->Data()) <= level + 1;
}

void UpgradeRow::ShowStarsNeeded() {
    for (int i = 0; i < std::ssize(stars); ++i) {
        // A cover stays on where the index is above the level: at level 2 of 5 stars, 0 to 2 are
        // uncovered and 3 and 4 stay covered.
        if (stars[i]->ChildCount() > 0) stars[i]->Child(0)->SetActive(level < i);
    }
}

bool UpgradeRow::PayForLevelUp(Ref<GameObject> from) {
    // A row without its level variable was reported when it was made, and sells nothing.
    if (guidLevel.IsEmpty()) return false;
    // The balance is read at the click, since it may have changed after the row was drawn. `cost`
    // and `level` still come from the last refresh.
    const int coins = SaveManager::GetPersistentVariable<int>(kCoinsCollection, kCoinsVariable, 0);
    if (coins < cost) {
        ReportShortOfCoins();
        return false;
    }
    Celebrate(from);
    SaveManager::SetPersistentVariable(kCoinsCollection, kCoinsVariable, coins - cost);
    // With 500 coins, a cost of 120 and level 1, the save now holds 380 and 2. The `level` field
    // still says 1 until the row is refreshed.
    SaveManager::SetPersistentVariable(guidLevel, level + 1);
    ShowBalance();
    return true;
}

void UpgradeRow::ShowBalance() {
    if (const Ref<CurrencyController> wallet = Wallet::Current()) wallet->UpdateCurrencyUI();
}

void UpgradeRow::Celebrate(Ref<GameObject> from) const {
    const Vec2 at = from ? from->Position() : Owner().Position();
    if (particles) {
        // Placed beside the row when the row has a parent, so that the burst does not depend on
        // the row staying shown.
        const Ref<GameObject> burst =
            Instantiate(particles, Owner().Parent() ? Owner().Parent() : Ref<GameObject>(&Owner()));
        burst->SetPosition(at);
        burst->SetActive(true);
        if (const Ref<ParticleSystem> system = burst->GetComponent<ParticleSystem>()) system->Play();
    }
    Sounds::Play(Sounds::kStarShine);
    const Ref<ParticleController> flyer = Marrow::ParticleController();
    // The burst and the sound need no flyer. Only the coins are left out when there is no flyer,
    // no target to start from or no object to fly to.
    if (!flyer || !from || flyer->ParticleTargets.empty() || !flyer->ParticleTargets.front()) return;
    flyer->TrySpawnBunchOnLayer({.steps = kFlyingCoins,
                                 .position = flyer->ParticleTargets.front()->Position(),
                                 .iSprite = flyer->ParticleSprites.at(kCoinIcon)},
                                from, true, "UI");
}

void UpgradeRow::ReportShortOfCoins() {
    Sounds::Play(Sounds::kPromoteBad);
    HudRequests::OfferMissingCoins();
}
