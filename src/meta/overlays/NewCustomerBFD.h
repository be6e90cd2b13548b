#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class RestaurantManager;
class Sprite;
class Text;

/// The celebration of a customer type met for the first time. It waits while the player is busy in the kitchen or
/// in a scene of the story. Its close step, `ResetBfd`, is called by its content.
///
/// The component stands on an object that stays active; `bfd`, the overlay, is shown and hidden under it.
class NewCustomerBFD : public Component {
public:
    static constexpr float kFlowchartWaitSeconds = 2;
    static constexpr float kKitchenWaitSeconds = 4;
    static constexpr float kDecorationWaitSeconds = 2;

    static void Describe(Schema<NewCustomerBFD>& s);

    void OnCreate() override;
    void OnStart() override { SetRestaurantManager(); }

    /// Shows the customer now, or as soon as the player is free, testing again at the first wait chosen.
    void SetBfd(Ref<Sprite> sprite, std::string nameKey);
    void SetRestaurantManager();
    /// Empties the name and hides the overlay.
    void ResetBfd();
    bool IsShowing() const;

    void CheckContent(ContentCheck& check) override;

private:
    /// How long to wait before showing, or nothing when the player is free now.
    std::optional<float> WaitBeforeShowing() const;
    Routine WaitToShowBFD(Ref<Sprite> sprite, std::string nameKey, float wait);

    Ref<GameObject> bfd;
    Ref<Image> customerImg;
    Ref<Text> customerNameTxt;
    Ref<Animator> anim;
    Ref<RestaurantManager> restaurantManager;
};
