/*
 * Turns taps on the station into a cooked dish, with a bar, particles and looped sounds that
 * follow along. A click is refused unless the stack makes a recipe; the first accepted one runs
 * StartCooking, and it and the later ones are counted in SetToFinish. The last tap closes the
 * station to clicks and lets the bar fill up, after which CallFinishOrder announces the dish. The
 * station opens again when the kitchen manager raises OnResetPreparation. Meanwhile Tick lets the
 * tap speed decay, and the speed's range picks the effects.
 */
#include "kitchen/cooking/TapsToFinish.h"

#include "core/hub/Marrow.h"
#include "core/tutorial/FirstRun.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Image.h"
#include "kitchen/Gauge.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/CookingParticles.h"
#include "kitchen/lessons/ExtraRecipesTutorial.h"
#include "kitchen/lessons/TutorialRecipeCheck.h"
#include "kitchen/recipes/RecipeValidation.h"
#include "ui/audio/Sounds.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/popups/PopupInfoController.h"

namespace {

constexpr float kMediumSpeed = 3;
constexpr float kFastSpeed = 8;
constexpr double kEffectStepSeconds = 0.2;
constexpr double kBarLingerSeconds = 0.2;

// An `id` of 0 means that the loop has not been started. Stopping a loop by name leaves the id
// alone, so the loop stays silent until ForceResetAudios sets the id back to 0.
void StartLoopOnce(std::uint64_t& id, std::string_view name) {
    const Ref<ToolAudioManager> audio = Marrow::AudioManager();
    if (audio && id == 0) id = audio->PlaySoundWithLoopByName(name, true);
}

void StopAudioByName(std::string_view name) {
    const Ref<ToolAudioManager> audio = Marrow::AudioManager();
    // SetTapsSpeed may ask for this on tick after tick, so a stop is sent only while a source
    // plays that sound.
    if (audio && audio->GetAudioSourceOfAudioPlayingByName(name)) audio->StopCurrentAudioPlaying(name, true);
}

// Each bound belongs to the faster range: 2.9 is Slow, 3 is Medium and 8 is Fast.
TapSpeedRange RangeOf(float speed) {
    if (speed < kMediumSpeed) return TapSpeedRange::Slow;
    return speed < kFastSpeed ? TapSpeedRange::Medium : TapSpeedRange::Fast;
}
constexpr std::string_view kEnter = "Enter";
constexpr std::string_view kExit = "Exit";

}  // namespace

void TapsToFinish::Describe(Schema<TapsToFinish>& s) {
    s.Field("tapsToFinish", &TapsToFinish::tapsToFinish);
    s.Field("waitBeforeFinish", &TapsToFinish::waitBeforeFinish);
    s.Field("decreaseSpeedTime", &TapsToFinish::decreaseSpeedTime);
    s.Field("decreaseSpeedRate", &TapsToFinish::decreaseSpeedRate);
    s.Field("increaseSpeedRate", &TapsToFinish::increaseSpeedRate);
    s.Field("finishBar", &TapsToFinish::finishBar).Required();
    s.Field("cookingFX", &TapsToFinish::cookingFX).Required();
    s.Field("recipeValidation", &TapsToFinish::recipeValidation).Required();
    s.Field("kitchenManager", &TapsToFinish::kitchenManager).Required();
    s.Field("onChop", &TapsToFinish::onChop);
    s.Field("onRefused", &TapsToFinish::onRefused);
    s.Action("DecreaseTapsToFinish", &TapsToFinish::DecreaseTapsToFinish);
}

void TapsToFinish::OnCreate() {
    col = GetComponent<Collider>();
    ListenWhileShown(kitchenManager->OnResetPreparation, &TapsToFinish::ResetAfterDone);
    ListenWhileShown(kitchenManager->OnResetPreparation, &TapsToFinish::ResetValues);
}

void TapsToFinish::OnHidden() {
    ForceResetAudios();
}

void TapsToFinish::ResetValues() {
    taps = 0;
    canFinish = false;
    // Undoes what DecreaseTapsToFinish took off, so a reduction lasts for one dish.
    currentTapsToFinish = tapsToFinish;
    tapSpeed = 0;
    timer = decreaseSpeedTime;
}

void TapsToFinish::ResetAfterDone() {
    orderDone = false;
    col->SetEnabled(true);
    ForceResetAudios();
}

void TapsToFinish::ForceResetAudios() {
    StopAudioByName(Sounds::kCookingLoop);
    StopAudioByName(Sounds::kSpeedUpLoop);
    loopedCookingSFX = 0;
    loopedSpeedSFX = 0;
}

void TapsToFinish::OnPointerClick(const PointerEvent& /*event*/) {
    if (orderDone) return;
    // The recipe is checked only before cooking starts; once `canFinish` is set, further taps
    // count without another look at the stack.
    if (!canFinish && !recipeValidation->RecipeIsValid()) {
        Sounds::Play(Sounds::kPromoteBad);
        return onRefused.Raise();
    }
    if (!canFinish) StartCooking();
    SetToFinish();
}

void TapsToFinish::StartCooking() {
    canFinish = true;
    if (const Ref<ExtraRecipesTutorial> lesson = kitchenManager->ExtraRecipes()) lesson->HideHand();
    OnFirstTap.Raise();
    isFinishing = true;
    // Has to come before SetToFinish, since Show empties the bar and would wipe out the first
    // tap's share.
    finishBar->Show();
    cookingFX->ClearParticles();
    StartRoutine(SetSingleTapFX());
    if (!FirstRun::IsFinished()) PopupInfoController::Toast()->ClearText();
}

