#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Button;
class Sprite;
class Text;
struct PlacementReward;
struct RewardResponse;

/// The framework's tools, one button each, for a tester to try them out of the game: the rate-me prompt, a local
/// notification, screenshots, music and the adaptive layers, ads, popups, promo-code replies, the touch overlay, the
/// analytics login, flying coins, an inventory write and the store country. Results go to the log.
class ManagersTest : public Component {
public:
    static void Describe(Schema<ManagersTest>& s);

    void OnStart() override;

    void CallRateMePopup();
    void CallNotification();
    void TakeScreenshoot();
    void TakePortionShoot();
    void TakeSecondCameraShoot();
    void PlayBGM(const std::string& musicName);
    void StopAll();
    /// Each adaptive button replaces the layer that the other one started.
    void PlayAdaptiveSoundOne();
    void PlayAdaptiveTwo();
    void ShowVideoAd(const std::string& placementName);
    void ShowInterstitial();
    void ShowOfferwall();
    void OpenSimpleAlert();
    void TestPointers(bool status);
    void OpenAlertByName(const std::string& name);
    void OpenConfirmAlert();
    void OpenGeneralPopup(const std::string& popupname);
    void OnPasswordSuccess(const RewardResponse& res);
    void OnPasswordError();
    void LogLoginEvent();
    void TestSpawnParticles();
    void TestSaveManagerOnItem();
    void GetCountry();

    std::uint64_t AdaptiveAudio01() const { return adaptiveAudio01; }
    std::uint64_t AdaptiveAudio02() const { return adaptiveAudio02; }

private:
    void OnVideoAdAvaible(bool available);
    void OnVideoEnded(const PlacementReward& reward, bool completed);
    /// Shows the confirmation popup with these texts; accepting opens the modal dialog over it.
    void AskConfirmation(const std::string& title, const std::string& message);
    void ShowModalDialog();
    void ShowModalConfirm();
    std::string AvailabilityLine() const;

    Ref<Button> videoAdButton;
    Ref<Text> videoAdTitle;
    Ref<Sprite> targetSprite;
    std::uint64_t adaptiveAudio01 = 0;
    std::uint64_t adaptiveAudio02 = 0;
};
