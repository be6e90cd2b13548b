#pragma once

#include "core/hub/MarrowToolManager.h"
#include "engine/render/Bitmap.h"

class BFDTakeScreenshotAndShare;
class Camera;

/// The hub's share tool, `Marrow::Share()`: entry points for the three kinds of shot, and sharing a picture that was
/// made elsewhere, which is counted as the analytics event "ShareIntent".
class ShareManager : public MarrowToolManager {
public:
    static void Describe(Schema<ShareManager>& s);

    // Nothing to set up before the first shot.
    void Init() override {}

    void TakeFullScreenshoot();
    void TakeRectTransformScreenshoot();
    void TakeSecondCameraScreenshoot();
    /// `ID` tells the analytics which screen shared.
    void ShareMediaDefaultMessage(const Bitmap& texture, int ID);
    void ShareMediaCustomMessage(const std::string& text, const Bitmap& texture, int ID);

private:
    Ref<BFDTakeScreenshotAndShare> rectTransform;
    Ref<BFDTakeScreenshotAndShare> mainScreenshot;
    Ref<BFDTakeScreenshotAndShare> secondCameraBFD;
    Ref<Camera> secondCamera;
};
