/*
 * Binds the seven saved values of a restaurant's waves to their names in the data. All are
 * required; SessionManager reads and writes them through the accessors to carry a wave over from
 * one visit to the next.
 */
#include "restaurant/waves/RestaurantSessionData.h"

void RestaurantSessionData::Describe(Schema<RestaurantSessionData>& s) {
    s.Field("waveResetTime", &RestaurantSessionData::waveResetTime).Required();
    s.Field("minutesForWave", &RestaurantSessionData::minutesForWave).Required();
    s.Field("hasCompletedWave", &RestaurantSessionData::hasCompletedWave).Required();
    s.Field("waveRemainingCustomers", &RestaurantSessionData::waveRemainingCustomers).Required();
    s.Field("waveComesFromAd", &RestaurantSessionData::waveComesFromAd).Required();
    s.Field("newClientAppeared", &RestaurantSessionData::newClientAppeared).Required();
    s.Field("chefCooldownPosition", &RestaurantSessionData::chefCooldownPosition).Required();
}
