#pragma once

// What the stand-ins of the ad services show. Their templates are in Device/.

#include "device/ads/AdTypes.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// An ad that takes the whole screen. As on a phone, game time stands still behind it, and the back key closes it.
class PlaceholderScreen : public Component {
public:
    static void Describe(Schema<PlaceholderScreen>& s);
    /// Runs before the game sees the frame's keys.
    static void TakeBackKey();

    void OnCreate() override;
    void OnDestroyed() override;
    void Close();

    Callback<> onClosed;

private:
    /// Front-most last.
    static inline PerApp<std::vector<Ref<PlaceholderScreen>>> open;
    static inline PerApp<float> gameTimeScale;
};

/// A short film with a countdown. It can be closed at any time, and stays on its last picture until it is.
class PlaceholderVideo final : public PlaceholderScreen {
public:
    static void Describe(Schema<PlaceholderVideo>& s);

    void OnStart() override { Play(0); }
    void Tick() override { Play(Time::UnscaledDelta()); }
    void Click() const { onClicked(); }

    /// When the countdown ends.
    Callback<> onWatched;
    Callback<> onClicked;

private:
    void Play(float elapsedSeconds);

    float seconds = 5;
    /// Takes the seconds that are left.
    std::string countdownKey;
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<GameObject> shownWhilePlaying;
    Ref<GameObject> shownWhenOver;

    float playedSeconds = 0;
};

class PlaceholderBanner final : public Component {
public:
    static void Describe(Schema<PlaceholderBanner>& s);

    void Place(BannerPosition position);
    void Click() const { onClicked(); }

    Callback<> onClicked;

private:
    Ref<GameObject> top;
    Ref<GameObject> bottom;
};

/// A wall with a single offer, which one tap completes.
class PlaceholderOfferwall final : public PlaceholderScreen {
public:
    static void Describe(Schema<PlaceholderOfferwall>& s);

    void CompleteOffer(int amount) const { onOfferCompleted(amount); }

    Callback<int> onOfferCompleted;
};
