/*
 * Forwards each celebration request to the overlay that plays it, and keeps no state beyond the
 * four references that the content fills in. An unlock may take two calls, the ingredient's name
 * and then the celebration, and so does a wave end, the streak and then the cheer.
 */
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

void BFDsManager::CelebrateStar() {
    ratingBfd->SetBFD();
}

void BFDsManager::NameUnlockedIngredient(std::string key) {
    unlockBfd->SetIngredientNameKey(std::move(key));
}

void BFDsManager::CelebrateUnlock(BfdType type, Ref<Sprite> sprite) {
    unlockBfd->SetBfd(type, sprite);
}

void BFDsManager::CelebrateNewCustomer(Ref<Sprite> sprite, std::string nameKey) {
    // Without this overlay the request is dropped, and the caller is not told.
    if (newCustomerBfd) newCustomerBfd->SetBfd(sprite, std::move(nameKey));
}

void BFDsManager::HandOverStreak(int maxStreak, int extraTips) {
    waveEndBfd->SetMaxStreakCounter(maxStreak, extraTips);
}

void BFDsManager::CelebrateWaveEnd() {
    waveEndBfd->SetBFD();
}
