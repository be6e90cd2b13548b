#pragma once

#include "ui/popups/ModalPopup.h"

class DecorationItemManager;
class ItemContent;
class NStoreObject;
class ScrollView;
class Text;
class Toggle;

/// The album of customers, "Menu_NEWClient": the current restaurant's customer types in four tabs, normal, special,
/// celebrity and troublesome. Those met show their names and come first; the rest stay locked. The HUD opens it and
/// stays locked until it closes. Its rows are made anew for every tab shown, so nothing is kept between openings.
class PopupClientsManager : public ModalWithClosePopup {
public:
    /// A customer type counts as met from this saved count on.
    static constexpr int kMetCount = 2;
    static constexpr float kScrollDelaySeconds = 0.1f;

    static void Describe(Schema<PopupClientsManager>& s);

    void OnShown() override;
    /// Also unlocks the HUD.
    void Close() override;

    /// 1 normal, 2 special, 3 celebrity, 4 troublesome.
    void SelectItemContent(int selection);
    void LoadItems(const ItemContent* content);
    void CreateDecorationItem(int totalItems);
    void ClearItems();
    void ClearItemsList();
    /// The customer's name key when it has been met, else empty.
    static std::string GetNameKey(std::string_view variable, const NStoreObject* store);
    /// Moves the met rows, in their order, in front of the others.
    void ReorderItems(int enabledItems);
    void UpdateScroll();

    const std::vector<Ref<DecorationItemManager>>& Rows() const { return itemManagers; }
    const std::string& Counter() const;

private:
    using Tab = std::vector<Ref<ItemContent>>;

    const Tab* TabOf(int selection) const;

    Tab normalContent;
    Tab specialContent;
    Tab celebContent;
    Tab badContent;
    Ref<DecorationItemManager> itemManagerReference;
    std::vector<Ref<DecorationItemManager>> itemManagers;
    Ref<ScrollView> scrollRect;
    Ref<Text> counter;
    /// The tab buttons, in the order of the selections.
    std::vector<Ref<Toggle>> tabs;
};
