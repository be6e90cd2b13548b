/*
 * Picks one of two scale and position pairs from the screen's aspect as the object is created.
 * Nothing here runs again later, so turning the screen afterwards keeps the first choice.
 */
#include "core/components/ChangeTransformDependingScreenOrientation.h"

#include "engine/render/Screen.h"

void ChangeTransformDependingScreenOrientation::Describe(Schema<ChangeTransformDependingScreenOrientation>& s) {
    using Self = ChangeTransformDependingScreenOrientation;
    s.Field("scaleLandscape", &Self::scaleLandscape);
    s.Field("scalePortrait", &Self::scalePortrait);
    s.Field("positionLandscape", &Self::positionLandscape);
    s.Field("positionPortrait", &Self::positionPortrait);
}

void ChangeTransformDependingScreenOrientation::OnCreate() {
    // An aspect of 1.78 picks the landscape pair; 0.75, or exactly 1, the portrait one.
    const bool landscape = Service<Screen>().Aspect() > 1;
    Owner().SetLocalScale(Vec2(landscape ? scaleLandscape : scalePortrait));
    Owner().SetLocalPosition(landscape ? positionLandscape : positionPortrait);
}
