/*
 * Checks the HUD's badges and toast on the game's own controllers, and the smaller widgets on a
 * template made for the purpose. The fixture registers that template before a test body runs, and
 * AddWidgets puts a copy of it into the open game and steps a frame. The widgets read the player's
 * state as they start, so a test that needs another state sets it first and then makes a new copy.
 */
#include "device/Preferences.h"
#include "economy/currency/CurrencySprites.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/hud/MainHudAlertsController.h"
#include "meta/hud/MainHudController.h"
#include "meta/hud/widgets/WaveTimerUI.h"
#include "play/RestaurantPlay.h"
#include "restaurant/TransitionObject.h"
#include "restaurant/promote/PromoteReminder.h"
#include "ui/particles/KelpParticles.h"
#include "ui/popups/CallAnyPopup.h"
#include "ui/popups/PopupInfoController.h"

namespace {

using AlertType = MainHudAlertsController::AlertType;

// In this template "@Name" points a field at a child and "@" alone at the object itself. Several
// parts begin in the state opposite to the one expected later: the blocker and the feedback are
// inactive, the price's image is disabled. A check that finds them changed therefore proves that
// the component did it. The tests look objects up by these names, so a rename here must be
// followed there.
constexpr std::string_view kWidgets = R"({
  "rect": "fill",
  "components": { "Canvas": {} },
  "children": [
    { "name": "Reminder", "components": { "PromoteReminder": { "tapHand": "@Hand" } },
      "children": [{ "name": "Hand", "active": false }] },
    { "name": "Sign", "rect": [200, 100], "components": {
        "Canvas": { "renderMode": "World" }, "WaveTimerUI": { "timerText": "@Timer", "adText": "@Note" } },
      "children": [{ "name": "Timer", "rect": [100, 40], "components": { "Text": { "text": "Open" } } },
                   { "name": "Note" }] },
    { "name": "ShownInDecor", "components": { "ToggleInDecor": {} } },
    { "name": "HiddenInDecor", "active": false, "components": { "ToggleInDecor": {} } },
    { "name": "Switches", "components": {
        "Button": { "interactable": false }, "Image": {},
        "KN_Option_Blocker": { "button": "@", "blocker": "@Blocker" },
        "RateMEButtonSelector": { "NoThanks": "@NoThanks", "LeaveFeedback": "@Feedback" },
        "ChangeTextIfMinor": { "textToChange": "@Says", "minorText": "Free", "adultText": "Menu_Map" } },
      "children": [{ "name": "Blocker", "active": false }, { "name": "NoThanks" }, { "name": "Feedback", "active": false },
                   { "name": "Says", "rect": [100, 40], "components": { "Text": {} } }] },
    { "name": "Price", "rect": [40, 40], "components": {
        "Image": { "enabled": false },
        "CurrencySprites": { "currencyImage": "@", "coinSprite": "icons/coin", "billsSprite": "icons/cash" } } },
    { "name": "Basic", "components": { "CallBasicPopup": {} } }
  ]
})";

class HudWidgetsPlay : public RestaurantPlay {
protected:
    /// Copies the widgets onto the game's HUD, where they start at the next frame.
    Ref<GameObject> AddWidgets() {
        const Ref<GameObject> widgets = Instantiate(Assets().Require<GameObject>("Test/Widgets"), {});
        game.Step();
        return widgets;
    }

    void SetUp() override { AddAsset("templates/Test/Widgets.json", kWidgets); }

    static MainHudController& Hud() { return *KNGameManager::MainHud(); }
    static PopupInfoController& Toast() { return *Hud().InfoPopup(); }
    // Inactive objects are searched too, so the text can still be read after the toast has hidden.
    static std::string ToastText() { return Toast().GetComponentInChildren<Text>(Include::Inactive)->text; }
    // Asks for the object's own switch, whatever its parents' state, so a note under a hidden sign
    // is judged by itself.
    static bool Active(const Ref<GameObject>& root, std::string_view name) { return root->Find(name)->ActiveSelf(); }
};

