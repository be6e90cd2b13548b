/*
 * Connects a paged window to its pages, dots and arrows. A drag or an arrow changes the page
 * numbers, the page in view raises OnPageChanged on a later tick, and that moves the marker.
 */
#include "economy/itemlog/ItemLogWindow.h"

#include "economy/itemlog/ItemLogPage.h"
#include "engine/widgets/Button.h"

void ItemLogGridWindow::Describe(Schema<ItemLogGridWindow>& s) {
    s.Field("pages", &ItemLogGridWindow::pages).Required();
    s.Field("PageCircles", &ItemLogGridWindow::PageCircles);
    s.Field("PageIndexToken", &ItemLogGridWindow::PageIndexToken);
    s.Field("leftArrow", &ItemLogGridWindow::leftArrow);
    s.Field("rightArrow", &ItemLogGridWindow::rightArrow);
}

void ItemLogGridWindow::Configure() {
    // A second run would subscribe to the pages twice.
    if (std::exchange(isInitialized, true)) return;
    for (const Ref<ItemLogPageCore>& page : pages) {
        page->OnPageChanged.Add(this, &ItemLogGridWindow::UpdatePageCounter);
        page->SetParentWindow(this);
    }
}

void ItemLogGridWindow::OnStart() {
    if (leftArrow) leftArrow->onClick.Add(this, &ItemLogGridWindow::OnLeftArrow);
    if (rightArrow) rightArrow->onClick.Add(this, &ItemLogGridWindow::OnRightArrow);
}

void ItemLogGridWindow::UpdatePageCounter(int page) {
    // A window without dots leaves here, before the marker is touched.
    if (PageCircles.empty()) return;
    const bool hasDot = page < std::ssize(PageCircles);
    PageIndexToken->SetActive(hasDot);
    if (!hasDot) return;
    PageIndexToken->SetParent(PageCircles[page], false);
    PageIndexToken->SetLocalPosition({0, 0});
}

// The strip stays put while the pages shift together: those showing 2 and 3 now show 3 and 4. The
// dots follow once the page in view finds that its number differs from mainPage.
void ItemLogGridWindow::TurnPages(int direction) {
    for (const Ref<ItemLogPageCore>& page : pages) {
        page->ForceToPage(direction);
        page->DrawItems();
    }
}
