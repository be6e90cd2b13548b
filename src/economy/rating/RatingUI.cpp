/*
 * Draws the rating manager's stars and points, either at once or as an animation. `SetInitialUI`
 * redraws everything from the saved state when the counter starts, is shown, or hears
 * `OnRatingSet`. After a gain, the manager calls `UpdateStars` if a star was earned, then starts
 * the count and the fill. These are two independent routines, each with a handle, so that a new
 * one replaces the old instead of competing for the same widget.
 */
#include "economy/rating/RatingUI.h"

#include "core/hub/Marrow.h"
#include "core/hub/SceneManagers.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RestaurantRating.h"
#include "engine/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/particles/ParticleController.h"

namespace {

constexpr std::size_t kStarParticle = 2;
constexpr float kPauseBeforeCountSeconds = 0.75f;

}  // namespace

void RatingUI::Describe(Schema<RatingUI>& s) {
    s.Field("pointsTxt", &RatingUI::pointsTxt).Required();
    s.Field("progressBar", &RatingUI::progressBar).Required();
    s.Field("stars", &RatingUI::stars).Required();
}

void RatingUI::OnCreate() {
    ratingManager = SceneManagers::Get<RatingManager>();
    if (ratingManager) ListenWhileAlive(ratingManager->OnRatingSet, &RatingUI::SetInitialUI);
}

void RatingUI::OnShown() {
    // Nothing is drawn until the tiers are known.
    if (ratingManager && ratingManager->CurrentRatingData()) SetInitialUI();
}

void RatingUI::OnStart() {
    if (!ratingManager) return;
    // The manager may not have run its own setup yet, so the counter asks for the search itself.
    if (!ratingManager->CurrentRatingData()) ratingManager->GetCurrentRatingData();
    SetInitialUI();
}

void RatingUI::SetInitialUI() {
    const Ref<RestaurantRating> tiers = ratingManager->CurrentRatingData();
    if (!tiers) return;
    const int rating = ratingManager->Rating();
    // Switched on again because an earlier drawing at five stars may have hidden it.
    pointsTxt->Owner().SetActive(true);
    for (std::size_t j = 0; j < stars.size(); ++j) {
        stars[j]->SetActive(true);
        // With three stars, the unearned look stays on for indexes 3 and 4.
        stars[j]->Child(0)->SetActive(static_cast<int>(j) >= rating);
    }
    if (rating >= RestaurantRating::kMaxStars) {
        progressBar->fillAmount = 1;
        pointsTxt->Owner().SetActive(false);
        return;
    }
    const int points = ratingManager->CurrentPoints();
    const int need = tiers->PointsNeeded(rating);
    ShowPoints(points, need);
    progressBar->fillAmount = points > 0 && need > 0 ? std::min(1.0f, static_cast<float>(points) / need) : 0;
}

void RatingUI::UpdateStars() {
    const int rating = ratingManager->Rating();
    for (std::size_t j = 0; j < stars.size() && static_cast<int>(j) < rating; ++j) stars[j]->Child(0)->SetActive(false);
    // Routines begun for the old tier would go on writing over the new text and bar.
    counting.Stop();
    filling.Stop();
    ResetProgressBar();
    if (rating >= RestaurantRating::kMaxStars) {
        progressBar->fillAmount = 1;
        pointsTxt->Owner().SetActive(false);
        return;
    }
    ShowPoints(0, ratingManager->CurrentRatingData()->PointsNeeded(rating));
}

void RatingUI::ResetProgressBar() {
    filling.Stop();
    progressBar->fillAmount = 0;
}

void RatingUI::ShowPoints(int points, int need) {
    pointsTxt->text = fmt::format("{}/{}", points, need);
}

void RatingUI::StartUpdateRatingPoints(int beforeValue, int newValue) {
    counting.Stop();
    counting = StartRoutine(UpdateRatingPoints(beforeValue, newValue));
}

void RatingUI::StartFillBar(float finalFill, float duration) {
    filling.Stop();
    filling = StartRoutine(FillBar(finalFill, duration));
}

Routine RatingUI::UpdateRatingPoints(int beforeValue, int newValue) {
    const Ref<RestaurantRating> tiers = ratingManager->CurrentRatingData();
    // Read once, before the pause, so the whole count is shown against the same need.
    const int maximum = tiers ? tiers->PointsNeeded(ratingManager->Rating()) : 0;
    if (newValue - beforeValue > 1) co_await Seconds{kPauseBeforeCountSeconds};
    float elapsed = 0;
    while (elapsed < kCountSeconds) {
        const float share = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
        // The cast drops fractions: from 10 to 14, the half-way frame shows 12. The loop can end
        // short of the target, so the exact value is written after it.
        ShowPoints(beforeValue + static_cast<int>(share * static_cast<float>(newValue - beforeValue)), maximum);
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    ShowPoints(newValue, maximum);
}

Routine RatingUI::FillBar(float finalFill, float duration) {
    // Starting from the present fill avoids a jump when an earlier animation was cut short. A
    // duration of 0 skips the loop, and with it the division, and sets the final value directly.
    const float start = progressBar->fillAmount;
    float elapsed = 0;
    while (elapsed < duration) {
        progressBar->fillAmount = start + (finalFill - start) * elapsed / duration;
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    progressBar->fillAmount = finalFill;
}

void RatingUI::SpawnParticlesFromButton(Ref<GameObject> btn, int particlesAmount) {
    const Ref<ParticleController> particles = Marrow::ParticleController();
    if (!particles || !btn) return;
    particles->TrySpawnBunchOnLayer({.steps = particlesAmount,
                                     .position = btn->Position(),
                                     .iSprite = particles->ParticleSprites.at(kStarParticle)},
                                    eParticleTarget::gems, true, "UI");
}