TEST_F(HudWidgetsPlay, ABadgeLightsTheMainButtonsAndNoneButItsOwnGoesOut) {
    OpenEmpty();
    MainHudAlertsController& badges = *Hud().Alerts();
    // One row: the alert to switch and to what, whether the main button's badge was lit before,
    // and the two results expected. For the Menu alert both results are the same badge, so only
    // menuAfter is compared.
    struct Case {
        AlertType alert;
        bool value;
        bool menuBefore;
        bool own, menuAfter;
    };
    // A number with no enumerator behind it; the table expects it to light the main button's badge
    // and to report no status of its own.
    const auto unknown = static_cast<AlertType>(42);
    // Lighting something lights Menu as well, but putting it out leaves Menu as it was. The third
    // row shows it: Menu is lit first, Recipe is switched off, and Menu must still be lit. Only
    // the Menu alert itself puts Menu out; even All with false leaves it lit.
    for (const Case c : {Case{AlertType::Recipe, true, false, true, true},
                         {AlertType::Recipe, false, false, false, false},
                         {AlertType::Recipe, false, true, false, true},
                         {AlertType::RightArrow, true, false, true, true},
                         {AlertType::Menu, true, false, true, true},
                         {AlertType::Menu, false, true, false, false},
                         {AlertType::All, true, false, false, true},
                         {AlertType::All, false, true, false, true},
                         {AlertType::None, true, false, false, true},
                         {unknown, true, false, false, true}}) {
        // Starts every row from dark badges, or a badge lit by one row would pass for the result
        // of the next.
        badges.TurnOffAlerts();
        if (c.menuBefore) badges.ToggleAlert(AlertType::Menu, true);
        badges.ToggleAlert(c.alert, c.value);
        const auto label = fmt::format("{} {}", static_cast<int>(c.alert), c.value);
        EXPECT_EQ(badges.GetStatusOf(c.alert), c.alert == AlertType::Menu ? c.menuAfter : c.own) << label;
        EXPECT_EQ(badges.GetStatusOf(AlertType::Menu), c.menuAfter) << label;
        // None of these is switched in the table, so a lit one means that an alert spilled over,
        // for instance from All or from the right arrow to the left.
        for (const AlertType other :
             {AlertType::Outfit, AlertType::Client, AlertType::Ingredient, AlertType::Map, AlertType::LeftArrow}) {
            EXPECT_FALSE(badges.GetStatusOf(other)) << label;
        }
    }
}

TEST_F(HudWidgetsPlay, TheToastKeepsItsFirstMessageAndClosesItselfOnItsOwnTimer) {
    OpenEmpty();
    Toast().ShowFor("Chef_Resting");
    const std::string first = ToastText();
    Toast().ShowFor("InfoNote_TooManyOrders");
    EXPECT_EQ(ToastText(), first);
    game.Wait(PopupInfoController::kShortSeconds + 0.3);
    EXPECT_EQ(ToastText(), "");
    // Hiding and clearing a toast that has closed by itself must not bring its band back.
    Toast().HidePopup();
    Toast().ClearText();
    EXPECT_FALSE(game.Sees("Toast/Band"));

    // The message refused while the first one stood is accepted now, so the closed toast no longer
    // holds on to the old one.
    Toast().ShowFor("InfoNote_TooManyOrders");
    EXPECT_NE(ToastText(), first);
    EXPECT_NE(ToastText(), "");
    game.Wait(0.5);
    EXPECT_TRUE(game.Sees("Toast/Band"));
}

TEST_F(HudWidgetsPlay, TheReminderPointsAtPromotingOnlyAfterItsWaitAndWhileASeatIsFree) {
    OpenEmpty();
    const Ref<GameObject> widgets = AddWidgets();
    PromoteReminder& reminder = *widgets->Find("Reminder")->GetComponent<PromoteReminder>();
    // Longer than the fifteen seconds measured below, so the hand stays away for want of
    // permission and not for want of time.
    game.Wait(20s);
    EXPECT_FALSE(Active(widgets, "Reminder/Hand")) << "it waits until it may count";

    reminder.SetCanShow(true);
    // 14.5 s and then 0.6 s more make 15.1 s, which brackets a wait of fifteen seconds from both
    // sides.
    game.Wait(14.5);
    EXPECT_FALSE(Active(widgets, "Reminder/Hand"));
    game.Wait(0.6);
    EXPECT_TRUE(Active(widgets, "Reminder/Hand"));

    reminder.ResetTimer();
    reminder.ToggleReminder(false);
    game.Wait(14.5);
    EXPECT_FALSE(Active(widgets, "Reminder/Hand")) << "a press starts the wait again";

    // One more second makes 15.5 s since the reset, so the wait is over and only the missing seats
    // can keep the hand away.
    SeatList().ClearPaths();
    game.Wait(1s);
    EXPECT_FALSE(Active(widgets, "Reminder/Hand")) << "with no free seat there is nobody to call";
}

