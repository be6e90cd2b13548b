/*
 * Gives the buttons of a test scene one handler for each service to try: ads, audio, popups,
 * notifications, sharing, analytics, particles and saved items. A handler that needs a manager
 * asks `Marrow` for it on each call and does nothing when it is absent. Results mostly go to the
 * log. The popup handlers form a chain: `AskConfirmation` leads to `ShowModalDialog`, then to
 * `ShowModalConfirm`, whose two buttons close everything. The rewarded video button follows the
 * manager's availability event.
 */
#include "qa/scenes/ManagersTest.h"

#include "core/hub/Marrow.h"
#include "economy/catalogue/NStoreObject.h"
#include "economy/inventory/InventoriesRecord.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "promo/codes/RewardResponse.h"
#include "promo/rating/RateMeManager.h"
#include "promo/share/ShareManager.h"
#include "qa/debug/PointerInput.h"
#include "services/ads/ToolAdsManager.h"
#include "services/backend/CorbelManager.h"
#include "services/notifications/NotificationManager.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/particles/ParticleController.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/ModalPopup.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

constexpr std::string_view kLorem =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore "
    "magna aliqua. ";

std::string_view Flag(bool value) {
    return value ? "True" : "False";
}

void SetText(const Ref<Text>& label, std::string_view text) {
    if (label) label->SetText(std::string(text));
}

}  // namespace

void ManagersTest::Describe(Schema<ManagersTest>& s) {
    s.Field("videoAdButton", &ManagersTest::videoAdButton);
    s.Field("videoAdTitle", &ManagersTest::videoAdTitle);
    s.Field("targetSprite", &ManagersTest::targetSprite);
    s.Action("CallRateMePopup", &ManagersTest::CallRateMePopup);
    s.Action("CallNotification", &ManagersTest::CallNotification);
    s.Action("TakeScreenshoot", &ManagersTest::TakeScreenshoot);
    s.Action("TakePortionShoot", &ManagersTest::TakePortionShoot);
    s.Action("TakeSecondCameraShoot", &ManagersTest::TakeSecondCameraShoot);
    s.Action("PlayBGM", &ManagersTest::PlayBGM);
    s.Action("StopAll", &ManagersTest::StopAll);
    s.Action("PlayAdaptiveSoundOne", &ManagersTest::PlayAdaptiveSoundOne);
    s.Action("PlayAdaptiveTwo", &ManagersTest::PlayAdaptiveTwo);
    s.Action("ShowVideoAd", &ManagersTest::ShowVideoAd);
    s.Action("ShowInterstitial", &ManagersTest::ShowInterstitial);
    s.Action("ShowOfferwall", &ManagersTest::ShowOfferwall);
    s.Action("OpenSimpleAlert", &ManagersTest::OpenSimpleAlert);
    s.Action("TestPointers", &ManagersTest::TestPointers);
    s.Action("OpenAlertByName", &ManagersTest::OpenAlertByName);
    s.Action("OpenConfirmAlert", &ManagersTest::OpenConfirmAlert);
    s.Action("OpenGeneralPopup", &ManagersTest::OpenGeneralPopup);
    s.Action("OnPasswordSuccess", &ManagersTest::OnPasswordSuccess);
    s.Action("OnPasswordError", &ManagersTest::OnPasswordError);
    s.Action("LogLoginEvent", &ManagersTest::LogLoginEvent);
    s.Action("TestSpawnParticles", &ManagersTest::TestSpawnParticles);
    s.Action("TestSaveManagerOnItem", &ManagersTest::TestSaveManagerOnItem);
    s.Action("GetCountry", &ManagersTest::GetCountry);
}

std::string ManagersTest::AvailabilityLine() const {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    // The null test comes first, so a scene without ads reads "False" instead of failing.
    return fmt::format("Reward Avaible : {}", Flag(ads && ads->IsAdAvaible()));
}

void ManagersTest::OnStart() {
    if (videoAdButton && videoAdTitle) {
        // The button starts disabled and is enabled only by `OnVideoAdAvaible`. Without an ads
        // manager nothing is subscribed below, and it stays disabled.
        videoAdButton->SetInteractable(false);
        SetText(videoAdTitle, AvailabilityLine());
    }
    // Zero stands in for the other sound's value until that sound has been played.
    adaptiveAudio01 = 0;
    adaptiveAudio02 = 0;
    if (const Ref<ToolAdsManager> ads = Marrow::Ads())
        ListenWhileShown(ads->onVideoAdAvaible, &ManagersTest::OnVideoAdAvaible);
    Log::Info("{} (ManagersTest) Play Music", Owner().Name());
}

void ManagersTest::OnVideoAdAvaible(bool available) {
    if (!videoAdButton) return;
    videoAdButton->SetInteractable(available);
    // The button follows the argument, while the label asks the manager again through
    // `AvailabilityLine`.
    SetText(videoAdTitle, AvailabilityLine());
}

