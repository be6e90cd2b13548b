#pragma once

#include "narrative/scenes/NSceneObject.h"

class Animator;
class MarrowFlowchart;

/// The anchor of one restaurant: it knows the places that characters go by, and opens and closes the kitchen.
class RestaurantManager : public NSceneObject {
public:
    using RestaurantHandler = Event<>;
    using Points = std::vector<Ref<GameObject>>;

    static void Describe(Schema<RestaurantManager>& s);
    /// That of the loaded restaurant; empty when there is none.
    static Ref<RestaurantManager> Current();

    static inline PerApp<RestaurantHandler> OnRestaurantReady;
    static inline PerApp<RestaurantHandler> OnRestaurantExit;

    void OnCreate() override;
    void OnStart() override;
    void OnHidden() override;

    /// Every walk in from the street, and out again, bends towards this.
    Ref<GameObject> EntryPoint() const { return entryPoint; }
    /// Where the street ends and the paths to the seats begin. The line stands above it.
    Ref<GameObject> WaitPoint() const { return waitPoint; }
    const Points& EmployeesRestPoints() const { return employeesRestPoints; }
    const Points& EmployeesSitPoints() const { return employeesSitPoints; }

    // The two legs of the coin dropper's walk.
    Ref<GameObject> HandleA1() const { return handleA1; }
    Ref<GameObject> HandleA2() const { return handleA2; }
    Ref<GameObject> PointA() const { return pointA; }
    Ref<GameObject> HandleB1() const { return handleB1; }
    Ref<GameObject> HandleB2() const { return handleB2; }
    Ref<GameObject> PointB() const { return pointB; }

    Ref<GameObject> GetRandomSpawn() const;
    /// Moves the employee to a free place, which is then taken for good, and gives where it stands.
    Vec2 SetEmployeeAtRndPos(Ref<GameObject> employee);
    /// Whether a story of the restaurant runs: one of the scene's flowcharts, as found at start, executes a block.
    bool IsAnyRestaurantFlowchartActive() const;
    void SetScrapPoints();

    void EnableKitchen();
    void ExitKitchen();

    void CheckContent(ContentCheck& check) override;

private:
    Points spawns;
    Ref<GameObject> entryPoint;
    Ref<GameObject> waitPoint;
    Points scrapPoints;
    Points employeesPoints;
    Points employeesRestPoints;
    Points employeesSitPoints;
    Ref<GameObject> handleA1;
    Ref<GameObject> handleA2;
    Ref<GameObject> pointA;
    Ref<GameObject> handleB1;
    Ref<GameObject> handleB2;
    Ref<GameObject> pointB;
    Points availableEmployeePos;
    std::string kitchenPath;
    Ref<GameObject> kitchen;
    Ref<Animator> kitchenAnim;
    std::vector<Ref<MarrowFlowchart>> restaurantFlowcharts;
};
