/*
 * Takes one rewarded video at a time from its request to a single `onVideoAdHasEnded`.
 * `ShowRewardedVideo` quiets the game and starts a routine that shows the video a few frames
 * later; from there the ad service's events drive the rest. The close and the reward may come in
 * either order, so both leave a flag, and `ending` holds the routine that will give the result.
 * `End` clears `adPlaying`, after which late events of that video lead to no second result.
 */
#include "services/ads/MedlarRewardedVideoManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Screen.h"
#include "services/backend/CorbelManager.h"

namespace {

constexpr double kFirstPollSeconds = 0.1;
constexpr double kPollSeconds = 5;
constexpr double kRewardDelaySeconds = 0.25;
/// How long after the close a reward still counts.
constexpr double kLateRewardSeconds = 1;
constexpr int kFrameRateDuringVideo = 30;

RewardedAds& Videos() {
    return Service<MediationSdk>().Rewarded();
}

}  // namespace

void MedlarRewardedVideoManager::OnCreate() {
    AdsServiceBase::OnCreate();
    ListenWhileShown(Videos().onOpened, [] { Log::Info("RewardedVideoAdOpenedEvent"); });
    ListenWhileShown(Videos().onClosed, &MedlarRewardedVideoManager::BramwellVideoClosed);
    ListenWhileShown(Videos().onRewarded, &MedlarRewardedVideoManager::AdFinished);
    ListenWhileShown(Videos().onShowFailed, &MedlarRewardedVideoManager::BramwellVideoFailedEnd);
    ListenWhileShown(Videos().onAvailable, &MedlarRewardedVideoManager::AdAvailable);
}

bool MedlarRewardedVideoManager::AdReady() const {
    return Videos().IsAvailable();
}

void MedlarRewardedVideoManager::LoadRewardedVideo() {
    Videos().Load();
}

Routine MedlarRewardedVideoManager::CheckForBramwellAD() {
    co_await Seconds{kFirstPollSeconds};
    while (true) {
        // Only a change from not ready to ready is reported: an ad found at 0.1 s raises the
        // event, and the same ad at 5.1 s does not.
        const bool wasReady = std::exchange(adLastCheckedReady, AdReady());
        if (adLastCheckedReady && !wasReady) AdAvailable();
        co_await Seconds{kPollSeconds};
    }
}

void MedlarRewardedVideoManager::AdAvailable() {
    Log::Info("AdAvailable");
    onAdAvaible.Raise(true);
}

void MedlarRewardedVideoManager::ShowRewardedVideo(const std::string& placement) {
    if (adPlaying) return;
    // No video was started, so the flags and the game's settings stay untouched, and the result
    // arrives inside this call.
    if (!AdReady()) return onVideoAdHasEnded.Raise({}, false, kAdNotReady, {});
    placementName = placement;
    adPlaying = true;
    videoclosed = false;
    rewardEarned = false;
    QuietTheGame();
    StartRoutine(ShowBramwellVideo());
}

Routine MedlarRewardedVideoManager::ShowBramwellVideo() {
    // The loading overlay gets drawn, and destroyed objects freed, before the video takes the screen and the memory.
    co_await NextFrame{};
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    Videos().Show(placementName);
}

void MedlarRewardedVideoManager::QuietTheGame() {
    RememberOrientation();
    audioVolume = std::exchange(*AudioListener::volume, 0);
    *AudioListener::pause = true;
    frameRateBefore = Service<Screen>().TargetFrameRate();
    Service<Screen>().SetTargetFrameRate(kFrameRateDuringVideo);
}

void MedlarRewardedVideoManager::RestoreTheGame() {
    // A failure that follows a close finds the game already restored. Restoring twice would
    // overwrite a volume set since then.
    if (!frameRateBefore) return;
    RestoreOrientation();
    *AudioListener::volume = audioVolume;
    *AudioListener::pause = false;
    Service<Screen>().SetTargetFrameRate(*std::exchange(frameRateBefore, {}));
}

void MedlarRewardedVideoManager::BramwellVideoClosed() {
    Log::Info("BramwellVideoClosed");
    if (!adPlaying || std::exchange(videoclosed, true)) return;
    RestoreTheGame();
    // With the reward already in, `RewardUser` is waiting for `videoclosed` and gives the result
    // itself.
    if (!rewardEarned) ending = StartRoutine(EndUnrewarded());
}

void MedlarRewardedVideoManager::BramwellVideoFailedEnd(const AdError& error) {
    Log::Info("BramwellVideoFailedEnd");
    if (!adPlaying) return;
    // A pending routine would otherwise give a second result after the error.
    ending.Stop();
    RestoreTheGame();
    End({}, false, error);
}

void MedlarRewardedVideoManager::AdFinished(const AdPlacement& placement) {
    Log::Info("AdFinished");
    // Lets the next poll report a ready ad again, even if no poll fell into the gap between the
    // two ads.
    adLastCheckedReady = false;
    if (!adPlaying || std::exchange(rewardEarned, true)) return;
    // Cancels `EndUnrewarded` when the reward trails the close. A reward 0.6 s after the close is
    // still in time, and its result follows at about 0.85 s.
    ending.Stop();
    ending = StartRoutine(RewardUser(placement));
}

// The placement is taken by value, as the routine outlives the event that delivered it.
Routine MedlarRewardedVideoManager::RewardUser(AdPlacement placement) {
    co_await Until{[this] { return videoclosed; }};
    co_await RealSeconds{kRewardDelaySeconds};
    End(placement, true);
    CorbelManager::SendEvents("AdRevenue", {{"Micros", placement.rewardAmount}});
}

Routine MedlarRewardedVideoManager::EndUnrewarded() {
    co_await RealSeconds{kLateRewardSeconds};
    End({}, false);
}

void MedlarRewardedVideoManager::End(const AdPlacement& placement, bool completed,
                                     const std::optional<AdError>& error) {
    // A handler may ask for the next video.
    adPlaying = false;
    // The name is moved out before the handlers run, so a handler that asks for the next video can
    // set a new one without it being wiped here.
    onVideoAdHasEnded.Raise(placement, completed, std::exchange(placementName, {}), error);
}
