#pragma once

#include "economy/records/SavedRecords.h"
#include "economy/records/SkinData.h"
#include "engine/scene/Component.h"

class Animator;
class DecorationItemManager;
class LocalizedText;
class NStoreObject;
class RatingUI;
struct ProductObject;

/// The outfits of one employee, beside the employees list of its popup. An owned outfit is worn at the first tap; one
/// not owned is armed by the first, showing the points it would earn, and bought and worn by the second. Outfits that
/// are not for sale show a padlock, and those that a reward granted show NEW until tapped.
class PopupEmployeeStore : public Component {
public:
    using EmployeesType = SkinJsonClass::EmployeesType;

    static void Describe(Schema<PopupEmployeeStore>& s);

    void SetData(const SkinJsonClass& data, Ref<NStoreObject> store);
    void InitPopup() { LoadItems(); }
    void LoadItems();
    void OnClickItem(Ref<DecorationItemManager> cell);
    void OnClickPurchaseProduct(Ref<DecorationItemManager> cell);
    void PurchaseLastSelectedItem();
    bool IsItemNew(std::string_view name) const;
    void ClearItems();

    const std::vector<Ref<DecorationItemManager>>& Cells() const { return itemManagers; }

private:
    static void ClearItem(DecorationItemManager& cell);
    void GetListOfRewardedItems();
    /// False, with a fault, when no employee is shown or its record does not read.
    bool ReadRecord(EmployeeData& record) const;
    void LoadItem(const SkinSprites& outfit, std::size_t index);
    void HideTutorialHand() const;

    Ref<LocalizedText> description;
    Ref<LocalizedText> effect;
    Ref<DecorationItemManager> itemManagersReference;
    std::vector<Ref<DecorationItemManager>> itemManagers;
    std::vector<Ref<Animator>> itemManagerAnimator;
    /// The first run's two hands over the outfits, to pick one and to buy it, by their paths (`TutorialHand::AimAll`).
    std::vector<std::string> handMaskUI;
    std::vector<std::string> rewardedItems;
    std::optional<SkinJsonClass> data;
    Ref<NStoreObject> store;
    std::vector<const ProductObject*> products;
    int currentScene = 1;
    Ref<DecorationItemManager> lastSelectedItemManager;
    /// The counter that the stars fly to; the HUD's where none is set.
    Ref<RatingUI> ratingUI;
    EmployeeData record;
};
