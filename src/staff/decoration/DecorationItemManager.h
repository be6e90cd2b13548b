#pragma once

#include "engine/scene/Component.h"

class Image;
struct ProductObject;
class Text;

/// One tile of a store grid: a picture, a price, owned and chosen marks, a padlock and a NEW label. The stores fill
/// it and answer its taps; the cell itself only shows what they set. The album and the cookbook use it too, with just
/// a picture, a label, a padlock and the frame; the parts that they leave out are skipped.
class DecorationItemManager : public Component {
public:
    enum class EdgeColor { None, normal, selected };

    static void Describe(Schema<DecorationItemManager>& s);

    void SetColor(EdgeColor color);
    /// Empty, not on sale and not armed.
    void ClearData();
    /// At the end of the frame, so that a tap being answered finishes first.
    void DestroyItem();
    void SetNewLabel(bool value);
    void ShowSelectedMarks(bool shown);
    /// The buy label, which shows while the cell is armed.
    void ShowPurchaseLabel(bool shown);
    bool IsPurchaseLabelShown() const;
    /// What the buy label says, in place of its own text.
    void SetPurchaseText(std::string text);
    /// The price, with its coin, or nothing for what is owned.
    void ShowCost(int value);
    /// Shows or hides the cell with its picture.
    void Show(bool shown);

    const ProductObject* Product() const { return product; }
    void SetProduct(const ProductObject* value) { product = value; }
    Ref<Image> Icon() const { return icon; }
    Ref<GameObject> Pattern() const { return patternGO; }
    Ref<GameObject> Lock() const { return lockGO; }
    Ref<Text> PriceText() const { return priceText; }
    bool IsNew() const;
    /// The outfit has been seen, and is new no more.
    void DeleteRewardedItem() const;

    int spriteIndex = -1;
    int cost = 0;
    bool enabled = false;
    bool purchased = false;
    bool enablePurchase = false;

private:
    Routine DestroyRoutine();

    Ref<Image> icon;
    Ref<Image> selected;
    Ref<Image> edge;
    Ref<GameObject> purchaseText;
    Ref<GameObject> newText;
    Ref<GameObject> coin;
    Ref<GameObject> patternGO;
    Ref<GameObject> lockGO;
    Ref<Text> priceText;
    Color normalColor = kWhite;
    Color selectionColor = kWhite;
    const ProductObject* product = nullptr;
};
