/*
 * Keeps a streak alive for as long as a wheel has time left, and turns the best streak into tips.
 * Each increase starts a short refill of the wheel; when that is over, `Tick` drains it and ends
 * the streak once the time is gone. When the kitchen's orders are done, the result goes to the
 * scene's celebrations, if there are any.
 */
#include "kitchen/serving/OrdersCombo.h"

#include "core/hub/SceneManagers.h"
#include "economy/celebrations/Celebrations.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "kitchen/Gauge.h"
#include "kitchen/recipes/Recipe.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/OrdersInKitchen.h"

namespace {

/// The tips are these shares of the best streak's square.
constexpr float kSureTip = 0.5f;
constexpr float kLeastLuckyTip = 0.1f;
constexpr float kMostLuckyTip = 0.25f;
constexpr std::string_view kEnter = "Enter";
constexpr std::string_view kBounce = "Bounce";
constexpr std::string_view kExit = "Exit";

}  // namespace

void OrdersCombo::Describe(Schema<OrdersCombo>& s) {
    s.Field("text", &OrdersCombo::text).Required();
    s.Field("fill", &OrdersCombo::fill).Required();
    s.Field("fillTime", &OrdersCombo::fillTime);
    s.Field("ballons", &OrdersCombo::ballons);
    s.Field("initialTimer", &OrdersCombo::initialTimer);
    s.Field("TimePerIngredient", &OrdersCombo::TimePerIngredient);
}

void OrdersCombo::OnCreate() {
    anim = GetComponent<Animator>();
    ListenWhileShown(*OrdersInKitchen::OnOrdersDone, &OrdersCombo::SendStreak);
}

void OrdersCombo::Tick() {
    // `isCombo` stays true while a running streak is refilled, so the second test is what holds
    // the timer still until the new time is set.
    if (!isCombo || filling.IsRunning()) return;
    timer -= Time::Delta();
    fill->fillAmount = std::max(timer / currentTimer, 0.0f);
    if (timer < 0) ResetCombo();
}

void OrdersCombo::IncreaseStreak() {
    // The best streak outlives a reset: runs of 4 and then 2 are paid as 4.
    maxStreak = std::max(maxStreak, ++currentStreak);
    // An older fill still under way would go on driving the wheel and set the timer at its own
    // end.
    filling.Stop();
    filling = StartRoutine(FillWheelQuickly(fillTime));
    text->text = std::to_string(currentStreak);
    anim->SetTrigger(currentStreak == 1 ? kEnter : kBounce);
}

void OrdersCombo::ResetCombo() {
    // Stopped so that a fill under way can't set `isCombo` again after the reset.
    filling.Stop();
    currentStreak = 0;
    isCombo = false;
    timer = initialTimer;
    anim->SetTrigger(kExit);
}

Routine OrdersCombo::FillWheelQuickly(float duration) {
    co_await FillGauge(fill, duration);
    isCombo = true;
    // With dishes of 3 and 5 ingredients waiting, the time is `initialTimer` plus five times
    // `TimePerIngredient`.
    timer = initialTimer + TimePerIngredient * static_cast<float>(LargestWaitingDish());
    currentTimer = timer;
}

std::size_t OrdersCombo::LargestWaitingDish() const {
    std::size_t largest = 0;
    const auto weigh = [&](const OrderRef& order) {
        largest = std::max(largest, order->Recipe()->Ingredients().size());
    };
    for (const Ref<OrderBalloon>& balloon : ballons) {
        // An inactive balloon may have no order yet, or one that is merely reserved, so its order
        // isn't read.
        if (balloon->isActive) weigh(balloon->BalloonRecipe());
    }
    // When no balloon shows a dish, the open orders are weighed instead. If there are none either,
    // the result is 0 and `initialTimer` stands alone.
    if (largest == 0) std::ranges::for_each(SceneManagers::Get<OrdersManager>()->CustomerOrders(), weigh);
    return largest;
}

void OrdersCombo::CalculateExtraTips() {
    const auto best = static_cast<float>(maxStreak);
    const float luck = Chance().Range(kLeastLuckyTip * best, kMostLuckyTip * best);
    // A best streak of 10 draws luck between 1 and 2.5, adds 5 and multiplies by 10, for a tip of
    // 60 to 75. A streak of 1 gives at most 0.75, which rounds down to nothing.
    extraTips = static_cast<int>(std::floor((luck + kSureTip * best) * best));
}

void OrdersCombo::SendStreak() {
    CalculateExtraTips();
    // The celebration after the kitchen pays the tips.
    const Ref<Celebrations> celebrations = SceneManagers::Get<Celebrations>();
    if (celebrations) celebrations->HandOverStreak(maxStreak, extraTips);
}

void OrdersCombo::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->ExpectParameters(check, {kEnter, kBounce, kExit});
}
