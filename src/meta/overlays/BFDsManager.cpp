#include "meta/overlays/BFDsManager.h"

#include "meta/overlays/NewCustomerBFD.h"
#include "meta/overlays/RatingBFD.h"
#include "meta/overlays/UnlockBFD.h"
#include "meta/overlays/WaveEndBFD.h"

void BFDsManager::Describe(Schema<BFDsManager>& s) {
    s.Field("waveEndBfd", &BFDsManager::waveEndBfd).Required();
    s.Field("unlockBfd", &BFDsManager::unlockBfd).Required();
    s.Field("newCustomerBfd", &BFDsManager::newCustomerBfd).Required();
    s.Field("ratingBfd", &BFDsManager::ratingBfd).Required();
}
