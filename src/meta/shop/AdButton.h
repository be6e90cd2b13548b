#pragma once

#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"
#include "services/ads/PlacementReward.h"

class Button;
class LocalizedText;

/// The HUD's "AD" button: a rewarded video brings an extra wave, as many guests as there are free clean seats.
/// `KNGameManager::MainHud()->AdButton()`.
class AdButton : public Component {
public:
    using AdButtonHandler = Event<>;
    static constexpr std::string_view kPlacement = "waveAd";

    static void Describe(Schema<AdButton>& s);

    void OnCreate() override;
    void OnStart() override;

    /// Shows the button when at least a quarter of the seats are free and clean. It never hides it.
    void ShowIfPossible();
    void TapAdButton();
    void WatchAd(const PlacementReward& reward, bool completed);
    void Hide() { Owner().SetActive(false); }

    /// The session manager clears it at every new session.
    bool AdWatched() const { return adWatched.Value(); }
    void SetAdWatched(bool watched) { adWatched.SetValue(watched); }

    /// Raised after a completed video has brought its wave.
    AdButtonHandler OnAdComplete;

private:
    Ref<Button> btn;
    /// The caption goes by its key, which the first run's free wave changes for a while.
    Ref<LocalizedText> btnText;
    PersistentVariable<bool> adWatched;
};
