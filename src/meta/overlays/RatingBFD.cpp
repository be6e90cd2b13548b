/*
 * Plays the celebration of a star in steps driven partly by code and partly by the overlay's clip.
 * `SetBFD` shows the overlay, now or after the popups have closed; the clip then calls
 * `SetCurrentRatingStars`, and later `CloseBFD`. While the stars shine, the shared effects volume
 * is lowered, and `savedLevel` holds the player's own level until it is put back. Whatever ends
 * the sequence must therefore go through `RestoreEffectsLevel`.
 */
#include "meta/overlays/RatingBFD.h"

#include "core/hub/Marrow.h"
#include "economy/rating/RatingManager.h"
#include "economy/rating/RestaurantRating.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"
#include "engine/widgets/Image.h"
#include "meta/overlays/StarShineLevel.h"
#include "restaurant/KNGameManager.h"
#include "ui/audio/Sounds.h"
#include "ui/audio/ToolAudioManager.h"
#include "ui/popups/PopupNavigationController.h"

namespace {

/// Waited once no popup is open, in case the player opens another at once.
constexpr float kQuietSeconds = 1;

}  // namespace

void RatingBFD::Describe(Schema<RatingBFD>& s) {
    s.Field("bfd", &RatingBFD::bfd).Required();
    s.Field("restaurantImg", &RatingBFD::restaurantImg).Required();
    s.Field("mainAnim", &RatingBFD::mainAnim).Required();
    s.Field("starsAnim", &RatingBFD::starsAnim).Required();
    s.Field("shopPopupName", &RatingBFD::shopPopupName);
    s.Field("waitAfterStarsSet", &RatingBFD::waitAfterStarsSet);
    s.Field("waitBetweenStars", &RatingBFD::waitBetweenStars);
    s.Action("SetCurrentRatingStars", &RatingBFD::SetCurrentRatingStars);
    s.Action("CloseBFD", &RatingBFD::CloseBFD);
}

void RatingBFD::OnCreate() {
    if (const Ref<RatingManager> ratings = KNGameManager::Rating()) {
        ratings->OnRatingSet.Add(this, &RatingBFD::SetOnRestaurantReady);
    }
}

void RatingBFD::OnHidden() {
    // The routines end with the object; the player's level must not stay lowered.
    RestoreEffectsLevel();
}

bool RatingBFD::IsShowing() const {
    return bfd->ActiveSelf();
}

void RatingBFD::SetBFD() {
    const Ref<PopupNavigationController> popups = Marrow::PopUp();
    if (popups && popups->IsPopupEnabled(shopPopupName)) {
        // A second star during the wait joins the routine already running, so the overlay opens
        // once for both.
        if (!waitingToOpen.IsRunning()) waitingToOpen = StartRoutine(WaitToOpenBFD());
        return;
    }
    bfd->SetActive(true);
}

// Only the shop starts this wait, but any open popup prolongs it. The quiet second is followed by
// another test: a popup still open at its end starts the whole wait again.
Routine RatingBFD::WaitToOpenBFD() {
    const auto anyOpen = [] {
        const Ref<PopupNavigationController> popups = Marrow::PopUp();
        return popups && popups->IsAnyPopupOpen();
    };
    do {
        while (anyOpen()) co_await NextFrame{};
        co_await Seconds{kQuietSeconds};
    } while (anyOpen());
    bfd->SetActive(true);
}

void RatingBFD::SetOnRestaurantReady() {
    const Ref<RatingManager> ratings = KNGameManager::Rating();
    const Ref<RestaurantRating> data = ratings ? ratings->CurrentRatingData() : Ref<RestaurantRating>();
    // With no rating data or no sprite, the picture already in place stays.
    if (data && data->restaurantSprite) restaurantImg->sprite = data->restaurantSprite;
    for (const Ref<Animator>& star : starsAnim) star->SetTrigger("Reset");
}

void RatingBFD::SetCurrentRatingStars() {
    // Stops a sequence still running, so that two never move the volume at the same time.
    // `savedLevel` is left set on purpose for the new one.
    shining.Stop();
    const Ref<RatingManager> ratings = KNGameManager::Rating();
    shining = StartRoutine(SetStarsAnimInOrder(ratings ? ratings->Rating() : 0));
}

Routine RatingBFD::SetStarsAnimInOrder(int finalStars) {
    const Ref<ToolAudioManager> audio = Marrow::AudioManager();
    // A sequence started again keeps the level that the player had before the first.
    if (!savedLevel && audio) savedLevel = audio->GetVolumeForTrack(ACollectionGroup::SFX);
    const float playerLevel = savedLevel.value_or(0);
    // A rating above the number of star animators is cut to that number, which keeps the index
    // below in range.
    const int stars = std::min<int>(finalStars, static_cast<int>(starsAnim.size()));
    // Lowers the level before the first sound starts. With the player at 0 dB and 3 stars, the
    // steps are about -9.5, -3.5 and 0 dB.
    if (stars > 0) SetEffectsLevel(StarShineLevel(playerLevel, 1, stars));
    for (int star = 0; star < stars; ++star) {
        starsAnim[star]->SetTrigger("Enter");
        Sounds::Play(Sounds::kStarShine);
        SetEffectsLevel(StarShineLevel(playerLevel, star + 1, stars));
        co_await Seconds{waitBetweenStars};
    }
    co_await Seconds{waitAfterStarsSet};
    mainAnim->SetTrigger("Wait");
    // The level goes back before the reward sound, which then plays at the player's own volume.
    RestoreEffectsLevel();
    Sounds::Play(Sounds::kReward);
}

void RatingBFD::SetEffectsLevel(float decibels) const {
    if (const Ref<ToolAudioManager> audio = Marrow::AudioManager()) {
        audio->SetVolumeLevelForTrack(ACollectionGroup::SFX, decibels);
    }
}

void RatingBFD::RestoreEffectsLevel() {
    if (!savedLevel) return;
    // Emptying `savedLevel` as it is read makes further calls do nothing, so closing, hiding and
    // destroying may each call this.
    SetEffectsLevel(*std::exchange(savedLevel, std::nullopt));
}

void RatingBFD::CloseBFD() {
    // The routine must stop before the level is restored, or its next star would change the volume
    // again.
    shining.Stop();
    RestoreEffectsLevel();
    bfd->SetActive(false);
    mainAnim->SetTrigger("Enter");
}

void RatingBFD::CheckContent(ContentCheck& check) {
    if (mainAnim) mainAnim->ExpectParameters(check, {"Enter", "Wait"});
    for (const Ref<Animator>& star : starsAnim) {
        if (star) star->ExpectParameters(check, {"Enter", "Reset"});
    }
}
