/*
 * Repeats the refresh of layouts until a whole pass changes nothing, because the size of one can
 * be the input of another. Layouts list themselves while shown, and RebuildShownLayouts settles
 * that list; RebuildLayout settles one subtree on demand, shown or not. ContentFitter takes part
 * like any other controller.
 */
#include "engine/widgets/layout/Layout.h"

namespace {

/// A change travels one level of nesting in each pass. The bound only stops layouts that contradict each other.
constexpr int kMaxPasses = 16;
// Differences below this do not count as a change, so rounding cannot keep Settle running to its
// last pass.
constexpr float kSizeTolerance = 0.01f;

PerApp<std::vector<Ref<LayoutController>>> shownLayouts;

void Settle(const std::vector<Ref<LayoutController>>& layouts) {
    bool changed = true;
    for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
        changed = false;
        for (const Ref<LayoutController>& layout : layouts) {
            // The operator does not short-circuit, so later layouts are still refreshed after one
            // has reported a change.
            if (layout && layout->Enabled() && layout->Owner().Rectangle()) changed |= layout->Refresh();
        }
    }
}

}  // namespace

void LayoutController::OnCreate() {
    Owner().GetOrAddComponent<RectTransform>();
}

void LayoutController::OnShown() {
    shownLayouts->emplace_back(this);
}

void LayoutController::OnHidden() {
    std::erase(*shownLayouts, this);
}

void RebuildLayout(GameObject& object) {
    Settle(object.GetComponentsInChildren<LayoutController>());
}

void RebuildShownLayouts() {
    Settle(*shownLayouts);
}

void ContentFitter::Describe(Schema<ContentFitter>& s) {
    s.Field("width", &ContentFitter::width);
    s.Field("height", &ContentFitter::height);
    s.Field("minSize", &ContentFitter::minSize);
}

bool ContentFitter::Refresh() {
    const Ref<SizedContent> content = GetComponent<SizedContent>();
    if (!content) return false;
    RectTransform& rect = *Owner().Rectangle();
    const Vec2 size = rect.Size();
    const Vec2 preferred = glm::max(content->PreferredSize(), minSize);
    // An axis that is not fitted keeps its size. With only height set, a rectangle 300 wide whose
    // content wants 120 by 80 becomes 300 by 80.
    const Vec2 wanted{width ? preferred.x : size.x, height ? preferred.y : size.y};
    if (glm::distance(wanted, size) < kSizeTolerance) return false;
    rect.SetSize(wanted);
    return true;
}

void LayoutElement::Describe(Schema<LayoutElement>& s) {
    s.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    s.Field("preferredWidth", &LayoutElement::preferredWidth);
    s.Field("preferredHeight", &LayoutElement::preferredHeight);
    s.Field("flexible", &LayoutElement::flexible);
}
