#pragma once

#include "engine/object/Schema.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// What a store's cell shows: a picture, a price with its coin, the owned and chosen marks and the edge's colour, a
/// padlock, a pattern over what is not on sale yet, a NEW label and a buy label. The cells of the stores build on it
/// and set what it shows; the parts that a cell's template leaves out are skipped.
class StoreCellView : public Component {
public:
    enum class EdgeColor { None, normal, selected };

    void SetColor(EdgeColor color);
    void SetNewLabel(bool value);
    bool IsNew() const;
    void ShowSelectedMarks(bool shown);
    /// The buy label, which shows while the cell is armed.
    void ShowPurchaseLabel(bool shown);
    bool IsPurchaseLabelShown() const;
    /// What the buy label says, in place of its own text.
    void SetPurchaseText(std::string text);

    Ref<Image> Icon() const { return icon; }
    Ref<GameObject> Pattern() const { return patternGO; }
    Ref<GameObject> Lock() const { return lockGO; }
    Ref<Text> PriceText() const { return priceText; }

protected:
    /// The picture is always required; `allParts` requires every part but the NEW label too.
    template <class Cell>
    static void DescribeView(Schema<Cell>& s, bool allParts);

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
};

template <class Cell>
void StoreCellView::DescribeView(Schema<Cell>& s, bool allParts) {
    const auto part = [&](FieldInfo& field) {
        if (allParts) field.Required();
    };
    s.Field("icon", &StoreCellView::icon).Required();
    part(s.Field("selected", &StoreCellView::selected));
    part(s.Field("edge", &StoreCellView::edge));
    part(s.Field("purchaseText", &StoreCellView::purchaseText));
    s.Field("newText", &StoreCellView::newText);
    part(s.Field("coin", &StoreCellView::coin));
    part(s.Field("patternGO", &StoreCellView::patternGO));
    part(s.Field("lockGO", &StoreCellView::lockGO));
    part(s.Field("priceText", &StoreCellView::priceText));
    s.Field("normalColor", &StoreCellView::normalColor);
    s.Field("selectionColor", &StoreCellView::selectionColor);
}
