/*
 * Runs the placeholder screens, which share a list of open screens and one saved time scale.
 * Creating a screen adds it to the list and stops game time; destroying the last one lets time run
 * again. The back key closes the front-most screen, one for each press.
 */
#include "device/ads/PlaceholderAd.h"

#include "engine/input/Input.h"
#include "engine/text/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void PlaceholderScreen::Describe(Schema<PlaceholderScreen>& s) {
    s.Action("Close", &PlaceholderScreen::Close);
}

void PlaceholderScreen::TakeBackKey() {
    Input& input = Service<Input>();
    if (open->empty() || !input.KeyDown(Key::Escape)) return;
    input.ConsumeKey(Key::Escape);
    open->back()->Close();
}

void PlaceholderScreen::OnCreate() {
    // Saved only for the first screen: a second would save the 0 set by the first, and game time
    // would never start again.
    if (open->empty()) *gameTimeScale = Time::Scale();
    open->push_back(this);
    Time::SetScale(0);
}

void PlaceholderScreen::OnDestroyed() {
    std::erase_if(*open, [this](const Ref<PlaceholderScreen>& screen) { return !screen || screen.Get() == this; });
    if (open->empty()) Time::SetScale(*gameTimeScale);
}

void PlaceholderScreen::Close() {
    Owner().Destroy();
    // The callback is taken out before it is called, so closing twice does not tell the listener
    // twice.
    std::exchange(onClosed, {})();
}

void PlaceholderVideo::Describe(Schema<PlaceholderVideo>& s) {
    s.Extends<PlaceholderScreen>();
    s.Field("seconds", &PlaceholderVideo::seconds);
    s.Field("countdownKey", &PlaceholderVideo::countdownKey).Names("string");
    s.Field("countdown", &PlaceholderVideo::countdown).Required();
    s.Field("progress", &PlaceholderVideo::progress).Required();
    s.Field("shownWhilePlaying", &PlaceholderVideo::shownWhilePlaying).Required();
    s.Field("shownWhenOver", &PlaceholderVideo::shownWhenOver);
    s.Action("Click", &PlaceholderVideo::Click);
}

void PlaceholderVideo::Play(float elapsedSeconds) {
    playedSeconds = std::min(playedSeconds + elapsedSeconds, seconds);
    progress->fillAmount = playedSeconds / seconds;
    // Rounds up: with 5 seconds in all and 1.2 played, 3.8 are left and 4 is shown, so 0 appears
    // only at the end.
    countdown->SetText(Localized(countdownKey, static_cast<int>(std::ceil(seconds - playedSeconds))));
    if (playedSeconds < seconds) return;
    // Ends the ticking, so that `onWatched` is called only once.
    SetEnabled(false);
    shownWhilePlaying->SetActive(false);
    if (shownWhenOver) shownWhenOver->SetActive(true);
    onWatched();
}

void PlaceholderBanner::Describe(Schema<PlaceholderBanner>& s) {
    s.Field("top", &PlaceholderBanner::top).Required();
    s.Field("bottom", &PlaceholderBanner::bottom).Required();
    s.Action("Click", &PlaceholderBanner::Click);
}

void PlaceholderBanner::Place(BannerPosition position) {
    top->SetActive(position == BannerPosition::TopCenter);
    bottom->SetActive(position == BannerPosition::BottomCenter);
}

void PlaceholderOfferwall::Describe(Schema<PlaceholderOfferwall>& s) {
    s.Extends<PlaceholderScreen>();
    s.Action("CompleteOffer", &PlaceholderOfferwall::CompleteOffer);
}
