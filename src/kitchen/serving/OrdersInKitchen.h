#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class KitchenManager;
class OrderBalloon;
class OrdersCounter;
class Text;

/// Runs the row of order balloons through one visit, and says when the visit is over.
class OrdersInKitchen : public Component {
public:
    using OrdersHandler = Event<>;

    static void Describe(Schema<OrdersInKitchen>& s);
    /// Every balloon is done. Raised once in a visit.
    static inline PerApp<OrdersHandler> OnOrdersDone;
    /// Every balloon is about to be done, so nothing more is to be prepared.
    static inline PerApp<OrdersHandler> OnDisableKitchenFunctionality;

    void OnCreate() override;
    void OnStart() override;

    Ref<KitchenManager> Kitchen() const { return kitchenManager; }
    int TotalOrders() const { return totalOrders; }
    /// Those in play.
    int TotalBalloons() const { return totalBalloons; }
    const std::vector<Ref<OrderBalloon>>& OrdersBalloons() const { return ordersBalloons; }
    float BalloonCooldown() const { return balloonCooldown; }
    const std::vector<Ref<OrderBalloon>>& BalloonsOnCooldown() const { return balloonsOnCooldown; }

    void BeginCooldown(Ref<OrderBalloon> balloon) { balloonsOnCooldown.push_back(balloon); }
    void EndCooldown(Ref<OrderBalloon> balloon) { std::erase(balloonsOnCooldown, balloon); }
    /// The player would be left with no order to cook.
    bool SkipsCooldown() const;
    void ShowAllBallons();
    void DecreaseTotalBalloons() { --totalBalloons; }
    void DisableKitchenIfSetToFinish();
    void CheckIfOrdersAreDone();
    /// Takes the hint hand away, or keeps it from coming.
    void StopCheckRoutine();

    /// The visit's first orders have been made.
    OrdersHandler OnOrderCreated;

private:
    /// Only the middle balloon plays, and newcomers are left out.
    bool IsTutorialMode() const;
    /// A recipe bought since the last visit starts its lesson.
    void ShouldShowRecipesTutorial();
    void CreateInitialOrders();
    /// The dishes of the new recipes' lessons go first, each to the oldest order's customer.
    void PutLessonsFirst();
    void UpdateOrders();
    void CheckAllBalloons();
    Routine PointAtFittingBalloon();

    float balloonCooldown = 0;
    /// From left to right.
    std::vector<Ref<OrderBalloon>> ordersBalloons;
    Ref<OrdersCounter> ordersCounter;
    Ref<KitchenManager> kitchenManager;

    std::vector<Ref<OrderBalloon>> balloonsOnCooldown;
    int totalOrders = 0;
    int totalBalloons = 0;
    bool preparationClosed = false;
    bool ordersDone = false;
    DateTime startTime;
    RoutineHandle checkAllBalloonsRoutine;
};

/// Shows the orders served, out of those that were not rejected.
class OrdersCounter : public Component {
public:
    static void Describe(Schema<OrdersCounter>& s);

    void SetTotalOrders();
    /// These two count an order first.
    void RefreshText();
    void RejectedOrderText();

private:
    Ref<Text> ordersText;
    Ref<OrdersInKitchen> ordersInKitchen;

    int ordersCompleted = 0;
    int ordersRejected = 0;
};
