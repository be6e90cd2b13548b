#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class Animator;
class CanvasGroup;
class Text;

/// The celebration after each visit to the kitchen: a cheer and, for a good enough streak, the best combo of the
/// visit, whose clip pays its tips. It closes itself on a timer, and may be followed by an interstitial.
///
/// The component stands on an object that stays active; `bfd`, the overlay, is shown and hidden under it.
class WaveEndBFD : public Component {
public:
    static constexpr float kLengthSeconds = 4;
    static constexpr float kLengthWithComboSeconds = 4.5f;
    /// The least time between two interstitials after a kitchen visit, in scaled seconds.
    static constexpr double kInterstitialSpacingSeconds = 300;
    static constexpr int kBonusCoinIcons = 10;

    static void Describe(Schema<WaveEndBFD>& s);

    void OnCreate() override;
    void OnHidden() override;

    int Coins() const { return coins.Value(); }
    void SetCoins(int value) { coins.SetValue(value); }
    int Combo() const { return combo; }
    int CoinsToAdd() const { return coinsToAdd; }
    bool IsPlaying() const;

    /// The kitchen hands over its best streak and the tips that it earned, for the next showing.
    void SetMaxStreakCounter(int maxStreak, int extraTips);
    /// Plays the overlay, once the first run's tutorial is over. A streak is shown, and paid, only once.
    void SetBFD();
    /// The combo clip pays the tips with this, as coins flying from the combo's circle.
    void SetBonusCoins();

    void CheckContent(ContentCheck& check) override;

private:
    void ConsiderInterstitial();
    void OnInterstitialClosed(bool completed);
    Routine FinishBFD(float length);
    void HideOverlay();

    Ref<GameObject> bfd;
    Ref<CanvasGroup> bg;
    Ref<GameObject> comboCircle;
    Ref<Text> counterText;
    int comboNeededForBFD = 2;
    PersistentVariable<int> coins;

    int combo = 0;
    int coinsToAdd = 0;
    Ref<Animator> anim;
    RoutineHandle finishing;
};
