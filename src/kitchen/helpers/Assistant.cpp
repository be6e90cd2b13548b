/*
 * Completes all orders that are up on balloons when the assistant is tapped, then keeps her
 * untappable for a cooldown. OnShown hides her without friendship, or else fetches her parts and
 * places her. A tap starts two routines side by side: one works through the orders and brings her
 * back, the other counts the cooldown and enables her collider again.
 */
#include "kitchen/helpers/Assistant.h"

#include "core/hub/SceneManagers.h"
#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "kitchen/orders/OrdersManager.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/VerifyOrder.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr double kSecondsBeforeReturn = 1;
constexpr std::string_view kWait = "Wait";
constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kExit = "Exit";
constexpr std::string_view kEnter = "Enter";
constexpr std::string_view kEffect = "Effect";

}  // namespace

void Assistant::Describe(Schema<Assistant>& s) {
    s.Field("assistantVariable", &Assistant::assistantVariable).Required();
    s.Field("cooldown", &Assistant::cooldown);
    s.Field("waitBetweenPops", &Assistant::waitBetweenPops);
    s.Field("edgeOffset", &Assistant::edgeOffset);
    s.Field("verifyOrders", &Assistant::verifyOrders).Required();
    s.Field("animKitchen", &Assistant::animKitchen);
    s.Action("SetAfterEntrance", &Assistant::SetAfterEntrance);
}

void Assistant::OnShown() {
    // Tested each time she is shown, so friendship gained in between counts at the next showing.
    if (AssistantFriendship() <= 0) {
        Owner().SetActive(false);
        return;
    }
    anim = GetComponent<Animator>();
    col = GetComponent<Collider>();
    SetAssistantPosition();
}

void Assistant::SetAssistantPosition() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The viewport's left edge at half height. Only its x is used: with the edge at -9 and an
    // offset of 1 she stands at x = -8, at her own height.
    const Vec2 edge = camera->ViewportToWorld({0, 0.5f});
    Owner().SetPosition({edge.x + edgeOffset, Owner().Position().y});
}

void Assistant::SetAfterEntrance() {
    if (!anim) return;
    // The first entrance leads to Idle. Later ones follow a round of orders, so she goes to Wait
    // until SetAfterCooldown sets Idle.
    if (hasAppeared) {
        anim->SetTrigger(kWait);
        return;
    }
    anim->SetTrigger(kIdle);
    hasAppeared = true;
}

void Assistant::OnPointerClick(const PointerEvent& /*event*/) {
    if (col) col->SetEnabled(false);
    const Ref<::OrdersManager> orders = SceneManagers::Get<OrdersManager>();
    if (!orders || orders->CustomerOrders().empty()) return;
    Sounds::Play(Sounds::kYaoo);
    anim->SetTrigger(kExit);
    if (animKitchen) animKitchen->SetTrigger(kEffect);
    StartRoutine(CompleteAllOrders());
    // The cooldown counts from the tap, not from her return, so it should outlast the other
    // routine; if shorter, Idle would be triggered before Enter.
    StartRoutine(SetAfterCooldown());
}

Routine Assistant::CompleteAllOrders() {
    struct Up {
        Ref<VerifyOrder> verifier;
        OrderRef order;
    };
    // The orders are noted down before the first pause, so a balloon that fills up later is not
    // part of this round.
    std::vector<Up> up;
    for (const Ref<VerifyOrder>& verifier : verifyOrders) {
        if (verifier && verifier->Balloon() && verifier->Balloon()->isActive)
            up.push_back({verifier, verifier->Balloon()->BalloonRecipe()});
    }
    for (const Up& each : up) {
        // During the pauses the player may serve a balloon, and it may take the next order: neither is completed.
        const Ref<OrderBalloon> balloon = each.verifier ? each.verifier->Balloon() : nullptr;
        if (balloon && balloon->isActive && balloon->BalloonRecipe() == each.order)
            each.verifier->SetAsCompletedOrder();
        // The pause follows each noted order, even one that is skipped: with three orders at 0.4
        // seconds she re-enters after 1.2 + 1 = 2.2 seconds.
        co_await Seconds{waitBetweenPops};
    }
    co_await Seconds{kSecondsBeforeReturn};
    anim->SetTrigger(kEnter);
}

Routine Assistant::SetAfterCooldown() {
    co_await Seconds{cooldown};
    anim->SetTrigger(kIdle);
    if (col) col->SetEnabled(true);
}

void Assistant::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->ExpectParameters(check, {kWait, kIdle, kExit, kEnter});
    // `kEffect` is looked for here, since it is triggered on the kitchen's animator and not on her
    // own.
    if (animKitchen) animKitchen->ExpectParameters(check, {kEffect});
}