TEST_F(HudWidgetsPlay, SmallWidgetsSetThemselvesUpAndFollowTheDecorationEditor) {
    OpenEmpty();
    Ref<GameObject> raised;
    // The listener goes in before the widgets do, because the sign raises the event while it
    // starts; added later, it would hear nothing.
    WaveTimerUI::OnTimerReady->Add([&](Ref<GameObject> sign, Ref<GameObject>, Ref<Text>) { raised = sign; });
    Ref<GameObject> widgets = AddWidgets();
    EXPECT_EQ(raised, widgets->Find("Sign"));
    EXPECT_TRUE(Active(widgets, "Sign"));
    EXPECT_TRUE(Active(widgets, "Sign/Note"));
    EXPECT_TRUE(game.Sees("WaveTimer/Timer")) << "the shipped sign stands after the tutorial";

    EXPECT_TRUE(Active(widgets, "Switches/Blocker"));
    EXPECT_FALSE(Active(widgets, "Switches/NoThanks"));
    EXPECT_TRUE(Active(widgets, "Switches/Feedback"));
    EXPECT_EQ(widgets->Find("Switches/Says")->GetComponent<Text>()->text, "Map");

    CurrencySprites& price = *widgets->Find("Price")->GetComponent<CurrencySprites>();
    const Image& picture = *widgets->Find("Price")->GetComponent<Image>();
    // Type 0 takes the coin and both 1 and 2 take the bills. The first call also has to switch on
    // the image, which the template leaves disabled.
    for (const auto& [type, sprite] : {std::pair{0, "icons/coin"}, {1, "icons/cash"}, {2, "icons/cash"}}) {
        price.SetSprite(type);
        EXPECT_TRUE(picture.Enabled());
        EXPECT_EQ(picture.sprite->AssetPath(), sprite) << type;
    }
    price.HideCurrencyImage();
    EXPECT_FALSE(picture.Enabled());

    // The first raise enters the editor and the second leaves it: ShownInDecor goes off and comes
    // back, while HiddenInDecor, inactive from the start, stays off both times.
    for (const bool inEditor : {true, false}) {
        TransitionObject::OnDecorToggled->Raise();
        EXPECT_EQ(Active(widgets, "ShownInDecor"), !inEditor);
        EXPECT_FALSE(Active(widgets, "HiddenInDecor"));
    }

    widgets->Find("Basic")->GetComponent<CallBasicPopup>()->ShowBasicPopup();
    game.Wait(1s);
    game.Tap("Panel/Close");
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("Panel/Close"));

    // The tutorial's end and the player's age count when a widget starts, so the old copy goes,
    // both values change, and only then a new copy is made.
    Destroy(widgets);
    game.SetVar("Tutorial:Finished_4070", "False");
    Prefs().SetInt("PlayerAge", 9);
    widgets = AddWidgets();
    EXPECT_FALSE(Active(widgets, "Sign")) << "before the tutorial ends";
    EXPECT_FALSE(Active(widgets, "Sign/Note"));
    EXPECT_EQ(widgets->Find("Sign/Timer")->GetComponent<Text>()->text, "Free");
    EXPECT_EQ(widgets->Find("Switches/Says")->GetComponent<Text>()->text, "Free");
}

TEST_F(HudWidgetsPlay, RepairsShowTheirEffectsAndTheShineFollowsItsRate) {
    OpenEmpty();
    KelpParticles& effects = *KNGameManager::Particles();
    const Ref<GameObject> piece = AddWidgets();
    using Type = KelpParticles::ParticleType;
    // None must make nothing, so the three calls leave two systems.
    for (const Type type : {Type::None, Type::StartRepair, Type::FinishRepair}) effects.ShowParticles(type, piece);
    game.Step();
    std::vector<Ref<ParticleSystem>> made;
    for (const Ref<ParticleSystem>& system : piece->GetComponentsInChildren<ParticleSystem>()) {
        // Counts only systems directly under the piece, so one nested deeper in an effect is not
        // taken for an effect of its own.
        if (system->Owner().Parent() == piece) made.push_back(system);
    }
    ASSERT_EQ(made.size(), 2u);
    for (const Ref<ParticleSystem>& system : made) EXPECT_TRUE(system->IsPlaying());

    // There is no shine yet to set a rate on; the call must neither create one nor fail.
    effects.SetRateShine(3);
    EXPECT_FALSE(effects.Shine());
    effects.PlayShine(true);
    const Ref<ParticleSystem> shine = effects.Shine();
    ASSERT_TRUE(shine);
    EXPECT_EQ(shine->Owner().Position(), Vec2(0, 0));
    const Vec2 rate = shine->rate;
    // The factor applies to the shine's original rate and does not build up: a rate of 10 becomes
    // 20, although 3 was asked for earlier.
    effects.SetRateShine(2);
    EXPECT_EQ(shine->rate, rate * 2.0f);
    game.Wait(1s);
    EXPECT_FALSE(shine->Particles().empty());
    effects.PlayShine(false);
    game.Wait(3s);
    EXPECT_FALSE(shine->IsPlaying());
}

}  // namespace
