#pragma once

#include "device/ScreenRotation.h"
#include "engine/scene/Component.h"

/// The base of the managers of the three ad formats, which `MedlarAds` adds to its own object.
class AdsServiceBase : public Component {
public:
    void OnCreate() override { RememberOrientation(); }

protected:
    void RememberOrientation() { originalScreenOrientation = Service<ScreenRotation>().orientation; }
    void RestoreOrientation() const { Service<ScreenRotation>().orientation = originalScreenOrientation; }

    /// The listener's volume from before a video.
    float audioVolume = 1;

private:
    ScreenRotation::Orientation originalScreenOrientation{};
};
