/*
 * Runs a carousel in which two linked pages take turns at the front. On each fixed tick a page
 * that has drifted too far from the viewport's centre jumps to the other side of its linked page,
 * takes the neighbouring number and redraws. A page that settles near the centre writes its number
 * to the window's mainPage and announces it.
 */
#include "economy/itemlog/ItemLogPage.h"

#include <cmath>

#include "economy/itemlog/ItemLogWindow.h"

namespace {

/// A page this near the viewport's centre, in world units, is the one in view.
constexpr float kSettledDistance = 1;

}  // namespace

void ItemLogPageBase::Describe(Schema<ItemLogPageBase>& s) {
    s.Field("currentPage", &ItemLogPageBase::_CurrentPage);
}

// With a PageLimit of 4, page 5 becomes 0 and page -1 becomes 4. It does not count on past the
// wrap: 7 becomes 0 as well.
void ItemLogPageBase::SetCurrentPage(int page) {
    if (page > PageLimit()) page = 0;
    _CurrentPage = page < 0 ? PageLimit() : page;
}

void ItemLogPageCore::Describe(Schema<ItemLogPageCore>& s) {
    s.Extends<ItemLogPageBase>();
    s.Field("LinkedPage", &ItemLogPageCore::LinkedPage);
    s.Field("SlotsParent", &ItemLogPageCore::SlotsParent).Required();
    s.Field("horizontalOffset", &ItemLogPageCore::horizontalOffset);
    s.Field("positionXOffset", &ItemLogPageCore::positionXOffset);
}

// The slots are looked up once and then kept. Inactive ones are included so that hidden slots
// still count towards the page size.
const std::vector<Ref<ItemLogCore>>& ItemLogPageCore::slots() const {
    if (_slots.empty()) _slots = SlotsParent->GetComponentsInChildren<ItemLogCore>(Include::Inactive);
    return _slots;
}

void ItemLogPageCore::ForceToPage(int direction) {
    SetCurrentPage(CurrentPage() + direction);
    if (parentWindow) OnPageHasChenged(parentWindow->mainPage);
}

void ItemLogPageCore::MoveToPage(int direction) {
    if (LinkedPage) SetCurrentPage(LinkedPage->CurrentPage() + direction);
    DrawItems();
}

// With 9 slots, page 2 starts at item 18; if there are 20 items, slots 0 and 1 are filled and the
// other seven are disabled.
void ItemLogPageCore::DrawItems() {
    const int count = static_cast<int>(slots().size());
    const int startIndex = CurrentPage() * count;
    for (int i = 0; i < count; ++i) {
        if (parentWindow && startIndex + i < parentWindow->TotalOrderedItems()) {
            slots()[i]->Configure(i, startIndex);
        } else {
            slots()[i]->DisableSlot();
        }
    }
}

// LinkedPage must be set. The new place is measured from the linked page, so the gap between the
// two is exact after each jump.
void ItemLogPageCore::Leapfrog(int direction) {
    const float x = LinkedPage->Owner().LocalPosition().x + static_cast<float>(direction) * positionXOffset;
    Owner().SetLocalPosition({x, Owner().LocalPosition().y});
    MoveToPage(direction);
}

void ItemLogPageCore::FixedTick() {
    const Vec2 centre = Owner().Parent()->Parent()->Position();
    const float dx = Owner().Position().x - centre.x;
    // A page too far to the right goes to the left of its linked page and shows the number before
    // it, and the reverse.
    if (LinkedPage && std::abs(dx) > horizontalOffset) Leapfrog(dx > 0 ? -1 : 1);

    // Read afresh, since Leapfrog may just have moved the page.
    const Vec2 offset = Owner().Position() - centre;
    const bool isInView = std::hypot(offset.x, offset.y) < kSettledDistance;
    if (!isInView || !parentWindow || parentWindow->mainPage == CurrentPage()) return;
    // Set before the event, so that listeners see the new page and the next tick does not announce
    // it again.
    parentWindow->mainPage = CurrentPage();
    OnPageChanged.Raise(CurrentPage());
    OnPageHasChenged(CurrentPage());
}