void ManagersTest::CallRateMePopup() {
    if (const Ref<RateMeManager> rateMe = Marrow::RateMe()) rateMe->AskForReviewNow();
}

void ManagersTest::CallNotification() {
    if (const Ref<NotificationManager> notifications = Marrow::Notifications())
        notifications->CreateNotification(30, "Custom Notification 01", "Marrowframework", "daily_notify", "");
}

void ManagersTest::TakeScreenshoot() {
    if (const Ref<ShareManager> share = Marrow::Share()) share->TakeFullScreenshoot();
}

void ManagersTest::TakePortionShoot() {
    if (const Ref<ShareManager> share = Marrow::Share()) share->TakeRectTransformScreenshoot();
}

void ManagersTest::TakeSecondCameraShoot() {
    if (const Ref<ShareManager> share = Marrow::Share()) share->TakeSecondCameraScreenshoot();
}

void ManagersTest::PlayBGM(const std::string& musicName) {
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager()) audio->PlaySoundOneShotByName(musicName, true);
}

void ManagersTest::StopAll() {
    // Only the music is stopped. The values kept in `adaptiveAudio01` and `adaptiveAudio02` stay
    // as they were.
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager()) audio->StopMusic();
}

// The two adaptive handlers pass each other's last result. If this one runs first, it passes 0 and
// stores, say, 7; `PlayAdaptiveTwo` then passes 7 and stores its own result for the next call
// here. The two fields must stay crossed in this way.
void ManagersTest::PlayAdaptiveSoundOne() {
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager())
        adaptiveAudio01 = audio->PlayAdaptiveSound("Adaptive01", adaptiveAudio02);
}

void ManagersTest::PlayAdaptiveTwo() {
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager())
        adaptiveAudio02 = audio->PlayAdaptiveSound("Adaptive02", adaptiveAudio01);
}

void ManagersTest::ShowVideoAd(const std::string& placementName) {
    if (const Ref<ToolAdsManager> ads = Marrow::Ads())
        ads->ShowVideoAd({this, &ManagersTest::OnVideoEnded}, placementName);
}

// The outcome is only logged; the reward is not read and nothing is granted.
void ManagersTest::OnVideoEnded(const PlacementReward&, bool completed) {
    Log::Info("Video Reward: {}", Flag(completed));
}

void ManagersTest::ShowInterstitial() {
    const Ref<ToolAdsManager> ads = Marrow::Ads();
    if (!ads) return;
    // Each stage of the interstitial has its own log line, so the log shows which callbacks ran
    // and in what order. The flag given on closing is ignored.
    ads->LoadInterstitial({this, [] { Log::Info("Interstitial Loaded!"); }},
                          {this, [] { Log::Info("Interstitial Reward!"); }},
                          {this, [](bool) { Log::Info("Interstitial Closed!"); }});
}

void ManagersTest::ShowOfferwall() {
    if (const Ref<ToolAdsManager> ads = Marrow::Ads()) ads->ShowOfferwall();
}

void ManagersTest::OpenSimpleAlert() {
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    if (!popups) return;
    const Ref<ModalPopup> popup = popups->GetPopup<ModalPopup>("LanguageModalPopup");
    if (!popup) return;
    // The callbacks are set before the popup is pushed, so that its opening can already be logged.
    popup->SetOpenCloseCallbacks({this, [] { Log::Info("On Alert Opened"); }},
                                 {this, [] { Log::Info("On Alert Closed"); }});
    // Accepting only takes the popup off the controller again.
    popup->SetOnAccept(popups->PopCallback());
    popups->PushNavigationItem(popup);
}

void ManagersTest::TestPointers(bool status) {
    PointerInput::SetActive(status, false);
}

void ManagersTest::OpenAlertByName(const std::string& name) {
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    if (!popups) return;
    const Ref<ModalPopup> popup = popups->GetPopup<ModalPopup>(name);
    // When no popup is found under `name`, nothing is pushed and nothing is logged.
    if (!popup) return;
    popup->SetOnAccept(popups->PopCallback());
    popups->PushNavigationItem(popup);
}

// Shared by `OpenConfirmAlert` and `GetCountry`, which differ only in title and message. Whatever
// the question, "Yes" opens the modal dialog and "No" logs the answer and goes back.
void ManagersTest::AskConfirmation(const std::string& title, const std::string& message) {
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    if (!popups) return;
    const Ref<ConfirmationPopup> popup = popups->GetPopup<ConfirmationPopup>();
    if (!popup) return;
    SetText(popup->Title(), title);
    SetText(popup->Message(), message);
    SetText(popup->AcceptTitle(), "Yes");
    SetText(popup->CancelTitle(), "No");
    // Accepting does not pop this popup. The dialog is pushed after it, and the `CloseAll` at the
    // end of the chain clears them together.
    popup->SetOnAccept({this, &ManagersTest::ShowModalDialog});
    // The callback keeps its own copy of `popups`, since the local one is gone when the button is
    // pressed, and tests it again at that moment.
    popup->SetOnCancel({this, [popups] {
                            Log::Info("Confirmation Cancel");
                            if (popups) popups->PopNavigationItem();
                        }});
    popups->PushNavigationItem(popup);
}

