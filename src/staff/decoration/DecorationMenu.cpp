/*
 * Runs decoration mode in two separate steps. A tap on the button only locks it, asks the
 * tutorials for leave and triggers the HUD transition; the TradingManagerUI::ChangeToEditorView
 * event then flips isDecorationModeOn through Enter or Leave. Both tell the furniture what to show
 * through one toggle event, and adjust the checklist, offerwall and back button to match. Enter
 * also starts the clock and the change counter that Leave reports to analytics, so the two have to
 * alternate.
 */
#include "staff/decoration/DecorationMenu.h"

#include "core/hub/SceneManagers.h"
#include "core/hub/Singleton.h"
#include "core/privacy/CCPA.h"
#include "core/time/NTimeManager.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/StarLesson.h"
#include "core/tutorial/TutorialLead.h"
#include "core/tutorial/TutorialManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "narrative/scenes/NSceneManager.h"
#include "services/analytics/KNAnalytics.h"
#include "staff/decoration/FurnitureItemManager.h"
#include "staff/repair/TutorialR2MainBar.h"
#include "ui/hud/HudFace.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

using Toggle = TradingManagerUI::ToggleableObject;

constexpr std::string_view kTransitionTrigger = "Enter";
constexpr std::string_view kAlert = "Alert";
constexpr int kSushiBarScene = 1;
constexpr int kRamenHouseScene = 2;

// One pair of arguments for CallToggleActivitiesEvent. The table below is indexed by the number
// that a button passes, so its rows must keep the order of DecorationMenu::Category: Walls is 5
// and finds the sixth row, Wall with Pointer. A new category needs its row at the same place in
// both.
struct CategoryView {
    FurnitureType furniture;
    Toggle object;
};

/// What each category button shows, by the number that it passes.
constexpr std::array kCategories{
    CategoryView{FurnitureType::Table, Toggle::All},   CategoryView{FurnitureType::WallDecoration, Toggle::All},
    CategoryView{FurnitureType::Door, Toggle::All},    CategoryView{FurnitureType::FloorDecoration, Toggle::All},
    CategoryView{FurnitureType::Floor, Toggle::All},   CategoryView{FurnitureType::Wall, Toggle::Pointer},
    CategoryView{FurnitureType::MainBar, Toggle::All}, CategoryView{FurnitureType::KelpBelt, Toggle::All},
    CategoryView{FurnitureType::All, Toggle::All},
};

}  // namespace

void DecorationMenu::Describe(Schema<DecorationMenu>& s) {
    s.Field("decorationTutorialButton", &DecorationMenu::decorationTutorialButton);
    s.Field("decorationSelector", &DecorationMenu::decorationSelector);
    s.Field("selection", &DecorationMenu::selection);
    s.Field("animator", &DecorationMenu::animator);
    // Required because the click handler and ResetButton use the button without a null check; the
    // other references are tested before use.
    s.Field("decorationButton", &DecorationMenu::decorationButton).Required();
    s.Field("buttons", &DecorationMenu::buttons);
    s.Action("OnClickDecorationButton", &DecorationMenu::OnClickDecorationButton);
    s.Action("OnSelectDecorationClick", &DecorationMenu::OnSelectDecorationClick);
    s.Action("HideAllDecorationsAndPointers", &DecorationMenu::HideAllDecorationsAndPointers);
    s.Action("SetSelectionIcon", &DecorationMenu::SetSelectionIcon);
}

bool DecorationMenu::IsModeOn() {
    const Ref<DecorationMenu> menu = Current();
    return menu && menu->isDecorationModeOn;
}

Ref<DecorationMenu> DecorationMenu::Current() {
    return FindCached<DecorationMenu, Include::Inactive>();
}

// The first event is what really switches the mode. The second comes from a store cell that places
// an owned variant, and feeds the count sent on leaving.
void DecorationMenu::OnCreate() {
    ListenWhileShown(*TradingManagerUI::ChangeToEditorView, &DecorationMenu::ChangeToEditorView);
    ListenWhileShown(*FurnitureItemManager::OnDecorationChanged, &DecorationMenu::AddToTotalDecorationsChanged);
}

void DecorationMenu::OnShown() {
    if (selection) selection->Owner().SetActive(false);
    if (decorationSelector) decorationSelector->SetActive(false);
    if (decorationTutorialButton && !FirstRun::IsFinished()) decorationTutorialButton->SetActive(true);
    // During the first run the method ends here, so the listed buttons stay as they are; once it
    // is finished they are hidden each time the menu is shown.
    if (!FirstRun::IsFinished()) return;
    for (const Ref<GameObject>& button : buttons) {
        if (button) button->SetActive(false);
    }
}

void DecorationMenu::CheckContent(ContentCheck& check) {
    if (animator) animator->ExpectParameters(check, {kAlert});
}

void DecorationMenu::OnClickDecorationButton() {
    decorationButton->SetInteractable(false);
    // The back key can call this while an earlier lock still runs. Stopping the old timer keeps it
    // from freeing the button early: calls at 0 and 1 second unlock it at 3.2 seconds, not at 2.2.
    // The lock is set before the tutorial check, so a refused tap also holds the button.
    buttonLock.Stop();
    buttonLock = CallAfter(kButtonLockSeconds, &DecorationMenu::ResetButton);
    if (TutorialRefuses()) {
        Log::Info("RETURN");
        return;
    }
    RunAnimation(false);
    if (HudFace* hud = HudFace::Current()) {
        // This starts the transition and leaves isDecorationModeOn alone, so code that reads the
        // flag still sees the old mode until ChangeToEditorView runs.
        hud->CallParameter(kTransitionTrigger);
        hud->CloseMenuIfOpened();
        hud->ShowCurrencyUI();
    }
    if (FirstRun::IsGuiding()) FirstRun::CallHideHandEvent();
    if (decorationTutorialButton && decorationTutorialButton->ActiveSelf()) decorationTutorialButton->SetActive(false);
}

