#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

class Camera;
class CanvasGroup;
class RectTransform;
class SocialShareActions;

/// One way to share a picture of the game: the whole screen, one area of it, or what a second camera sees. The
/// interface it names is hidden or shown for the shot and restored after the flash; the picture then goes to the
/// share sheet with one of the localized captions and the game's share text. Given `shareActions`, the picture goes
/// through those instead, which keep it to be shared again and swap the share buttons once it is shared.
class BFDTakeScreenshotAndShare : public Component {
public:
    static void Describe(Schema<BFDTakeScreenshotAndShare>& s);

    static constexpr int kCaptions = 5;

    void OnCreate() override;

    void TakeScreenshot();
    void TakeRectScreenshot();
    void TakeSecondCameraScreenShot();
    /// The capture's answer. An empty picture restores the interface and shares nothing.
    void ImageTaken(const Bitmap& screenshot);

    /// A caption of `messagesScreen`, chosen at random, a blank and `toShare`.
    std::string Caption() const { return Caption(RandomMessage()); }
    const std::string& ShareText() const { return toShare; }

private:
    std::string RandomMessage() const;
    std::string Caption(const std::string& message) const { return message + " " + toShare; }
    void Share(const Bitmap& picture, Ref<CanvasGroup> toDisable);
    void Prepare();
    void Restore();
    Routine ImageTakenCo(Bitmap screenshot);
    Routine SecondCameraTakenCo(PixelSize size);

    std::vector<Ref<GameObject>> goToHide;
    std::vector<Ref<GameObject>> goToShow;
    std::vector<Ref<CanvasGroup>> canvasToHide;
    Ref<RectTransform> screeenShotArea;
    /// The keys table's default share text when left empty.
    std::string toShare;
    std::vector<std::string> messagesScreen;
    Ref<CanvasGroup> toDisableAtEnd;
    Ref<Camera> screenshotCamera;
    Ref<Camera> mainCamera;
    Ref<SocialShareActions> shareActions;
};
