#pragma once

#include <deque>

#include "engine/scene/Component.h"

class CurvedAnimation;
class Sprite;

enum class eParticleTarget { coins, gems, storeCoins, iapStoreCoins };

/// Flies bunches of pooled icons from where a reward was earned to its counter: `Marrow::ParticleController()`.
///
///     particles->SpawnBunch({.steps = 5, .position = tip->Position(), .iSprite = particles->ParticleSprites[0],
///                            .endCallback = {this, &Wallet::Refresh}}, eParticleTarget::coins);
class ParticleController : public Component {
public:
    static inline PerApp<std::string> DefaultLayerName{"Default"};

    struct Bunch {
        /// The number of icons.
        int steps = 1;
        /// In the world. For a widget, ask `transformWorldToCanvas`.
        Vec2 position{0, 0};
        /// With none, each icon keeps the picture that it has.
        Ref<Sprite> iSprite;
        /// Seconds between icons.
        float delay = 0.05f;
        /// When the last icon lands, when each other one does, and when each sets off.
        Callback<> endCallback;
        Callback<> intervalCallback;
        Callback<> spawnCallback;
    };

    static void Describe(Schema<ParticleController>& s);

    // While the canvas's parent is inactive, an icon bound for an `eParticleTarget` is skipped with its landing.
    void SpawnBunch(Bunch bunch, eParticleTarget target);
    void SpawnBunch(Bunch bunch, Ref<GameObject> target);
    /// Icons that the pool has to make are placed under `parentRect`.
    void SpawnBunchOnRect(Bunch bunch, Ref<GameObject> target, Ref<GameObject> parentRect);
    // Without `customLayer`, each icon stays on the sorting layer of its previous flight.
    void TrySpawnBunchOnLayer(Bunch bunch, eParticleTarget target, bool customLayer, std::string_view customLayerName);
    void TrySpawnBunchOnLayer(Bunch bunch, Ref<GameObject> target, bool customLayer, std::string_view customLayerName);

    /// The point of the icons' canvas that shows where `object` does, be that in the world or on any kind of canvas.
    Vec2 transformWorldToCanvas(const GameObject& object) const;
    void EnqueueParticle(Ref<CurvedAnimation> icon);

    /// By `eParticleTarget`.
    std::vector<Ref<GameObject>> ParticleTargets;
    /// A coin, a bill, a star and the season's currency.
    std::vector<Ref<Sprite>> ParticleSprites;

private:
    struct Route {
        Ref<GameObject> target;
        Ref<GameObject> parent;
        std::optional<std::string> layer;
        bool needsCanvas = false;
    };

    Route RouteTo(eParticleTarget target) const;
    void StartOnLayer(Bunch bunch, Route route, bool customLayer, std::string_view customLayerName);
    Routine SpawnInTurn(Bunch bunch, Route route);
    bool IsCanvasHidden() const;
    Ref<CurvedAnimation> TakeIcon(Ref<GameObject> parent);

    std::deque<Ref<CurvedAnimation>> currencyPool;
    Ref<CurvedAnimation> iconTemplate;
    bool templateOverridesDefaultScale = false;
    /// On a canvas that covers the camera, so that its positions are the world's.
    Ref<GameObject> CanvasRect;
};
