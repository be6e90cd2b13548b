#pragma once

#include "engine/scene/RectTransform.h"

/// A component whose content wants a certain size: a text, a row, a column or a grid.
struct SizedContent {
    virtual Vec2 PreferredSize() = 0;
};

/// A component that sizes or places rectangles. All that are shown are settled late in each frame, before drawing.
class LayoutController : public Component {
public:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

    /// Acts only if what it depends on has changed since its last call, and tells whether it did.
    virtual bool Refresh() = 0;
};

/// Settles the layouts at and below `object` now, for code that must read the sizes in this same frame.
void RebuildLayout(GameObject& object);
void RebuildShownLayouts();

/// Gives its rectangle the size that the text, row, column or grid on the same object wants.
class ContentFitter : public LayoutController {
public:
    static void Describe(Schema<ContentFitter>& s);

    bool Refresh() override;

    bool width = false;
    bool height = false;
    Vec2 minSize;
};

/// Tells the parent's row, column or grid how to treat this child.
class LayoutElement : public Component {
public:
    static void Describe(Schema<LayoutElement>& s);

    /// Leaves the child where it is.
    bool ignoreLayout = false;
    /// A negative one keeps the rectangle's own.
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// The child's share of the spare room along a row or column.
    float flexible = 0;
};
