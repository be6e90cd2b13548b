/*
 * Declares a log whose window owns the product list and whose pages derive their count from it.
 * Pages ask the window for the total, and slots ask it for single products, so neither keeps a
 * copy that could fall out of step.
 */
#pragma once

#include "economy/itemlog/ItemLogPage.h"
#include "economy/itemlog/ItemLogWindow.h"

class Image;
class LocalizedText;
class NStoreObject;
struct ProductObject;

/// An item log of all that some stores sell, in which what the player lacks is a silhouette.
class PantryLog : public ItemLogGridWindow {
public:
    static void Describe(Schema<PantryLog>& s);

    void OnCreate() override;
    void OnShown() override;

    int TotalOrderedItems() const override { return static_cast<int>(products.size()); }
    // A number outside the list throws; DrawItems configures only slots whose number is below the
    // total.
    const ProductObject& ProductAt(int number) const { return *products.at(number); }

private:
    std::vector<Ref<NStoreObject>> stores;
    Ref<GameObject> dotTemplate;
    Ref<GameObject> dotsHolder;
    Ref<LocalizedText> tally;
    // Not owned: the products must outlive this window.
    std::vector<const ProductObject*> products;
};

class PantryLogPage : public ItemLogPageCore {
public:
    // With 9 slots, 18 items give 17 / 9 = 1, so pages 0 and 1, and 19 items give 2. The two max
    // calls make an empty log one page and prevent division by zero.
    int PageLimit() const override { return std::max(0, TotalItems() - 1) / std::max(1, TotalSlots()); }
    int TotalSlots() const override { return static_cast<int>(slots().size()); }
    int TotalItems() const override { return ParentWindow() ? ParentWindow()->TotalOrderedItems() : 0; }
};

class PantryLogSlot : public ItemLogCore {
public:
    static void Describe(Schema<PantryLogSlot>& s);

    void Configure(int i, int startIndex) override;
    // Hides only the card, so the slot itself can still be found and configured again.
    void DisableSlot() override { card->SetActive(false); }

private:
    Ref<GameObject> card;
    Ref<Image> icon;
    Ref<LocalizedText> label;
    Ref<GameObject> lock;
    Color silhouette = kBlack;
};
