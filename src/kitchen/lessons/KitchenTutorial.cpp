/*
 * Walks one index along the list of hands, so that a single hand is shown per step of the lesson.
 * OnStart shows the first hand, ShowTappyHand hides the current one and shows the next, and
 * HideHand hides it without moving the index. The index only grows, and the lesson's place is not
 * saved, only whether it was completed.
 */
#include "kitchen/lessons/KitchenTutorial.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

void KitchenTutorial::Describe(Schema<KitchenTutorial>& s) {
    s.Field("recipes", &KitchenTutorial::recipes).Required();
    s.Field("tappyHands", &KitchenTutorial::tappyHands).Required();
    s.Field("fullBackground", &KitchenTutorial::fullBackground).Required();
    s.Field("hasCompletedTutorial", &KitchenTutorial::hasCompletedTutorial).Required();
    s.Field("canvas", &KitchenTutorial::canvas).Required();
    s.Action("ShowTappyHand", &KitchenTutorial::ShowTappyHand);
    s.Action("HideHand", &KitchenTutorial::HideHand);
}

void KitchenTutorial::OnCreate() {
    canvas->worldCamera = Camera::Main();
}

void KitchenTutorial::OnStart() {
    if (HasCompletedTutorial()) return canvas->Owner().SetActive(false);
    SetHandShown(tappyHandIdx, true);
}

void KitchenTutorial::SetHandShown(int index, bool shown) const {
    // An empty slot in the list still takes up a step: nothing is shown for it, and the index
    // passes over it as usual.
    if (index < 0 || index >= std::ssize(tappyHands) || !tappyHands[index]) return;
    tappyHands[index]->SetActive(shown);
}

void KitchenTutorial::ShowTappyHand() {
    if (tappyHandIdx >= std::ssize(tappyHands)) return;
    SetHandShown(tappyHandIdx, false);
    // The index stops at the list's size. With three hands it runs 0, 1, 2, 3, and at 3 every
    // later call returns at the first check.
    if (++tappyHandIdx >= std::ssize(tappyHands)) return;
    SetHandShown(tappyHandIdx, true);
    fullBackground->SetActive(false);
}

void KitchenTutorial::HideHand() {
    SetHandShown(tappyHandIdx, false);
    // With three hands this holds at index 2 only; earlier hands leave the background as it is.
    if (tappyHandIdx == std::ssize(tappyHands) - 1) fullBackground->SetActive(true);
}

Routine KitchenTutorial::ShowHandRoutine() {
    co_await RealSeconds{kNextHandSeconds};
    ShowTappyHand();
}
