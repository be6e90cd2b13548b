/*
 * Makes the prepared recipe's dish when the cook station reports that it is finished, and can fly
 * a dish along a curve in fixed steps. The recipe is read without a check, so the stack must have
 * been judged valid before the station finishes.
 */
#include "kitchen/serving/FinishOrder.h"

#include "core/tutorial/FirstRun.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Random.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/recipes/RecipeValidation.h"

namespace {

constexpr double kLongestFlightSeconds = 3;
constexpr float kWidestSwerve = 2;

}  // namespace

void FinishOrder::Describe(Schema<FinishOrder>& s) {
    s.Field("spawn", &FinishOrder::spawn).Required();
    s.Field("spawnOffset", &FinishOrder::spawnOffset);
    s.Field("recipeValidation", &FinishOrder::recipeValidation).Required();
    s.Field("tapsToFinish", &FinishOrder::tapsToFinish).Required();
}

void FinishOrder::OnCreate() {
    ListenWhileShown(tapsToFinish->OnOrderFinished, &FinishOrder::SetFinishedOrder);
}

void FinishOrder::SetFinishedOrder() {
    const auto original = Assets().Require<GameObject>(recipeValidation->PreparedRecipe()->FinishedOrderPath());
    if (!original) return;
    const Ref<GameObject> dish = Instantiate(original, spawn);
    // Raised before the dish is placed, so a position that a listener sets is replaced by the next
    // line.
    OnSetFinishedOrder.Raise(dish);
    dish->SetPosition({0, spawn->Position().y - spawnOffset});
    if (!FirstRun::IsFinished()) FirstRun::CallHideHandEvent();
}

void MoveOrderToBalloon::Describe(Schema<MoveOrderToBalloon>& s) {
    s.Field("speed", &MoveOrderToBalloon::speed);
}

bool MoveOrderToBalloon::IsInFlight(Ref<GameObject> object) {
    const Ref<MoveOrderToBalloon> mover = object ? object->GetComponent<MoveOrderToBalloon>() : nullptr;
    return mover && mover->inFlight;
}

Routine MoveOrderToBalloon::MoveToTargetPos(Vec2 start, Vec2 target, Callback<> OnFinish) {
    inFlight = true;
    const double deadline = Time::Elapsed() + kLongestFlightSeconds;
    const Vec2 control{start.x - Chance().Range(-kWidestSwerve, kWidestSwerve), start.y};
    // With the default speed of 0.065 there are 16 positions, from t = 0 to about 0.975, unless
    // the deadline ends the flight sooner.
    for (float t = 0; t <= 1 && Time::Elapsed() <= deadline; t += speed) {
        // A quadratic curve whose control point lies level with the start and up to 2 to either
        // side. At t = 0.5 the control point weighs one half, so the widest swerve shifts the
        // middle of the path by 1.
        Owner().SetPosition((1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * target);
        co_await FixedStep{};
    }
    // Cleared first, so that the callback already finds the dish landed.
    inFlight = false;
    OnFinish();
}
