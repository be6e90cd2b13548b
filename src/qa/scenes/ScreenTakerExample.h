#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Bitmap;
class Image;
class RectTransform;
class Sprite;

/// A screen-capture sample: Space captures the rectangle `rect`, P the whole screen, and each finished capture is shown
/// by `exampleMaterial`.
class ScreenTakerExample : public Component {
public:
    static void Describe(Schema<ScreenTakerExample>& s);

    ScreenTakerExample();
    ~ScreenTakerExample() override;

    void Tick() override;
    void CaptureRect();
    void CaptureScreen();

private:
    void Show(const Bitmap& picture);

    Ref<Image> exampleMaterial;
    Ref<RectTransform> rect;
    /// The picture that `exampleMaterial` shows, kept while it does.
    std::unique_ptr<Sprite> shown;
};
