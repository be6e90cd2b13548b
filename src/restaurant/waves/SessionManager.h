#pragma once

#include "engine/scene/Component.h"
#include "restaurant/waves/RestaurantSessionData.h"

class CustomerManager;

/// Decides when the restaurant gets a new wave and how large it is, and counts its customers down.
///
/// The next wave's due time moves only when the player leaves after it has passed.
class SessionManager : public Component {
public:
    static void Describe(Schema<SessionManager>& s);

    void OnCreate() override;
    void OnStart() override;
    void OnAppFocus(bool focus) override;
    void OnAppQuit() override;

    /// That of the loaded restaurant; empty before the first frame.
    Ref<RestaurantSessionData> CurrentSessionData() const { return currentSessionData; }
    void GetCurrentSessionData();

    /// In a second, starts a new session if one is due, and otherwise resumes the unfinished wave.
    void SetSessionWavesBehaviour();
    void SetSessionOnRestaurantLoad();
    void SetNewWave();
    /// Calls off a wave that is on its way, and the wait for the next session.
    void CancelWaves();
    void ResetVariablesForNewSession();
    /// One of the wave's customers is done.
    void ReduceRemainingCustomers();

    bool RefillCooldownHasPassed() const;
    void SetRestaurantRefillTime();

    DateTime TimeOfExit() const { return timeOfExit.Value(); }
    DateTime TimeOfStart() const { return timeOfStart.Value(); }
    void SetTimeOfStart(DateTime time) { timeOfStart.SetValue(time); }
    void SetNewStartTime();
    int CheckMinutesSinceStart() const;
    int CheckMinutesSinceExit() const;

private:
    Routine SetSessionTimer();
    void NoteLeaving();
    void NoteReturning();

    bool isNewSession = false;
    /// A new session is on its way.
    bool hasStarted = false;
    /// One for each restaurant, in the order of their ids.
    std::vector<Ref<RestaurantSessionData>> sessionData;
    Ref<RestaurantSessionData> currentSessionData;
    PersistentVariable<DateTime> timeOfExit;
    PersistentVariable<DateTime> timeOfStart;
    Ref<CustomerManager> customerManager;
    RoutineHandle sessionTimer;
    RoutineHandle comingWave;
};
