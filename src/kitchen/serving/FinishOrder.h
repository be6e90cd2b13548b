#pragma once

#include "engine/scene/Component.h"

class RecipeValidation;
class TapsToFinish;

/// Makes the dish when the cook station is done.
class FinishOrder : public Component {
public:
    static void Describe(Schema<FinishOrder>& s);

    void OnCreate() override;

    Event<Ref<GameObject>> OnSetFinishedOrder;

private:
    void SetFinishedOrder();

    Ref<GameObject> spawn;
    float spawnOffset = 0.05f;
    Ref<RecipeValidation> recipeValidation;
    Ref<TapsToFinish> tapsToFinish;
};

/// Flies a finished dish to a balloon, along a curve.
class MoveOrderToBalloon : public Component {
public:
    static void Describe(Schema<MoveOrderToBalloon>& s);
    /// False for anything but a dish on its way.
    static bool IsInFlight(Ref<GameObject> object);

    /// Both points are in the world. `OnFinish` is called once, however slowly the steps come.
    Routine MoveToTargetPos(Vec2 start, Vec2 target, Callback<> OnFinish);

private:
    /// The share of the way that a fixed step covers.
    float speed = 0.065f;

    bool inFlight = false;
};
