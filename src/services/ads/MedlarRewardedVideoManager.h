#pragma once

#include "device/ads/MediationSdk.h"
#include "services/ads/AdsServiceBase.h"

/// Shows rewarded videos: quiets the game for one, and turns the ad service's events into exactly one result.
class MedlarRewardedVideoManager : public AdsServiceBase {
public:
    /// The placement as the service knows it, whether the reward was earned, the name asked for, and any error.
    using OnAdHasEnded = Event<const AdPlacement&, bool, const std::string&, const std::optional<AdError>&>;

    /// Stands for the placement when there was no video to show.
    static constexpr char kAdNotReady[] = "AdNotReady";

    bool AdReady() const;
    /// Does nothing while the last video's result is still to come.
    virtual void ShowRewardedVideo(const std::string& placement);
    virtual void LoadRewardedVideo();
    /// Polls for availability, without end.
    Routine CheckForBramwellAD();

    void OnCreate() override;

    /// Only ever raised with true.
    Event<bool> onAdAvaible;
    OnAdHasEnded onVideoAdHasEnded;

private:
    Routine ShowBramwellVideo();
    void QuietTheGame();
    void RestoreTheGame();
    void End(const AdPlacement& placement, bool completed, const std::optional<AdError>& error = {});

    void AdAvailable();
    void BramwellVideoClosed();
    void BramwellVideoFailedEnd(const AdError& error);
    void AdFinished(const AdPlacement& placement);
    Routine RewardUser(AdPlacement placement);
    Routine EndUnrewarded();

    std::string placementName;
    /// From the request until its result has been told.
    bool adPlaying = false;
    bool videoclosed = false;
    bool rewardEarned = false;
    bool adLastCheckedReady = false;
    /// Set while the game is quieted.
    std::optional<int> frameRateBefore;
    /// Leads to the result.
    RoutineHandle ending;
};
