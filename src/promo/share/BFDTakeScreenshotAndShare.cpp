/*
 * Turns a shot into a shared picture along two paths. For the whole screen or an area, the listed
 * interface is switched first, `ScreenTaker` grabs the frame and answers through `ImageTaken`, and
 * a routine then flashes, restores the interface and shares. The second camera skips that
 * switching: its routine flashes first, renders the camera's view itself and then turns the main
 * camera back on. Both paths end in `Share`, which an empty picture never reaches.
 */
#include "promo/share/BFDTakeScreenshotAndShare.h"

#include <cmath>

#include "core/keys/KeysFile.h"
#include "engine/App.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/CanvasGroup.h"
#include "promo/share/FlashEffect.h"
#include "promo/share/ScreenTaker.h"
#include "promo/share/SocialShareActions.h"
#include "promo/share/SocialShareState.h"

void BFDTakeScreenshotAndShare::Describe(Schema<BFDTakeScreenshotAndShare>& s) {
    s.Field("goToHide", &BFDTakeScreenshotAndShare::goToHide);
    s.Field("goToShow", &BFDTakeScreenshotAndShare::goToShow);
    s.Field("canvasToHide", &BFDTakeScreenshotAndShare::canvasToHide);
    s.Field("screeenShotArea", &BFDTakeScreenshotAndShare::screeenShotArea);
    s.Field("toShare", &BFDTakeScreenshotAndShare::toShare);
    s.Field("toDisableAtEnd", &BFDTakeScreenshotAndShare::toDisableAtEnd);
    s.Field("screenshotCamera", &BFDTakeScreenshotAndShare::screenshotCamera);
    s.Field("shareActions", &BFDTakeScreenshotAndShare::shareActions);
    s.Action("TakeScreenshot", &BFDTakeScreenshotAndShare::TakeScreenshot);
    s.Action("TakeRectScreenshot", &BFDTakeScreenshotAndShare::TakeRectScreenshot);
    s.Action("TakeSecondCameraScreenShot", &BFDTakeScreenshotAndShare::TakeSecondCameraScreenShot);
}

void BFDTakeScreenshotAndShare::OnCreate() {
    if (toShare.empty()) toShare = MarrowFramework::KeysFile::DefaultShareText;
    // Cleared first so that a second run would not double the list. The keys run from
    // "Share_Screen_1" to "Share_Screen_5", one for each of `kCaptions`.
    messagesScreen.clear();
    for (int index = 1; index <= kCaptions; ++index) {
        messagesScreen.push_back(Localized("Share_Screen_" + std::to_string(index)));
    }
    // Held from creation so that the second-camera routine can turn it back on after
    // `ShareManager` has switched the main camera off.
    mainCamera = Camera::Main();
}

std::string BFDTakeScreenshotAndShare::RandomMessage() const {
    return messagesScreen.empty() ? std::string() : messagesScreen[Chance().Index(messagesScreen.size())];
}

void BFDTakeScreenshotAndShare::Share(const Bitmap& picture, Ref<CanvasGroup> toDisable) {
    // Drawn once and used twice, so the caption that `shareActions` keeps is the one inside the
    // text it sends; calling `Caption()` here would draw anew and could differ.
    const std::string message = RandomMessage();
    if (!shareActions) return SocialShareState::ShareMedia(Caption(message), picture, toDisable, {});
    shareActions->TryShareMedia(message, Caption(message), picture);
    // Swaps the buttons as soon as the share has been requested, without waiting for its result.
    // `toDisable` is not used on this path.
    shareActions->BFDScreenCallBack(picture);
}

void BFDTakeScreenshotAndShare::Prepare() {
    for (const Ref<GameObject>& object : goToHide) {
        if (object) object->SetActive(false);
    }
    for (const Ref<GameObject>& object : goToShow) {
        if (object) object->SetActive(true);
    }
    for (const Ref<CanvasGroup>& group : canvasToHide) {
        if (!group) continue;
        group->alpha = 0;
        group->interactable = false;
    }
}

// Sets fixed states, not remembered ones: an object in `goToHide` ends active and a group ends at
// alpha 1, whatever they were before the shot.
void BFDTakeScreenshotAndShare::Restore() {
    for (const Ref<GameObject>& object : goToHide) {
        if (object) object->SetActive(true);
    }
    for (const Ref<GameObject>& object : goToShow) {
        if (object) object->SetActive(false);
    }
    for (const Ref<CanvasGroup>& group : canvasToHide) {
        if (!group) continue;
        group->alpha = 1;
        group->interactable = true;
    }
}

