#pragma once

#include "staff/decoration/StoreCellView.h"

struct ProductObject;

/// One tile of a store grid. The stores fill it and answer its taps; the cell itself only shows what they set. The
/// album and the cookbook use it too, with just a picture, a label, a padlock and the frame.
class DecorationItemManager : public StoreCellView {
public:
    static void Describe(Schema<DecorationItemManager>& s);

    /// Empty, not on sale and not armed.
    void ClearData();
    /// At the end of the frame, so that a tap being answered finishes first.
    void DestroyItem();
    /// The price, with its coin, or nothing for what is owned.
    void ShowCost(int value);
    /// Shows or hides the cell with its picture.
    void Show(bool shown);

    const ProductObject* Product() const { return product; }
    void SetProduct(const ProductObject* value) { product = value; }
    /// The outfit has been seen, and is new no more.
    void DeleteRewardedItem() const;

    int spriteIndex = -1;
    int cost = 0;
    bool enabled = false;
    bool purchased = false;
    bool enablePurchase = false;

private:
    Routine DestroyRoutine();

    const ProductObject* product = nullptr;
};
