#pragma once

#include <string>

#include "economy/unlocks/BfdType.h"
#include "engine/object/Ref.h"

class Sprite;

/// The celebrations that play over the restaurant, as the features that earn them ask for them. The overlays' manager
/// plays them, and the game manager provides it: `SceneManagers::Get<Celebrations>()`, empty in a scene without one.
class Celebrations {
public:
    virtual ~Celebrations() = default;

    /// A new star.
    virtual void CelebrateStar() = 0;

    /// Whether there is an overlay for unlocked things.
    virtual bool CanCelebrateUnlock() const = 0;
    /// The name that the next ingredient's celebration shows.
    virtual void NameUnlockedIngredient(std::string key) = 0;
    /// A thing of that kind, with that picture, was unlocked.
    virtual void CelebrateUnlock(BfdType type, Ref<Sprite> sprite) = 0;

    /// A customer type was met for the first time; nothing without an overlay for it.
    virtual void CelebrateNewCustomer(Ref<Sprite> sprite, std::string nameKey) = 0;

    /// The kitchen's best streak of the visit and the tips that it earned, for the end of the wave.
    virtual void HandOverStreak(int maxStreak, int extraTips) = 0;
    /// The fed customers eat: the end of the wave.
    virtual void CelebrateWaveEnd() = 0;
};