bool DecorationMenu::TutorialRefuses() {
    // Ground one needs both a guiding first run and a finished decoration lesson; while that
    // lesson is still open, the tap must pass or the lesson could not be done.
    if (FirstRun::IsGuiding() && TutorialManager::Finished(TutorialKeys::Decoration)) return true;
    // Restaurant 2 keeps the room as it is from its new chef's dialogue until he has shown his kitchen.
    const Ref<TutorialR2MainBar> barLesson = TutorialR2MainBar::Instance();
    // All conditions must hold together, and a scene without the bar lesson never refuses on this
    // ground.
    return NSceneManager::LastLoadedSceneId() == kRamenHouseScene && TutorialLead::AwaitsR2KitchenTutorial() &&
           barLesson && barLesson->LockDecoration;
}

void DecorationMenu::ResetButton() {
    decorationButton->SetInteractable(true);
}

// The same event serves both directions, so the flag alone decides which way to go; an extra raise
// would undo the switch.
void DecorationMenu::ChangeToEditorView() {
    if (isDecorationModeOn) {
        Leave();
    } else {
        Enter();
    }
}

void DecorationMenu::Enter() {
    // Set before the pieces are toggled, so that whatever reads the flag during that event already
    // sees the new mode.
    isDecorationModeOn = true;
    OnSelectDecorationClick(static_cast<int>(Category::All));
    HudFace* hud = HudFace::Current();
    if (hud) hud->ShowChecklist(false);
    if (FirstRun::IsFinished()) {
        // A missing HUD gives an empty offerwall, which skips the permission check as well.
        if (const Ref<GameObject> offerwall = hud ? hud->OfferwallButton() : nullptr; offerwall && MayShowOfferwall())
            offerwall->SetActive(true);
    }
    // Time and count start afresh for each visit; SendDecoAnalytic measures from here.
    startTime = NTimeManager::CurrentTime();
    totalDecorationsChanged = 0;
    *PopupNavigationController::AllowBackButton = false;
}

// In scene 1 only the age check matters. In scene 2 a running bar lesson also blocks the
// offerwall, and in other scenes it stays hidden.
bool DecorationMenu::MayShowOfferwall() {
    const int scene = NSceneManager::LastLoadedSceneId();
    const Ref<MainBarLesson> barLesson = FindObjectOfType<MainBarLesson>();
    const bool barLessonRuns = barLesson && barLesson->IsTutorialRunning();
    return (scene == kSushiBarScene || (scene == kRamenHouseScene && !barLessonRuns)) && !CCPA::isMinor();
}

void DecorationMenu::Leave() {
    isDecorationModeOn = false;
    // Pointers go first, then the Main objects are asked for; the other way round, the None event
    // would come last and have the final word.
    HideAllDecorationsAndPointers();
    TradingManagerUI::CallToggleActivitiesEvent(FurnitureType::All, Toggle::Main);
    HudFace* hud = HudFace::Current();
    if (hud) {
        hud->ShowWaitingAdButton();
        hud->ShowChecklist(true);
    }
    if (FirstRun::IsFinished()) {
        if (const Ref<GameObject> offerwall = hud ? hud->OfferwallButton() : nullptr) offerwall->SetActive(false);
    }
    // Has to run before the next Enter, which overwrites the start time and the count.
    SendDecoAnalytic();
    *PopupNavigationController::AllowBackButton = FirstRun::IsFinished();
    if (const Ref<StarLesson> starLesson = SceneManagers::Get<StarLesson>()) starLesson->CallZozizisTutorial();
}

// Hides what the previous category showed before showing the new one, so that two categories never
// add up. Numbers outside the table fall back to None: 8 shows everything, while -1 and 9 leave
// all hidden. The parameter hides the image field of the same name.
void DecorationMenu::OnSelectDecorationClick(int selection) {
    HideAllDecorationsAndPointers();
    const bool known = selection >= 0 && selection < static_cast<int>(kCategories.size());
    const CategoryView view =
        known ? kCategories[static_cast<std::size_t>(selection)] : CategoryView{FurnitureType::None, Toggle::None};
    TradingManagerUI::CallToggleActivitiesEvent(view.furniture, view.object);
}

void DecorationMenu::HideAllDecorationsAndPointers() {
    TradingManagerUI::CallToggleActivitiesEvent(FurnitureType::None, Toggle::None);
}

void DecorationMenu::RunAnimation(bool value) {
    // An unchanged value ends here, so the animator is not set again.
    if (value == alertStatus) return;
    // Remembered even in the mode, when the animator is not told.
    alertStatus = value;
    if (!isDecorationModeOn && animator) animator->SetBool(kAlert, value);
}

void DecorationMenu::SendDecoAnalytic() const {
    const std::string timeSpent = (NTimeManager::CurrentTime() - startTime).ToString();
    KNAnalytics::Send("Decoration Mode Exit",
                      {{"Time_Spent", timeSpent}, {"Decorations_Changed", totalDecorationsChanged}});
}