// Plays the Medium effects after 0.2 seconds and the Fast ones after 0.4, whatever the real speed
// is. `speedRange` is left alone, so SetTapsSpeed still compares against the last measured range.
Routine TapsToFinish::SetSingleTapFX() {
    co_await Seconds{kEffectStepSeconds};
    ShowSpeed(TapSpeedRange::Medium);
    co_await Seconds{kEffectStepSeconds};
    ShowSpeed(TapSpeedRange::Fast);
}

void TapsToFinish::SetToFinish() {
    cookingFX->SetBasicFinishParticles();
    onChop.Raise();
    tapSpeed += increaseSpeedRate;
    // With 8 taps needed, taps 1 to 7 each add an eighth to the bar, and the eighth goes to the
    // other branch, where the bar fills over `waitBeforeFinish` seconds.
    if (++taps < currentTapsToFinish) {
        finishBar->FillBarWithTaps();
    } else {
        // Clears `canFinish`, which stops the decay in Tick; `orderDone` must then be set, or a
        // click during the final fill could start another dish.
        ResetValues();
        orderDone = true;
        StartRoutine(finishBar->FillBarAndFinishOrder(waitBeforeFinish, {this, &TapsToFinish::CallFinishOrder}));
    }
    StartLoopOnce(loopedCookingSFX, Sounds::kCookingLoop);
}

void TapsToFinish::Tick() {
    // Speed decays only while a dish is cooking. By default it loses 0.5 every half second.
    if (!canFinish) return;
    timer -= Time::Delta();
    if (timer <= 0) {
        timer = decreaseSpeedTime;
        if (tapSpeed > 0) tapSpeed -= decreaseSpeedRate;
    }
    SetTapsSpeed();
}

void TapsToFinish::SetTapsSpeed() {
    if (tapSpeed <= 0) StopAudioByName(Sounds::kCookingLoop);
    // Effects change only when the range does; otherwise the Medium sound would start anew on each
    // tick.
    if (RangeOf(tapSpeed) == speedRange) return;
    speedRange = RangeOf(tapSpeed);
    ShowSpeed(speedRange);
}

void TapsToFinish::ShowSpeed(TapSpeedRange speed) {
    cookingFX->SetFinishSpeedParticles(speed);
    switch (speed) {
        case TapSpeedRange::Slow: return StopAudioByName(Sounds::kCookingLoop);
        case TapSpeedRange::Medium: return Sounds::Play(Sounds::kTwinkB);
        case TapSpeedRange::Fast: return StartLoopOnce(loopedSpeedSFX, Sounds::kSpeedUpLoop);
    }
}

Routine TapsToFinish::WaitToFinishOrder(float waitSeconds) {
    co_await Seconds{waitSeconds};
    CallFinishOrder();
}

// The end of a dish. `isFinishing` is cleared before the event, so listeners already see the
// cooking as over, and the stack empties itself in answer to it. `orderDone` stays set and the
// collider stays off until ResetAfterDone.
void TapsToFinish::CallFinishOrder() {
    cookingFX->ClearParticles();
    col->SetEnabled(false);
    isFinishing = false;
    finishBar->ResetBar();
    OnOrderFinished.Raise();
    ForceResetAudios();
    Sounds::Play(Sounds::kFinish);
    if (kitchenManager->DictatesRecipes() && kitchenManager->RecipeCheck())
        kitchenManager->RecipeCheck()->SetAfterFinished();
}

void TapsToFinishBar::Describe(Schema<TapsToFinishBar>& s) {
    s.Field("fill", &TapsToFinishBar::fill).Required();
    s.Field("mainSpawn", &TapsToFinishBar::mainSpawn).Required();
    s.Field("offsetY", &TapsToFinishBar::offsetY);
    s.Field("tapsToFinish", &TapsToFinishBar::tapsToFinish).Required();
    s.Action("Hide", &TapsToFinishBar::Hide);
}

void TapsToFinishBar::OnCreate() {
    anim = GetComponent<Animator>();
}

void TapsToFinishBar::OnStart() {
    Owner().SetPosition(mainSpawn->Position() + Vec2(0, offsetY));
    Hide();
}

void TapsToFinishBar::Show() {
    // Cancels an exit still pending from the last dish, which would send the bar away just after
    // it came in.
    StopAllRoutines();
    fill->fillAmount = 0;
    Owner().SetActive(true);
    anim->SetTrigger(kEnter);
}

float TapsToFinishBar::GetFillAmmount() const {
    // One tap's share of the bar at the current count: 1/8 at 8 taps, 1/6 once two are taken off.
    // Shares already added keep their size.
    return 1.0f / static_cast<float>(tapsToFinish->CurrentTapsToFinish());
}

void TapsToFinishBar::FillBarWithTaps() {
    fill->fillAmount += GetFillAmmount();
}

Routine TapsToFinishBar::FillBarAndFinishOrder(float duration, Callback<> OnFinish) {
    co_await FillGauge(fill, duration);
    OnFinish();
}

Routine TapsToFinishBar::WaitForReset() {
    // The full bar stays in view for this moment before it leaves.
    co_await Seconds{kBarLingerSeconds};
    anim->SetTrigger(kExit);
}

void TapsToFinishBar::CheckContent(ContentCheck& check) {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->ExpectParameters(check, {kEnter, kExit});
}
