#pragma once

// Layouts that are settled once, by the screen's orientation or an ancestor's size. A square screen is portrait.

#include "engine/scene/Component.h"

class GridLayout;
class LayoutElement;

/// Scales its object by the orientation at its creation.
class ScaleRectTransformDependingScreenOrientation : public Component {
public:
    static void Describe(Schema<ScaleRectTransformDependingScreenOrientation>& s);
    void OnCreate() override;

private:
    float scaleLandscape = 1;
    float scalePortrait = 1;
};

/// Copies the place and size of one of two rectangles, by the orientation at its creation.
class SetRectTransformDepedingScreenOrientation : public Component {
public:
    static void Describe(Schema<SetRectTransformDepedingScreenOrientation>& s);
    void OnCreate() override;

private:
    Ref<RectTransform> setLandscape;
    Ref<RectTransform> setPortraitscape;
};

/// Sizes a grid's cells so that two share its great-grandparent: side by side in landscape, stacked in portrait.
class Calcule : public Component {
public:
    static void Describe(Schema<Calcule>& s);
    void OnStart() override;

private:
    Ref<GridLayout> Grid;
};

/// Makes a layout element as high as its grandparent.
class AutoHeight : public Component {
public:
    static void Describe(Schema<AutoHeight>& s);
    void OnStart() override;

private:
    Ref<LayoutElement> layoutElementComponent;
};
