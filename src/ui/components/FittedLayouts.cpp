/*
 * Fits objects to the screen's orientation or to the size of an ancestor. Two of the components
 * choose between a landscape and a portrait setting when they are created, and the other two
 * measure an ancestor when they start. Nothing here runs again later, so turning the screen
 * afterwards leaves the layouts as they are.
 */
#include "ui/components/FittedLayouts.h"

#include "engine/render/Screen.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace {

bool IsLandscape() {
    return Service<Screen>().Width() > Service<Screen>().Height();
}

// One level is the parent, two the grandparent. The object must have at least that many ancestors,
// and the one reached needs a `RectTransform`, as neither is checked.
Vec2 SizeOfAncestor(Ref<GameObject> object, int levels) {
    for (; levels > 0; --levels) object = object->Parent();
    return object->GetComponent<RectTransform>()->Size();
}

}  // namespace

void ScaleRectTransformDependingScreenOrientation::Describe(Schema<ScaleRectTransformDependingScreenOrientation>& s) {
    s.Field("scaleLandscape", &ScaleRectTransformDependingScreenOrientation::scaleLandscape);
    s.Field("scalePortrait", &ScaleRectTransformDependingScreenOrientation::scalePortrait);
}

void ScaleRectTransformDependingScreenOrientation::OnCreate() {
    Owner().SetLocalScale(Vec2(IsLandscape() ? scaleLandscape : scalePortrait));
}

void SetRectTransformDepedingScreenOrientation::Describe(Schema<SetRectTransformDepedingScreenOrientation>& s) {
    s.Field("setLandscape", &SetRectTransformDepedingScreenOrientation::setLandscape).Required();
    s.Field("setPortraitscape", &SetRectTransformDepedingScreenOrientation::setPortraitscape).Required();
}

void SetRectTransformDepedingScreenOrientation::OnCreate() {
    const Ref<RectTransform> preset = IsLandscape() ? setLandscape : setPortraitscape;
    // Only the anchored position and the size delta are copied; the object's anchors and pivot
    // stay its own.
    Owner().SetAnchoredPosition(preset->AnchoredPosition());
    GetComponent<RectTransform>()->sizeDelta = preset->sizeDelta;
}

void Calcule::Describe(Schema<Calcule>& s) {
    s.Field("Grid", &Calcule::Grid).Required();
}

void Calcule::OnStart() {
    const Vec2 allowance = Grid->padding.Total() + Grid->spacing;
    const Vec2 share = IsLandscape() ? Vec2(0.5f, 1) : Vec2(1, 0.5f);
    // In landscape, an ancestor of 800 by 600 with an allowance of 30 each way gives cells of 370
    // by 570. The halving comes before the allowance, so each cell gives up the full padding and
    // spacing.
    Grid->cellSize = SizeOfAncestor(&Owner(), 3) * share - allowance;
}

void AutoHeight::Describe(Schema<AutoHeight>& s) {
    s.Field("layoutElementComponent", &AutoHeight::layoutElementComponent).Required();
}

void AutoHeight::OnStart() {
    layoutElementComponent->preferredHeight = SizeOfAncestor(&Owner(), 2).y;
}
