#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "save/PersistentVariable.h"

/// The saved state of one restaurant's waves.
class RestaurantSessionData : public Asset {
public:
    static void Describe(Schema<RestaurantSessionData>& s);

    /// From this moment on, a new wave is due.
    DateTime WaveResetTime() const { return waveResetTime.Value(); }
    void SetWaveResetTime(DateTime time) { waveResetTime.SetValue(time); }
    /// From leaving the game to the next due wave.
    int MinutesForWave() const { return minutesForWave.Value(); }
    bool HasCompletedWave() const { return hasCompletedWave.Value(); }
    void SetHasCompletedWave(bool completed) { hasCompletedWave.SetValue(completed); }
    /// Those whom the wave has still to bring or to serve.
    int WaveRemainingCustomers() const { return waveRemainingCustomers.Value(); }
    void SetWaveRemainingCustomers(int count) { waveRemainingCustomers.SetValue(count); }
    bool WaveComesFromAd() const { return waveComesFromAd.Value(); }
    void SetWaveComesFromAd(bool fromAd) { waveComesFromAd.SetValue(fromAd); }
    /// A newly unlocked customer has already come in this wave.
    bool NewClientAppeared() const { return newClientAppeared.Value(); }
    void SetNewClientAppeared(bool appeared) { newClientAppeared.SetValue(appeared); }
    int ChefCooldownPosition() const { return chefCooldownPosition.Value(); }
    void SetChefCooldownPosition(int position) { chefCooldownPosition.SetValue(position); }

private:
    PersistentVariable<DateTime> waveResetTime;
    PersistentVariable<int> minutesForWave;
    PersistentVariable<bool> hasCompletedWave;
    PersistentVariable<int> waveRemainingCustomers;
    PersistentVariable<bool> waveComesFromAd;
    PersistentVariable<bool> newClientAppeared;
    PersistentVariable<int> chefCooldownPosition;
};
