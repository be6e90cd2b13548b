/*
 * Puts four separate overlays behind the one `Celebrations` interface, so that a caller can start
 * any of them without knowing their classes. The getters give out the overlays themselves, for
 * code that must listen to one or ask whether it is showing.
 */
#pragma once

#include "economy/celebrations/Celebrations.h"
#include "engine/scene/Component.h"

class NewCustomerBFD;
class RatingBFD;
class UnlockBFD;
class WaveEndBFD;

/// The four celebrations played over the restaurant, one of each: `KNGameManager::BFDs()`.
class BFDsManager : public Component, public Celebrations {
public:
    static void Describe(Schema<BFDsManager>& s);

    void CelebrateStar() override;
    // Tells whether the unlock overlay is bound; both calls that use it, naming and celebrating,
    // rely on that reference being set.
    bool CanCelebrateUnlock() const override { return static_cast<bool>(unlockBfd); }
    void NameUnlockedIngredient(std::string key) override;
    void CelebrateUnlock(BfdType type, Ref<Sprite> sprite) override;
    void CelebrateNewCustomer(Ref<Sprite> sprite, std::string nameKey) override;
    void HandOverStreak(int maxStreak, int extraTips) override;
    void CelebrateWaveEnd() override;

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
