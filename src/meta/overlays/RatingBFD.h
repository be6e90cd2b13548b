#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;

/// The celebration of a new star: the restaurant's picture, and its stars shining one after the other while the
/// effects grow louder up to the player's level. It waits while the shop is on top. Only its own clip closes it.
///
/// The component stands on an object that stays active; `bfd`, the overlay, is shown and hidden under it.
class RatingBFD : public Component {
public:
    static void Describe(Schema<RatingBFD>& s);

    void OnCreate() override;
    void OnHidden() override;
    void OnDestroyed() override { RestoreEffectsLevel(); }

    /// Shows the overlay, unless the shop is on top of the popups: then once every popup has been closed a second.
    void SetBFD();
    /// Puts the current restaurant's picture in, and every star out, once its rating is set up.
    void SetOnRestaurantReady();
    /// The overlay's clip starts the stars with this: as many shine as the restaurant has.
    void SetCurrentRatingStars();
    /// The overlay's clip ends with this.
    void CloseBFD();
    bool IsShowing() const;
    bool IsWaitingToOpen() const { return waitingToOpen.IsRunning(); }

    void CheckContent(ContentCheck& check) override;

private:
    Routine WaitToOpenBFD();
    Routine SetStarsAnimInOrder(int finalStars);
    void SetEffectsLevel(float decibels) const;
    /// Puts the effects back at the player's level, if a sequence left them lower.
    void RestoreEffectsLevel();

    Ref<GameObject> bfd;
    Ref<Image> restaurantImg;
    Ref<Animator> mainAnim;
    std::vector<Ref<Animator>> starsAnim;
    std::string shopPopupName = "Menu_Shop(Clone)";
    float waitAfterStarsSet = 2;
    float waitBetweenStars = 0.2f;

    std::optional<float> savedLevel;
    RoutineHandle waitingToOpen;
    RoutineHandle shining;
};
