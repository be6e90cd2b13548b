#pragma once

#include "ui/popups/ModalPopup.h"

class AdCounterInPopups;
class Animator;
class DecorationItemManager;
class PopupEmployeeStore;
class ScrollView;
class SkinData;
struct PlacementReward;

/// The employees popup: the staff of the open restaurant in a list, and beside it the outfit store of the one tapped.
/// A video grants a random outfit that is not owned yet. The HUD opens it, with its own interaction off and the main
/// rating counter hidden; closing it brings both back.
class PopupEmployeeManager : public ModalWithClosePopup {
public:
    static void Describe(Schema<PopupEmployeeManager>& s);
    void CheckContent(ContentCheck& check) override;

    void OnCreate() override;
    void OnShown() override;
    /// While the first run guides, closing is one of the taps that its hands point at.
    void Close() override;
    void ReOpen() override;

    void LoadItems();
    void ClearItems();
    void OnClickItem(Ref<DecorationItemManager> cell);
    void EnableAdButton();
    void EnableCrossPromoButton();
    void OnClickAdButton();
    void WatchAd(const PlacementReward& placement, bool rewarded);
    void OnClickCrossPromoPopup();
    /// The limit on the free outfit's videos, on its button.
    Ref<AdCounterInPopups> AdCounter() const { return adCounter; }

private:
    /// The catalogue of the open restaurant, or null with a fault.
    Ref<SkinData> CurrentData() const;
    void ReloadStore();
    void CloseInfoToast();

    std::vector<Ref<SkinData>> data;
    std::vector<Ref<DecorationItemManager>> itemManagers;
    std::vector<Ref<Animator>> itemManagerAnimator;
    Ref<ScrollView> scrollRect;
    int startIndex = 0;
    int currentScene = 0;
    Ref<GameObject> CrossPromoButton;
    Ref<GameObject> AdButton_;
    Ref<PopupEmployeeStore> store;
    Ref<AdCounterInPopups> adCounter;
    RoutineHandle corutineInfoPopUp;
};
