#pragma once

#include "ui/popups/ModalPopup.h"

class ExamplePassData;
class ExamplePassPopup;
class Image;
class Sprite;

/// One level of the pass popup, which a tap claims.
class ExamplePassRewardTier : public Component {
public:
    static void Describe(Schema<ExamplePassRewardTier>& s);

    void Setup(int index, Ref<ExamplePassPopup> owner);
    void BaseRewardClicked();

private:
    void ShowState();

    Ref<Image> rewardImage;
    Ref<Text> levelLabel;
    Ref<Text> rewardAmountLabel;
    Ref<GameObject> rewardReady;
    Ref<GameObject> rewardClaimed;
    Ref<Sprite> coinSprite;
    Ref<Sprite> gemSprite;
    int rewardIndex = 0;
    Ref<ExamplePassPopup> popup;
};

/// Shows a pass: the time left, the progress, and a tier for each level.
class ExamplePassPopup : public ModalWithClosePopup {
public:
    static void Describe(Schema<ExamplePassPopup>& s);

    void Setup(Ref<ExamplePassData> passData);
    void LoadRewards();

    Ref<ExamplePassData> PassData;

private:
    Ref<GameObject> rewardsContainer;
    Ref<Image> currentLevelProgress;
    Ref<Image> totalPassProgress;
    Ref<Text> passTitleLabel;
    Ref<Text> passDurationLabel;
    Ref<Text> nextLevelLabel;
    Ref<ExamplePassRewardTier> rewardTierTemplate;
    /// The last level has a place of its own in the layout.
    Ref<ExamplePassRewardTier> finalRewardTier;
    std::vector<Ref<ExamplePassRewardTier>> spawnedRewards;
};

/// The buttons of the scene "Pass", which stand in for a feature that would feed and open a pass.
class ExamplePassButtons : public Component {
public:
    static void Describe(Schema<ExamplePassButtons>& s);

    void Earn(int experience);
    void OpenPass();

private:
    Ref<ExamplePassData> pass;
};