void ManagersTest::OpenConfirmAlert() {
    AskConfirmation("Anuncio", "¿Quieres ver un anuncio?");
}

void ManagersTest::GetCountry() {
    // The confirmation popup serves as a display here: the country code is its message.
    AskConfirmation("Pais", std::string(StoreContryDetection::GetISOStoreCountry()));
}

void ManagersTest::ShowModalDialog() {
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    if (!popups) return;
    const Ref<ModalPopup> popup = popups->GetPopup<ModalPopup>();
    if (!popup) return;
    popup->SetOpenCloseCallbacks({this, [] { Log::Info("Modal on Open"); }},
                                 {this, [] { Log::Info("Modal on Close"); }});
    // Accepting goes on to the last step of the chain, again without popping this dialog.
    popup->SetOnAccept({this, &ManagersTest::ShowModalConfirm});
    SetText(popup->Title(), "Modal Dialog");
    SetText(popup->Message(), kLorem);
    popups->PushNavigationItem(popup);
}

void ManagersTest::ShowModalConfirm() {
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    if (!popups) return;
    const Ref<ConfirmationPopup> popup = popups->GetPopup<ConfirmationPopup>();
    if (!popup) return;
    // Both buttons are bound to the controller itself, not to this component, and both end the
    // chain by closing every popup in it.
    popup->SetOnAccept({popups.Get(), &PopupNavigationController::CloseAll});
    popup->SetOnCancel({popups.Get(), &PopupNavigationController::CloseAll});
    popups->PushNavigationItem(popup);
    // Empty callbacks replace whatever the popup carried, so from here on it reports neither
    // opening nor closing.
    popup->SetOpenCloseCallbacks({}, {});
    // This is the same popup type that `AskConfirmation` fills. All four texts are written anew,
    // so that no wording from there remains if `GetPopup` hands out the same popup.
    SetText(popup->Title(), "From Resources");
    SetText(popup->Message(), "Item dinamicaly instantiated from resources");
    SetText(popup->AcceptTitle(), "OK");
    SetText(popup->CancelTitle(), "Buuu");
}

void ManagersTest::OpenGeneralPopup(const std::string& popupname) {
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    if (!popups) return;
    const Ref<ModalWithClosePopup> popup = popups->GetPopup<ModalWithClosePopup>(popupname);
    if (!popup) return;
    // Accept and close are separate buttons with the same effect: each takes the popup off the
    // controller.
    popup->SetOnAccept(popups->PopCallback());
    popup->SetonClose(popups->PopCallback());
    popups->PushNavigationItem(popup);
}

void ManagersTest::OnPasswordSuccess(const RewardResponse& res) {
    // A reply without bundles granted nothing: it says so rather than reading past the list.
    if (res.bundles.empty()) return Log::Info("Success : nothing granted, Message : {}", res.reply);
    // The list is known to have an entry here, because an empty one has returned above. With three
    // bundles only the first is logged.
    const RewardResponseData& first = res.bundles.front();
    Log::Info("Success : {}", first.reward_name);
    Log::Info("Quantity : {}", first.quantity);
    Log::Info("Message : {}", first.reply);
}

void ManagersTest::OnPasswordError() {
    Log::Info("Password Error");
}

void ManagersTest::LogLoginEvent() {
    // Analytics must be initialized before the login event is sent; until then the button does
    // nothing.
    if (!CorbelManager::AnalyticsInitialized()) return;
    if (const Ref<CorbelManager> corbel = Marrow::Corbel()) corbel->EventLogin();
}

void ManagersTest::TestSpawnParticles() {
    const Ref<::ParticleController> particles = Marrow::ParticleController();
    // The bunch starts from this object's own position, so moving the object in the scene moves
    // the start of the flight.
    if (!particles) return;
    // The flight starts one unit towards the viewer, which on the flat screen is the same point.
    particles->SpawnBunch({.steps = 10, .position = Owner().Position(), .iSprite = targetSprite, .delay = 0.05f},
                          eParticleTarget::coins);
}

void ManagersTest::TestSaveManagerOnItem() {
    // The item is looked up by inventory type and id and may be absent, so the pointer is tested
    // before use.
    const InventoryItemBase* item = InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, 2);
    if (!item) return Log::Info("There is no item 2 in the Items inventory");
    // The amount is read before and after the change to show that the addition reached the save:
    // with 4 units stored, the log should read 4 and then 5. The added unit is not taken back, so
    // each run raises the amount by one more.
    Log::Info("Last value {}", item->GetUnitsFromSaveManager());
    item->AddPersistent(1);
    Log::Info("New Value {}", item->GetUnitsFromSaveManager());
}
