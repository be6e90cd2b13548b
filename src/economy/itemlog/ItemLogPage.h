#pragma once

#include "engine/scene/Component.h"

class ItemLogWindowCore;

/// One slot of a page.
class ItemLogCore : public Component {
public:
    /// Shows the window's item number `startIndex + i`.
    virtual void Configure(int i, int startIndex) = 0;
    /// Shows the slot empty.
    virtual void DisableSlot() = 0;
};

/// A page whose number wraps round.
class ItemLogPageBase : public Component {
public:
    static void Describe(Schema<ItemLogPageBase>& s);

    int CurrentPage() const { return _CurrentPage; }
    /// Past the last page is the first, and before the first is the last.
    void SetCurrentPage(int page);

    /// The number of the last page.
    virtual int PageLimit() const = 0;
    virtual int TotalSlots() const = 0;
    virtual int TotalItems() const = 0;

    /// Raised with its number when this page settles in view.
    Event<int> OnPageChanged;

private:
    int _CurrentPage = 0;  // NOLINT(bugprone-reserved-identifier): the design names it so
};

/// One of two pages that leapfrog each other, so that a sideways drag never runs out of them. Its parent is what the
/// drag moves, and its grandparent the viewport.
class ItemLogPageCore : public ItemLogPageBase {
public:
    static void Describe(Schema<ItemLogPageCore>& s);

    const std::vector<Ref<ItemLogCore>>& slots() const;
    Ref<ItemLogWindowCore> ParentWindow() const { return parentWindow; }
    void SetParentWindow(Ref<ItemLogWindowCore> window) { parentWindow = window; }

    /// Changes its number where it stands, and does not redraw.
    void ForceToPage(int direction);
    /// Becomes the page beside the linked one.
    virtual void MoveToPage(int direction);
    virtual void DrawItems();

    void FixedTick() override;

protected:
    // Empty for a page that shows the same whatever the page number.
    virtual void OnPageHasChenged(int /*page*/) {}

private:
    void Leapfrog(int direction);

    Ref<ItemLogPageBase> LinkedPage;
    Ref<GameObject> SlotsParent;
    /// How far from the viewport's centre it jumps, in world units: a little more than the distance between the pages.
    float horizontalOffset = 3;
    /// That distance, in local units.
    float positionXOffset = 1000;
    Ref<ItemLogWindowCore> parentWindow;
    mutable std::vector<Ref<ItemLogCore>> _slots;
};
