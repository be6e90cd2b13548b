/*
 * Forwards each kind of shot to the sharing component set for it, and shares ready-made pictures
 * through `SocialShareState`. A shot whose component is missing is logged and goes no further. The
 * second-camera shot also needs the cameras switched over beforehand; the shot's own routine
 * switches back.
 */
#include "promo/share/ShareManager.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/object/Schema.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "promo/share/BFDTakeScreenshotAndShare.h"
#include "promo/share/SocialShareState.h"
#include "services/analytics/MWAnalyticsAdapter.h"

void ShareManager::Describe(Schema<ShareManager>& s) {
    s.Field("rectTransform", &ShareManager::rectTransform);
    s.Field("mainScreenshot", &ShareManager::mainScreenshot);
    s.Field("secondCameraBFD", &ShareManager::secondCameraBFD);
    s.Field("secondCamera", &ShareManager::secondCamera);
    s.Action("TakeFullScreenshoot", &ShareManager::TakeFullScreenshoot);
    s.Action("TakeRectTransformScreenshoot", &ShareManager::TakeRectTransformScreenshoot);
    s.Action("TakeSecondCameraScreenshoot", &ShareManager::TakeSecondCameraScreenshoot);
}

void ShareManager::TakeFullScreenshoot() {
    if (!mainScreenshot) return Log::Error("ShareManager: there is no full-screen action");
    mainScreenshot->TakeScreenshot();
}

void ShareManager::TakeRectTransformScreenshoot() {
    if (!rectTransform) return Log::Error("ShareManager: there is no area action");
    rectTransform->TakeRectScreenshot();
}

void ShareManager::TakeSecondCameraScreenshoot() {
    if (!secondCameraBFD || !secondCamera) return Log::Error("ShareManager: there is no second camera or its action");
    secondCamera->SetEnabled(true);
    // The camera just enabled could itself be the main one, and must then stay on.
    // `BFDTakeScreenshotAndShare` turns its stored main camera on again after the shot.
    if (const Ref<Camera> main = Camera::Main(); main && main != secondCamera) main->SetEnabled(false);
    secondCameraBFD->TakeSecondCameraScreenShot();
}

void ShareManager::ShareMediaDefaultMessage(const Bitmap& texture, int ID) {
    // Sends the share text alone, with no random caption; without `mainScreenshot` the text is
    // empty.
    ShareMediaCustomMessage(mainScreenshot ? mainScreenshot->ShareText() : std::string(), texture, ID);
}

void ShareManager::ShareMediaCustomMessage(const std::string& text, const Bitmap& texture, int ID) {
    Log::Info("{}-ShareMedia", Owner().Name());
    SocialShareState::ShareMedia(text, texture, {}, {});
    // Counted once the sheet has been asked for, whatever its result turns out to be.
    MWAnalyticsAdapter::SendCorbel("ShareIntent", {{"UIToShare", static_cast<std::int64_t>(ID)}});
}
