/*
 * Switches the parts of a store cell on and off, testing each part first because a template may
 * lack it.
 */
#include "staff/decoration/StoreCellView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

// `None` matches neither case and leaves the edge's colour as it is.
void StoreCellView::SetColor(EdgeColor color) {
    if (!edge) return;
    if (color == EdgeColor::selected) edge->color = selectionColor;
    if (color == EdgeColor::normal) edge->color = normalColor;
}

void StoreCellView::SetNewLabel(bool value) {
    Log::Info("{} - SetNewLabel {}", Owner().Name(), value ? "True" : "False");
    if (newText) newText->SetActive(value);
}

bool StoreCellView::IsNew() const {
    return newText && newText->ActiveSelf();
}

// The mark's parent is switched along with it, so anything else under that parent shows and hides
// too.
void StoreCellView::ShowSelectedMarks(bool shown) {
    if (!selected) return;
    selected->Owner().SetActive(shown);
    if (const Ref<GameObject> marks = selected->Owner().Parent()) marks->SetActive(shown);
}

void StoreCellView::ShowPurchaseLabel(bool shown) {
    if (purchaseText) purchaseText->SetActive(shown);
}

bool StoreCellView::IsPurchaseLabelShown() const {
    return purchaseText && purchaseText->ActiveSelf();
}

void StoreCellView::SetPurchaseText(std::string text) {
    if (!purchaseText) return;
    // Inactive children are searched as well, so the text can be set before the label is shown.
    if (const Ref<Text> label = purchaseText->GetComponentInChildren<Text>(Include::Inactive))
        label->text = std::move(text);
}
