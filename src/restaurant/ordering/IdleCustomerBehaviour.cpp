/*
 * Carries a customer's order from the first thought to the exit. StartThinking waits and then
 * calls SetOrder, which enters the customer in the IdleManager's list of those ready;
 * SetWaitForOrder moves it to the list of those ordering and starts the countdown, and SetFood
 * ends that and begins the meal, after which LeaveAfter sends the customer out. The lists and the
 * order count belong to the IdleManager, so a step that adds to them needs its counterpart later.
 * Subclasses change the thinking, showing and taking steps through the virtual methods.
 */
#include "restaurant/ordering/IdleCustomerBehaviour.h"

#include "core/hub/SceneManagers.h"
#include "core/tutorial/FirstRun.h"
#include "core/tutorial/TutorialLead.h"
#include "engine/App.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "kitchen/recipes/Recipe.h"
#include "restaurant/customers/CustomerController.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/movement/CharacterAnimations.h"
#include "restaurant/ordering/IdleManager.h"
#include "restaurant/speed/SpeedCookingButton.h"
#include "services/analytics/KNAnalytics.h"
#include "ui/audio/Sounds.h"

namespace {

constexpr float kQuestionMarkScale = 1.9f;
constexpr float kOrderScale = 2.55f;
constexpr float kEmptyClock = 0.001f;

constexpr float kSignScale = 0.75f;
constexpr Vec2 kSignLift{0, 0.5f};
constexpr double kSignDelaySeconds = 0.45;
constexpr double kSignSeconds = 2;

IdleManager& Serving() {
    return *SceneManagers::Get<IdleManager>();
}

}  // namespace

void IdleCustomerBehaviour::Describe(Schema<IdleCustomerBehaviour>& s) {
    s.Field("questionMark", &IdleCustomerBehaviour::questionMark).Required();
    s.Field("order", &IdleCustomerBehaviour::order).Required();
    s.Field("timer", &IdleCustomerBehaviour::timer).Required();
    s.Field("tapHand", &IdleCustomerBehaviour::tapHand).Required();
    s.Field("timerMask", &IdleCustomerBehaviour::timerMask).Required();
    s.Field("balloonAnim", &IdleCustomerBehaviour::balloonAnim).Required();
    s.Field("maxEatingWaitSeconds", &IdleCustomerBehaviour::maxEatingWaitSeconds);
    s.Field("minEatingWaitSeconds", &IdleCustomerBehaviour::minEatingWaitSeconds);
}

void IdleCustomerBehaviour::CheckContent(ContentCheck& check) {
    if (balloonAnim) balloonAnim->ExpectParameters(check, {"Balloon", "Pressed"});
}

// The balloon's resting place is remembered because SetBalloonAsSign lifts it. Its collider stays
// off until SetOrder has a dish to show.
void IdleCustomerBehaviour::OnCreate() {
    controller = GetComponent<CustomerController>();
    orderRend = order->GetComponent<SpriteRenderer>();
    col = balloonAnim->GetComponent<Collider>();
    balloonDefaultPos = balloonAnim->Owner().LocalPosition();
    col->SetEnabled(false);
}

void IdleCustomerBehaviour::OnStart() {
    ResetBalloon();
    eatingWaitSeconds = Chance().Range(minEatingWaitSeconds, maxEatingWaitSeconds + 1);
}

void IdleCustomerBehaviour::OnPointerDown(const PointerEvent&) {
    if (orderReady && !isTouched && !TutorialLead::AwaitsR2KitchenTutorial()) SetPressed(true);
}

// Release depends on isTouched and not on orderReady, so a balloon whose order vanished under the
// finger still comes back up.
void IdleCustomerBehaviour::OnPointerUp(const PointerEvent&) {
    if (isTouched) SetPressed(false);
}

void IdleCustomerBehaviour::SetPressed(bool pressed) {
    isTouched = pressed;
    balloonAnim->SetBool("Pressed", pressed);
}

// A negative width cancels the customer's mirroring: at scale 2.55 a mirrored customer's picture
// gets (-2.55, 2.55).
void IdleCustomerBehaviour::Orient(GameObject& picture, float scale) const {
    picture.SetLocalScale({Facing::IsMirrored(Owner()) ? -scale : scale, scale});
}

void IdleCustomerBehaviour::StartThinking(float waitSeconds, Ref<Recipe> recipe) {
    SetStartBalloon();
    thinking = StartRoutine(SetThinkingWait(waitSeconds, recipe));
}

void IdleCustomerBehaviour::SetStartBalloon() {
    // Leaving here skips just the question mark and the balloon's opening. StartThinking still
    // starts the wait.
    if (TutorialLead::AwaitsR2KitchenTutorial()) return;
    questionMark->SetActive(true);
    Orient(*questionMark, kQuestionMarkScale);
    balloonAnim->SetBool("Balloon", true);
}

Routine IdleCustomerBehaviour::SetThinkingWait(float waitSeconds, Ref<Recipe> recipe) {
    if (FirstRun::IsFinished()) OfferSpeedCooking();
    co_await Seconds{waitSeconds};
    // SetOrder does not set this flag itself. Without it the balloon ignores a press and
    // ShowTapHand gives no hint.
    orderReady = true;
    SetOrder(recipe);
}

void IdleCustomerBehaviour::OfferSpeedCooking() {
    if (const Ref<SpeedCookingButton> button = SpeedCookingButton::Current()) button->ShowIfPossible();
}

