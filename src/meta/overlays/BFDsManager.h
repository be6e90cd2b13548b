#pragma once

#include "engine/scene/Component.h"

class NewCustomerBFD;
class RatingBFD;
class UnlockBFD;
class WaveEndBFD;

/// The four celebrations played over the restaurant, one of each: `KNGameManager::BFDs()`.
class BFDsManager : public Component {
public:
    static void Describe(Schema<BFDsManager>& s);

    Ref<::WaveEndBFD> WaveEndBfd() const { return waveEndBfd; }
    Ref<::UnlockBFD> UnlockBfd() const { return unlockBfd; }
    Ref<::NewCustomerBFD> NewCustomerBfd() const { return newCustomerBfd; }
    Ref<::RatingBFD> RatingBfd() const { return ratingBfd; }

private:
    Ref<::WaveEndBFD> waveEndBfd;
    Ref<::UnlockBFD> unlockBfd;
    Ref<::NewCustomerBFD> newCustomerBfd;
    Ref<::RatingBFD> ratingBfd;
};