void BFDTakeScreenshotAndShare::TakeScreenshot() {
    const std::string& name = Owner().Name();
    Log::Info("{}-TakeScreenshot A", name);
    const Ref<ScreenTaker> taker = ScreenTaker::Instance();
    // Checked before `Prepare`: with no taker nothing would call `ImageTaken`, and the interface
    // would stay hidden.
    if (!taker) return Log::Error("{}: there is no ScreenTaker to take the picture", name);
    Log::Info("{}-TakeScreenshot B", name);
    Prepare();
    Log::Info("{}-TakeScreenshot C", name);
    taker->CaptureScreen({this, &BFDTakeScreenshotAndShare::ImageTaken}, TextureFormat::RGB24);
    Log::Info("{}-TakeScreenshot D", name);
    Log::Info("{}-TakeScreenshot E", name);
}

void BFDTakeScreenshotAndShare::TakeRectScreenshot() {
    const Ref<ScreenTaker> taker = ScreenTaker::Instance();
    if (!taker) return Log::Error("{}: there is no ScreenTaker to take the picture", Owner().Name());
    Prepare();
    // An unset area still gets an answer: the taker delivers an empty picture at once, and the
    // routine restores what `Prepare` changed.
    taker->CaptureRect(screeenShotArea, {this, &BFDTakeScreenshotAndShare::ImageTaken}, TextureFormat::RGB24,
                       mainCamera);
}

void BFDTakeScreenshotAndShare::ImageTaken(const Bitmap& screenshot) {
    Log::Info("{}-ImageTaken", Owner().Name());
    StartRoutine(ImageTakenCo(screenshot));
}

// Takes the picture by value because the taker's bitmap is gone before the flash ends; a reference
// would dangle after the first wait. The shot was grabbed before this flash starts, so this flash
// is not in it.
Routine BFDTakeScreenshotAndShare::ImageTakenCo(Bitmap screenshot) {
    const std::string name = Owner().Name();
    Log::Info("{}-ImageTakenCo A", name);
    if (const Ref<FlashEffect> flash = FlashEffect::Instance()) {
        co_await flash->MakeFlashCo();
    } else {
        Log::Warning("{}: there is no flash", name);
    }
    Log::Info("{}-ImageTakenCo B", name);
    // Comes before the empty check, so a failed shot brings the interface back too.
    Restore();
    if (screenshot.IsEmpty()) {
        Log::Warning("{}: the picture is empty, so nothing is shared", name);
        co_return;
    }
    Share(screenshot, toDisableAtEnd);
}

void BFDTakeScreenshotAndShare::TakeSecondCameraScreenShot() {
    Log::Info("{}-TakeSecondCameraScreenShot", Owner().Name());
    if (!screenshotCamera) return Log::Error("{}: there is no second camera", Owner().Name());
    const Screen& screen = Service<Screen>();
    const PixelSize size{screen.Width(), screen.Height()};
    screenshotCamera->Owner().SetActive(true);
    screenshotCamera->SetEnabled(true);
    // The picture's height in pixels, told in world units.
    screenshotCamera->orthographicSize = static_cast<float>(std::abs(size.height)) / kPixelsPerUnit;
    StartRoutine(SecondCameraTakenCo(size));
}

Routine BFDTakeScreenshotAndShare::SecondCameraTakenCo(PixelSize size) {
    const std::string name = Owner().Name();
    Log::Info("{}-SecondCameraTakenCo A", name);
    if (const Ref<FlashEffect> flash = FlashEffect::Instance()) co_await flash->MakeFlashCo();
    // The flash image is already off again here; the wait lets the frame finish before the
    // camera's view is rendered.
    co_await EndOfFrame{};
    Log::Info("{}-SecondCameraTakenCo B", name);
    Bitmap picture;
    // Tested anew after the waits: without the camera the picture stays empty and nothing is
    // shared, yet the main camera below still comes back.
    if (screenshotCamera) {
        // A camera's own target holds the world alone: the screen's overlays are drawn on the screen only.
        View view = screenshotCamera->ViewFor(size.ToVec2());
        view.showsOverlays = false;
        picture = InFormat(Service<SceneRenderer>().Capture(view), TextureFormat::RGB24);
    }
    Log::Info("{}-SecondCameraTakenCo C", name);
    Log::Info("{}-SecondCameraTakenCo D", name);
    if (!picture.IsEmpty()) Share(picture, {});
    Log::Info("{}-SecondCameraTakenCo E", name);
    if (screenshotCamera) screenshotCamera->SetEnabled(false);
    if (mainCamera) mainCamera->SetEnabled(true);
}
