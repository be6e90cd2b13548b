/*
 * Walks the player through the cooking lesson by moving one index along a row of hands. StartBlock
 * subscribes to the hide report, fetches the dialogue and shows the first hint. A report reaches
 * HideTapHand, which hides the current hand, records its step, advances the index and starts
 * ShowNextHand. That routine shows the next hand, leaves it to the dialogue, or ends the step once
 * the index has passed the last hand.
 */
#include "tutorial/blocks/CookingTutorialBlock.h"

#include "core/tutorial/FirstRun.h"
#include "engine/assets/ContentName.h"
#include "engine/base/Log.h"
#include "engine/flowchart/Flowchart.h"
#include "meta/hud/MainHudController.h"
#include "restaurant/KNGameManager.h"
#include "tutorial/KNTutorialManager.h"
#include "tutorial/blocks/FirstRunSteps.h"
#include "ui/popups/PopupInfoController.h"

namespace {

// The same block runs at the start and again when the index reaches 3, 4 and 5.
const FlowchartBlock kDialogueBlock{FirstRunSteps::kTutorialFlowchart, "InitCooking"};
const ContentName kFirstDishHint{"string", "Gramps_Tutorial_6"};
const ContentName kBoardHint{"string", "Gramps_Tutorial_7"};
const ContentName kServeHint{"string", "Gramps_Tutorial_8_ALT"};
const ContentName kSecondDishHint{"string", "Gramps_Tutorial_9"};

/// The hands that end one dish's lesson: the toast goes, where the others only lose their text.
bool EndsALesson(int hand) {
    return hand == 0 || hand == 5;
}

struct StepOfHand {
    int hand;
    std::string_view event;
    int step;
};

// Hands without an entry, such as 3 and 5, are hidden without recording anything.
constexpr StepOfHand kSteps[] = {
    {0, "6_TapIngredient_1", 6}, {1, "7_TapIngredient_2", 7}, {2, "8_TapIngredient_3", 8},
    {4, "10_DragFood_1", 10},    {8, "11_DragFood_2", 11},    {11, "12_DragFood_3", 12},
};

Ref<PopupInfoController> Toast() {
    const Ref<MainHudController> hud = KNGameManager::MainHud();
    return hud ? hud->InfoPopup() : nullptr;
}

}  // namespace

void CookingTutorialBlock::Describe(Schema<CookingTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
    s.Field("mainHud", &CookingTutorialBlock::mainHud);
    s.Field("hands", &CookingTutorialBlock::hands);
    s.Field("delays", &CookingTutorialBlock::delays);
    s.Action("ShowTapHand", &CookingTutorialBlock::ShowTapHand);
    s.Action("DisableSpriteHand", &CookingTutorialBlock::DisableSpriteHand);
}

void CookingTutorialBlock::StartBlock() {
    ListenWhileRunning(*FirstRun::HideTutorialHand, &CookingTutorialBlock::HideTapHand);
    // The dialogue has to be fetched before Execute, which uses the stored reference and does
    // nothing while it is empty.
    flowchart = FirstRunSteps::DialogueNamed(FirstRunSteps::kTutorialFlowchart);
    Execute(kDialogueBlock);
    StartRoutine(ShowPopupInfo(kFirstDishHint.ToString(), 0));
    if (mainHud) mainHud->SetActive(true);
}

void CookingTutorialBlock::FinishBlock() {
    StopListening();
}

// DisableSpriteHand switches off only the first child, so that child has to be switched on again
// along with the hand.
void CookingTutorialBlock::ShowTapHand() {
    if (const Ref<GameObject> sprite = SpriteHand(index)) sprite->SetActive(true);
    if (const Ref<GameObject> hand = Hand(index)) hand->SetActive(true);
}

// Everything before the increment works on the hand just tapped. A report at index 4, for example,
// clears the toast's text, hides hand 4 and records step 10; the index becomes 5, and ShowNextHand
// runs the dialogue and sets the second dish's hint 0.8 seconds later.
void CookingTutorialBlock::HideTapHand() {
    // A report after the last hand, while the step winds up, has nothing left to point at.
    if (index >= HandCount()) return;
    if (const Ref<PopupInfoController> toast = Toast()) {
        if (EndsALesson(index)) {
            toast->HidePopup();
        } else {
            toast->ClearText();
        }
    }
    if (const Ref<GameObject> hand = Hand(index)) hand->SetActive(false);
    for (const StepOfHand& step : kSteps) {
        if (step.hand == index) FirstRunSteps::RecordStep(step.event, step.step);
    }
    ++index;
    StartRoutine(ShowNextHand());
}

void CookingTutorialBlock::DisableSpriteHand() {
    Log::Info("-- DISABLE SPRITE HAND --");
    if (const Ref<GameObject> sprite = SpriteHand(index)) sprite->SetActive(false);
}

Routine CookingTutorialBlock::ShowNextHand() {
    co_await EndOfFrame{};
    Log::Info("{} - ShowNextHand, index: {}", Owner().Name(), index);
    if (index >= HandCount()) {
        if (const Ref<KNTutorialManager> manager = KNTutorialManager::Instance()) manager->FinishCooking();
        co_return;
    }
    const auto at = static_cast<std::size_t>(index);
    // A delay list shorter than the row of hands gives the rest no wait; with the default list,
    // index 1 waits 0.25 seconds.
    co_await RealSeconds{at < delays.size() ? delays[at] : 0};
    // Indices 3 to 5 only start a hint and the dialogue here; their hands appear when ShowTapHand
    // is called as an action.
    switch (index) {
        case 5:
            StartRoutine(ChangeTextInPopup(kSecondDishHint.ToString(), 0.8f));
            Execute(kDialogueBlock);
            break;
        case 4:
            StartRoutine(ChangeTextInPopup(kServeHint.ToString(), 0.5f));
            Execute(kDialogueBlock);
            break;
        case 3:
            StartRoutine(ShowPopupInfo(kBoardHint.ToString(), 0));
            Execute(kDialogueBlock);
            break;
        default: ShowTapHand();
    }
}

// The key is taken by value so that the routine owns it while it waits, after the caller's
// temporary string is gone.
Routine CookingTutorialBlock::ShowPopupInfo(std::string key, float delay) {
    co_await RealSeconds{delay};
    if (const Ref<PopupInfoController> toast = Toast()) toast->ShowPopup(key);
}

Routine CookingTutorialBlock::ChangeTextInPopup(std::string key, float delay) {
    co_await RealSeconds{delay};
    if (const Ref<PopupInfoController> toast = Toast()) toast->SetText(key);
}

void CookingTutorialBlock::Execute(std::string_view block) const {
    FirstRunSteps::Execute(flowchart, block);
}

Ref<GameObject> CookingTutorialBlock::Hand(int at) const {
    return at >= 0 && at < HandCount() ? hands[static_cast<std::size_t>(at)] : nullptr;
}

Ref<GameObject> CookingTutorialBlock::SpriteHand(int at) const {
    const Ref<GameObject> hand = Hand(at);
    return hand && hand->ChildCount() > 0 ? hand->Child(0) : nullptr;
}