void IdleCustomerBehaviour::SetOrder(Ref<Recipe> recipe) {
    orderRend->sprite = recipe->RecipeSprite();
    Orient(*order, kOrderScale);
    questionMark->SetActive(false);
    order->SetActive(true);
    col->SetEnabled(true);
    // The list feeds the tap hint, which is not wanted while the kitchen is open. Nothing checks
    // for a duplicate here, but Unlist erases every entry of this customer.
    if (!SceneManagers::KitchenIsOpen()) Serving().customersReadyToOrder.emplace_back(this);
}

void IdleCustomerBehaviour::HideOrder() {
    orderReady = false;
    col->SetEnabled(false);
    order->SetActive(false);
    // Only one hint shows at a time, so the next could never come if this one just vanished.
    if (tapHand->ActiveSelf()) Serving().ResetInactivityTimer();
    tapHand->SetActive(false);
    Unlist();
}

void IdleCustomerBehaviour::Unlist() {
    std::erase(Serving().customersReadyToOrder, Ref(this));
}

// Stopping the wait keeps a dish from appearing later, after the order has been withdrawn. A
// countdown already running is not touched.
void IdleCustomerBehaviour::WithdrawOrder() {
    thinking.Stop();
    HideOrder();
}

Ref<GameObject> IdleCustomerBehaviour::ShowTapHand() {
    if (!orderReady) return nullptr;
    tapHand->SetActive(true);
    return tapHand;
}

void IdleCustomerBehaviour::SetAsIdle() {
    controller->SetAsIdleCustomer();
}

void IdleCustomerBehaviour::SetWaitForOrder() {
    HideOrder();
    Orient(*timer, 1);
    timer->SetActive(true);
    // SetFood takes this one off again, so a taken order has to end there for the count to stay
    // right.
    ++Serving().currentOrders;
    Serving().customersOrdering.emplace_back(this);
    Sounds::Play(Sounds::kTickTock);
    Serving().ResetInactivityTimer();
    // The waiting time is read once, now. A later SetOrderWaitSeconds changes just the orders
    // taken after it.
    countdown = StartRoutine(CountDown(Serving().OrderWaitSeconds()));
    KNAnalytics::Send("Idle Client Served");
}

// The cutoff grows from just above 0 to 1: with 5 seconds, it is about 0.5 after 2.5. A duration
// of 0 skips the loop, and with it the division, and serves at once.
Routine IdleCustomerBehaviour::CountDown(float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        timerMask->alphaCutoff = std::lerp(kEmptyClock, 1.0f, elapsed / duration);
        co_await NextFrame{};
    }
    SetFood(false);
}

void IdleCustomerBehaviour::SetFood(bool isSpeedCooking) {
    // A boost can serve before the time is up. If the countdown ran on, it would serve a second
    // time and lower currentOrders twice.
    countdown.Stop();
    StartEating();
    --Serving().currentOrders;
    if (!isSpeedCooking) std::erase(Serving().customersOrdering, Ref(this));
    // A customer with the Slow effect gets no exit from here and goes on eating until other code
    // changes its state.
    if (controller->Effect() != CustomerEffect::Slow) StartRoutine(LeaveAfter(eatingWaitSeconds));
}

// Self-service takes no order, so unlike SetFood this leaves currentOrders and the lists alone.
void IdleCustomerBehaviour::SetFoodSelfServe(float eatingTime) {
    StartEating();
    StartRoutine(LeaveAfter(eatingTime));
}

void IdleCustomerBehaviour::StartEating() {
    timerMask->alphaCutoff = 1;
    controller->SetMainState(CustomerState::Eating, true);
    Sounds::Play(Sounds::kFoodPuff);
}

Routine IdleCustomerBehaviour::LeaveAfter(float waitSeconds) {
    co_await Seconds{waitSeconds};
    controller->SetMainState(CustomerState::Exit, true);
    // The wave is counted down after the meal, not when the food arrives, so it cannot finish here
    // while its last customer is still eating.
    if (SceneManagers::Get<CustomerManager>()->IsWave()) Serving().RemoveFromWaveCustomers();
}

Routine IdleCustomerBehaviour::WaitToBeServed() {
    co_await Seconds{Serving().DelaySelfServe()};
    controller->SendToTakeASeat();
}

// Hides and resets what the balloon shows, but stops no routine: a thinking wait still under way
// would end in SetOrder. WithdrawOrder is what stops that wait.
void IdleCustomerBehaviour::ResetBalloon() {
    HideOrder();
    timer->SetActive(false);
    questionMark->SetActive(false);
    SetPressed(false);
    balloonAnim->SetBool("Balloon", false);
    order->SetLocalScale(Vec2(kOrderScale));
    balloonAnim->Owner().SetLocalPosition(balloonDefaultPos);
}

// The sign borrows the order's picture, smaller and with the balloon lifted, and is gone after
// 0.45 + 2 seconds. The collider and orderReady stay off throughout, so a tap on it does nothing.
// The closing reset restores the scale and position for the next real order.
Routine IdleCustomerBehaviour::SetBalloonAsSign(Ref<Sprite> sprite) {
    ResetBalloon();
    co_await Seconds{kSignDelaySeconds};
    balloonAnim->SetBool("Balloon", true);
    balloonAnim->Owner().SetLocalPosition(balloonDefaultPos + kSignLift);
    orderRend->sprite = sprite;
    order->SetLocalScale(Vec2(kSignScale));
    order->SetActive(true);
    co_await Seconds{kSignSeconds};
    ResetBalloon();
}
