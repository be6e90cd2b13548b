#pragma once

#include "staff/characters/KNNInteractionController.h"

class Animator;
class BasicObjectMovement;
class CharacterAnimations;
class RestaurantManager;
class SortingGroup;

/// A character who walks in from the street, waits at the counter under a bubble, and answers a press. The employees
/// and the visitors of the floor are made of it.
class SpecialCharacterController : public KNNInteractionController, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Schema<SpecialCharacterController>& s);

    void OnCreate() override;
    /// Untappable until it has come in.
    void OnStart() override;
    /// Hides the dots: the bubble has been answered.
    void OnPointerClick(const PointerEvent& event) override;
    /// The bubble dips while the finger is down.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Comes in from a street spawn playing `animationA`, by the entry point to a little off the wait point, and then
    /// waits with `animationB`.
    void SetIntro(std::string_view animationA, std::string_view animationB, float entryYPos0ffset);
    /// Shows the bubble and its dots, and takes taps.
    void SetEntryWait(std::string_view animationName);

    /// Hides the bubble and its dots, and takes no more taps.
    void HideAlert();
    /// Walks through the entry point out to a street spawn, playing "Client_Walk", then calls `onOut`.
    void WalkOutToStreet(Callback<> onOut);

    bool IsTouched() const { return isTouched; }

    /// The bubble's animator must know "Pressed".
    void CheckContent(ContentCheck& check) override;

protected:
    Ref<CharacterAnimations> Animations() const { return animations; }
    Ref<RestaurantManager> Restaurant() const { return restaurantManager; }
    Ref<GameObject> Alert() const { return alert; }
    Ref<GameObject> AlertDots() const { return alertDots; }

private:
    Routine WalkIn(Vec2 waitAt, std::string animationB);
    Routine WalkOut(Vec2 exit, Callback<> onOut);
    void SetSortingOrder(int order);
    void SetPressed(bool pressed);

    Ref<GameObject> alert;
    Ref<GameObject> alertDots;
    Ref<Animator> anim;
    Ref<SortingGroup> sorting;
    bool isTouched = false;
    Vec2 entryPoint{0, 0};
    Ref<RestaurantManager> restaurantManager;
    Ref<CharacterAnimations> animations;
    Ref<BasicObjectMovement> basicMovement;
};
