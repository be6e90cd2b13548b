/*
 * Moves an object with the pointer while dragging is allowed and returns it to its first position
 * on release; a second component lays a drop area over a balloon. Other code hears of a drag
 * through two events, raised at its start and its end.
 */
#include "kitchen/serving/DragOrder.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "kitchen/ScreenShape.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/serving/OrdersInKitchen.h"

void DragOrder::Describe(Schema<DragOrder>& s) {
    s.Field("tapsToFinish", &DragOrder::tapsToFinish);
}

void DragOrder::OnCreate() {
    col = GetComponent<Collider>();
    defaultPos = Owner().Position();
    if (!tapsToFinish) return;
    ListenWhileShown(*OrdersInKitchen::OnDisableKitchenFunctionality, &DragOrder::DisableDrag);
    tapsToFinish->OnFirstTap.Add(this, &DragOrder::DisableDrag);
    tapsToFinish->OnOrderFinished.Add(this, &DragOrder::DisableDrag);
}

void DragOrder::OnBeginDrag(const PointerEvent& /*event*/) {
    // Switched off here and on again in `OnEndDrag` whatever `canDrag` says, so a flag that
    // changes in mid-drag can't leave the collider off.
    col->SetEnabled(false);
    if (canDrag) OnDragStarted->Raise();
}

void DragOrder::OnDrag(const PointerEvent& event) {
    if (canDrag) Owner().SetPosition(Camera::Main()->ScreenToWorld(event.position));
}

void DragOrder::OnEndDrag(const PointerEvent& /*event*/) {
    // Goes back before the event, so listeners find the object at its starting place and not where
    // it was let go.
    Owner().SetPosition(defaultPos);
    col->SetEnabled(true);
    if (canDrag) OnDragEnded->Raise();
}

void BalloonDropCollider::Describe(Schema<BalloonDropCollider>& s) {
    s.Field("balloon", &BalloonDropCollider::balloon).Required();
    s.Field("tabletScale", &BalloonDropCollider::tabletScale);
    s.Field("longScale", &BalloonDropCollider::longScale);
}

void BalloonDropCollider::OnStart() {
    // Copied once, so nothing here follows a balloon that moves later.
    Owner().SetPosition(balloon->Position());
    SetColliderScale();
}

void BalloonDropCollider::SetColliderScale() {
    Owner().SetLocalScale(ForScreenShape(tabletScale, Owner().LocalScale(), longScale));
}

void BalloonDropCollider::ToggleCollider(bool toggle) {
    GetComponent<Collider>()->SetEnabled(toggle);
}
