/*
 * Keeps what is needed between pointer events: the drag callbacks switch canDrag, and a finished
 * dish is held in order until a click or drop leads to EatFood.
 */
#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "save/PersistentVariable.h"

class Animator;
class CookingParticles;
class FinishOrder;
class KitchenManager;
class StackIngredients;
class TapsToFinish;

/// Takes a dish or a stack that is not wanted. Once the taster is a friend, the taster stands here and eats them.
class TrashCan : public Component, public PointerClickHandler, public DropHandler {
public:
    static void Describe(Schema<TrashCan>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

    // A friendship never saved counts as 0, which keeps the taster hidden.
    int TasterFriendship() const { return tasterFriendship.IsSet() ? tasterFriendship.Value() : 0; }

    void CheckContent(ContentCheck& check) override;

private:
    bool ShowsTaster() const { return taster && taster->ActiveSelf(); }
    void SetTasterOpen() { SetTasterReady(true); }
    void SetTasterClose() { SetTasterReady(false); }
    void SetTasterReady(bool ready);
    void GetFinishedOrder(Ref<GameObject> dish) { order = dish; }
    void EatFood();

    Ref<GameObject> taster;
    Ref<GameObject> tasterTrashIcon;
    Ref<GameObject> trashIcon;
    PersistentVariable<int> tasterFriendship;
    Ref<KitchenManager> kitchenManager;
    Ref<StackIngredients> stackIngredients;
    Ref<TapsToFinish> tapsToFinish;
    Ref<FinishOrder> finishOrder;
    Ref<CookingParticles> cookingFX;

    // Set by the finished dish event or replaced by whatever is dropped here, so it need not be a
    // finished dish.
    Ref<GameObject> order;
    Ref<Animator> anim;
    // True only between the taster's opening and closing. OnDrop ignores drops outside that time.
    bool canDrag = false;
};
