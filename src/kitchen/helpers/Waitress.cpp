/*
 * Brings the waitress to a balloon on cooldown and lets a tap on her refill all of them. Balloon
 * events start ShowWaitress and HideWaitress, whose waits are guarded by `isShowing` and
 * `isHiding`, while `shown` tells whether a tap counts. A tap starts her cooldown, during which
 * both balloon handlers do nothing, and BringAllOrders does the refilling.
 */
#include "kitchen/helpers/Waitress.h"

#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr double kShowSeconds = 0.5;
constexpr double kHideSeconds = 1;
constexpr std::string_view kEnter = "Enter";
constexpr std::string_view kExit = "Exit";
constexpr std::string_view kOrder = "Order";

}  // namespace

void Waitress::Describe(Schema<Waitress>& s) {
    s.Field("waitressVariable", &Waitress::waitressVariable).Required();
    s.Field("cooldownTime", &Waitress::cooldownTime);
    s.Field("ordersInKitchen", &Waitress::ordersInKitchen).Required();
    s.Action("BringAllOrders", &Waitress::BringAllOrders);
}

void Waitress::OnCreate() {
    if (WaitressFriendship() <= 0) {
        Owner().SetActive(false);
        return;
    }
    anim = GetComponent<Animator>();
    col = GetComponent<Collider>();
    // Off until ShowWaitress has brought her in.
    if (col) col->SetEnabled(false);
    ListenWhileShown(*OrderBalloon::OnOrderCreated, &Waitress::UpdateWaitressOnBalloonShown);
    ListenWhileShown(*OrderBalloon::OnBalloonOnCooldown, &Waitress::UpdateWaitressOnBalloonHidden);
}

bool Waitress::AnyBalloonOnCooldown() const {
    return !ordersInKitchen->BalloonsOnCooldown().empty();
}

void Waitress::UpdateWaitressOnBalloonHidden() {
    // Several balloons may empty at nearly the same time; only the first starts a show.
    if (isCooldown || isShowing || shown) return;
    StartRoutine(ShowWaitress());
}

Routine Waitress::ShowWaitress() {
    isShowing = true;
    co_await Seconds{kShowSeconds};
    isShowing = false;
    // The balloons may have been refilled during the half second, and `front` below needs a list
    // that is not empty.
    if (!AnyBalloonOnCooldown()) co_return;
    shown = true;
    if (col) col->SetEnabled(true);
    anim->SetTrigger(kEnter);
    currentBallon = ordersInKitchen->BalloonsOnCooldown().front();
    // She takes the balloon's x and keeps her own height.
    Owner().SetPosition({currentBallon->Owner().Position().x, Owner().Position().y});
}

void Waitress::UpdateWaitressOnBalloonShown(Ref<OrderBalloon> balloon) {
    if (isCooldown) return;
    if (!AnyBalloonOnCooldown()) {
        // With no balloon left to refill she leaves. If others remain, she moves only when the
        // filled balloon is the one she stands under.
        if (!isHiding) StartRoutine(HideWaitress());
    } else if (balloon == currentBallon) {
        AdjustWaitress();
    }
}

void Waitress::AdjustWaitress() {
    if (!isHiding) StartRoutine(HideWaitress());
    if (!isShowing) StartRoutine(ShowWaitress());
}

Routine Waitress::HideWaitress() {
    isHiding = true;
    // `shown` and the collider change before the wait, so a show that completes during this second
    // is not undone at its end.
    shown = false;
    if (col) col->SetEnabled(false);
    anim->SetTrigger(kExit);
    co_await Seconds{kHideSeconds};
    isHiding = false;
}

void Waitress::OnPointerClick(const PointerEvent& /*event*/) {
    if (!shown) return;
    shown = false;
    isCooldown = true;
    if (col) col->SetEnabled(false);
    StartRoutine(SetAfterCooldown());
    // An exit still set from an earlier hide must not cut in on the order clip.
    anim->ResetTrigger(kExit);
    anim->SetTrigger(kOrder);
    Sounds::Play(Sounds::kHaiHai);
}

Routine Waitress::SetAfterCooldown() {
    co_await Seconds{cooldownTime};
    // Must be cleared first, or the handler called next would return at once.
    isCooldown = false;
    if (AnyBalloonOnCooldown()) UpdateWaitressOnBalloonHidden();
}

void Waitress::BringAllOrders() {
    if (!AnyBalloonOnCooldown()) return;
    // The loop walks a list of its own, as refilling may change which balloons are on cooldown.
    const std::vector<Ref<OrderBalloon>> waiting = ordersInKitchen->BalloonsOnCooldown();
    for (const Ref<OrderBalloon>& balloon : waiting) {
        if (!balloon || !balloon->BalloonRecipe()) continue;
        // Its own refill must not come a second time.
        balloon->StopAllRoutines();
        // The balloon gets the recipe it already holds. Its check is started after
        // StopAllRoutines, which would otherwise cancel it.
        balloon->CreateBalloonOrder(balloon->BalloonRecipe()->Recipe());
        balloon->StartRoutine(balloon->CheckIfEnteredCorrectly());
    }
}

void Waitress::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->ExpectParameters(check, {kEnter, kExit, kOrder});
}
