/*
 * Puts the kitchen's component types into the registry, grouped by the part of the kitchen that
 * they serve. One call covers them all, and it passes the same registry on to the upgrades' own
 * registration. It also hands over a method that lists the particle effects' paths, which no
 * described field holds whole.
 */
#include "kitchen/RegisterKitchen.h"

#include "engine/assets/Registry.h"
#include "kitchen/KitchenManager.h"
#include "kitchen/cooking/CookingParticles.h"
#include "kitchen/cooking/GameIngredient.h"
#include "kitchen/cooking/Ramen.h"
#include "kitchen/cooking/StackIngredients.h"
#include "kitchen/cooking/TapsToFinish.h"
#include "kitchen/helpers/Assistant.h"
#include "kitchen/helpers/Waitress.h"
#include "kitchen/lessons/ExtraRecipesTutorial.h"
#include "kitchen/lessons/KitchenTutorial.h"
#include "kitchen/lessons/TutorialRecipeCheck.h"
#include "kitchen/serving/DragOrder.h"
#include "kitchen/serving/FinishOrder.h"
#include "kitchen/serving/Order.h"
#include "kitchen/serving/OrderBalloon.h"
#include "kitchen/serving/OrdersCombo.h"
#include "kitchen/serving/OrdersInKitchen.h"
#include "kitchen/serving/TrashCan.h"
#include "kitchen/serving/VerifyOrder.h"
#include "kitchen/upgrades/RegisterUpgrades.h"

void RegisterKitchen(Registry& registry) {
    registry.Add<KitchenManager, GameIngredient, StackIngredients, StackIngredientsRamen, RamenBowl>();
    registry.Add<TapsToFinish, TapsToFinishBar, CookingParticles>();
    registry.Add<FinishOrder, FinishedOrder, UIOrder, MoveOrderToBalloon, DragOrder, BalloonDropCollider, TrashCan>();
    registry.Add<OrdersInKitchen, OrderBalloon, OrdersCounter, VerifyOrder, OrdersCombo>();
    registry.Add<Waitress, Assistant>();
    registry.Add<KitchenTutorial, ExtraRecipesTutorial, TutorialRecipeCheck>();
    // CookingParticles joins a prefix and fixed names into paths when it runs, so its fields alone
    // don't tell which assets it needs. EffectPaths gives the full list.
    registry.AddReference<CookingParticles>("asset", &CookingParticles::EffectPaths);
    RegisterUpgrades(registry);
}
