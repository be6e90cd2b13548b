#pragma once

#include "engine/scene/Component.h"

class Button;
class ItemLogPageCore;

/// A window that lists items page by page.
class ItemLogWindowCore : public Component {
public:
    virtual int TotalOrderedItems() const = 0;

    /// The page that has settled in view; -1 before any has.
    int mainPage = -1;
};

/// Such a window with a carousel of pages, a row of dots and, if it likes, arrows.
class ItemLogGridWindow : public ItemLogWindowCore {
public:
    static void Describe(Schema<ItemLogGridWindow>& s);

    void OnCreate() override { Configure(); }
    void OnStart() override;

    void OnLeftArrow() { TurnPages(-1); }
    void OnRightArrow() { TurnPages(1); }

protected:
    /// Only the first call counts.
    virtual void Configure();
    /// Puts the marker on that page's dot, or hides it when the page has none.
    virtual void UpdatePageCounter(int page);

    std::vector<Ref<ItemLogPageCore>> pages;
    std::vector<Ref<GameObject>> PageCircles;

private:
    void TurnPages(int direction);

    Ref<GameObject> PageIndexToken;
    Ref<Button> leftArrow;
    Ref<Button> rightArrow;
    bool isInitialized = false;
};
