#pragma once

#include "staff/employees/EmployeeController.h"

class CustomerQueueManager;
class DirtyTable;
class Promote;

/// Serves a dining-room customer who waits for food, while the kitchen is closed.
class AssistantEmployeeController : public EmployeeController {
public:
    static void Describe(Schema<AssistantEmployeeController>& s) { s.Extends<EmployeeController>(); }

    void OnStart() override;
    void FinishCustomerOrder();

protected:
    Routine SetCustomEmployeeEffect() override;
};

/// Takes the order of a customer who shows one, while the kitchen is closed and the chef is not ready to cook.
class WaitressEmployeeController : public EmployeeController {
public:
    static void Describe(Schema<WaitressEmployeeController>& s) { s.Extends<EmployeeController>(); }

    void OnStart() override;
    void TakeOrderFromCustomer();

protected:
    Routine SetCustomEmployeeEffect() override;
};

/// Wipes dirty tables, a few at once, each one wipe at a time. A shift counts one use per round, however many tables
/// it took.
class HandymanEmployeeController : public EmployeeController {
public:
    static void Describe(Schema<HandymanEmployeeController>& s) { s.Extends<EmployeeController>(); }

    void OnStart() override;
    void CleanTables();
    void ResetEffect(Ref<DirtyTable> table);
    bool IsCleaning() const { return isCleaning; }

protected:
    Routine SetCustomEmployeeEffect() override;

private:
    bool isCleaning = false;
};

/// Brings in an extra customer now and then, as the promote button does, within the button's cap.
class ManagerEmployeeController : public EmployeeController {
public:
    static void Describe(Schema<ManagerEmployeeController>& s) { s.Extends<EmployeeController>(); }

    void OnCreate() override;
    void OnStart() override;

protected:
    Routine SetCustomEmployeeEffect() override;

private:
    bool FindTheLine();
    bool LineHasRoom() const;
    bool CapReached() const;

    Ref<CustomerQueueManager> queueManager;
    Ref<Promote> promote;
};

/// Picks up the scraps on the floor, and sometimes finds coins among them. Until the side room opens she rests where
/// she stands. While the first-star tutorial is pending she never rests, and her bubble then starts its dialogue.
class TasterEmployeeController : public EmployeeController {
public:
    static void Describe(Schema<TasterEmployeeController>& s);

    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;
    void SendEmployeeToSideRoom() override;
    /// Shows or hides the tutorial's bubble; a shown one keeps her at work and takes taps.
    void SetTutorialAlert(bool value);
    void CleanScrapsSpot();

    bool IsShowingStarTutorial() const { return isShowingStarTutorial; }
    bool HasTutoStar() const;
    bool EmployeeRoomUnlocked() const { return employeeRoomUnlocked.Value(); }

protected:
    Routine SetCustomEmployeeEffect() override;

private:
    PersistentVariable<bool> employeeRoomUnlocked;
    bool isShowingStarTutorial = false;
};

/// Whether the taster's roll of 0 to 99 finds coins: at most the chance in percent.
constexpr bool TasterFindsCoins(int roll, int probabilityOfSuccess) {
    return roll <= probabilityOfSuccess;
}

/// How many coin icons fly for a find: one a coin, ten at most.
constexpr int TasterCoinParticles(int coins) {
    return coins < 10 ? coins : 10;
}
