/*
 * Polls two keys each frame and turns a finished capture into a sprite on the target image. Both
 * captures name Show as their callback, so the picture arrives there whichever key was pressed.
 * The scene must hold a ScreenTaker: without one a press logs a fault and the image stays as it
 * was.
 */
#include "qa/scenes/ScreenTakerExample.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "promo/share/ScreenTaker.h"

void ScreenTakerExample::Describe(Schema<ScreenTakerExample>& s) {
    s.Field("exampleMaterial", &ScreenTakerExample::exampleMaterial);
    s.Field("rect", &ScreenTakerExample::rect);
    s.Action("CaptureRect", &ScreenTakerExample::CaptureRect);
    s.Action("CaptureScreen", &ScreenTakerExample::CaptureScreen);
}

// Defined here, where Sprite is a complete type: the header only declares it, and `shown` needs
// the full class to delete its sprite.
ScreenTakerExample::ScreenTakerExample() = default;
ScreenTakerExample::~ScreenTakerExample() = default;

void ScreenTakerExample::Tick() {
    const Input& input = Service<Input>();
    if (input.KeyDown(Key::Space)) CaptureRect();
    if (input.KeyDown(KeyOf('p'))) CaptureScreen();
}

void ScreenTakerExample::CaptureRect() {
    const Ref<ScreenTaker> taker = ScreenTaker::Instance();
    if (!taker) return Log::Fault("ScreenTakerExample: there is no screen capturer in this scene");
    taker->CaptureRect(rect, {this, &ScreenTakerExample::Show}, TextureFormat::RGB24, nullptr);
    Log::Info("Rect taken");
}

void ScreenTakerExample::CaptureScreen() {
    const Ref<ScreenTaker> taker = ScreenTaker::Instance();
    if (!taker) return Log::Fault("ScreenTakerExample: there is no screen capturer in this scene");
    taker->CaptureScreen({this, &ScreenTakerExample::Show}, TextureFormat::RGB24);
    Log::Info("screen taken");
}

void ScreenTakerExample::Show(const Bitmap& picture) {
    // An empty picture is a capture that found nothing to read; the last one stays.
    if (!exampleMaterial || picture.IsEmpty()) return;
    std::unique_ptr<Sprite> made = Sprite::FromBitmap(picture);
    exampleMaterial->sprite = Ref<Sprite>(made.get());
    exampleMaterial->SetEnabled(true);
    // The image's Ref does not own the sprite, so the old one is freed only now, after the image
    // has been pointed at the new one.
    shown = std::move(made);
}
