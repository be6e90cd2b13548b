/*
 * Sends bunches of icons flying from a point to a target, one after another. Each public call
 * builds a route and starts `SpawnInTurn`, which takes an icon for each step from the pool or the
 * template, gives it its callback and lets it fly. When a flight ends, `AnimationEnd` brings the
 * icon back to the pool.
 */
#include "ui/particles/ParticleController.h"

#include "engine/widgets/Image.h"
#include "ui/particles/CurvedAnimation.h"

void ParticleController::Describe(Schema<ParticleController>& s) {
    s.Field("iconTemplate", &ParticleController::iconTemplate).Required();
    s.Field("templateOverridesDefaultScale", &ParticleController::templateOverridesDefaultScale);
    s.Field("CanvasRect", &ParticleController::CanvasRect).Required();
    s.Field("ParticleTargets", &ParticleController::ParticleTargets);
    s.Field("ParticleSprites", &ParticleController::ParticleSprites);
}

void ParticleController::SpawnBunch(Bunch bunch, eParticleTarget target) {
    StartRoutine(SpawnInTurn(std::move(bunch), RouteTo(target)));
}

void ParticleController::SpawnBunch(Bunch bunch, Ref<GameObject> target) {
    SpawnBunchOnRect(std::move(bunch), target, nullptr);
}

void ParticleController::SpawnBunchOnRect(Bunch bunch, Ref<GameObject> target, Ref<GameObject> parentRect) {
    StartRoutine(SpawnInTurn(std::move(bunch), {.target = target, .parent = parentRect}));
}

void ParticleController::TrySpawnBunchOnLayer(Bunch bunch, eParticleTarget target, bool customLayer,
                                              std::string_view customLayerName) {
    StartOnLayer(std::move(bunch), RouteTo(target), customLayer, customLayerName);
}

void ParticleController::TrySpawnBunchOnLayer(Bunch bunch, Ref<GameObject> target, bool customLayer,
                                              std::string_view customLayerName) {
    StartOnLayer(std::move(bunch), {.target = target}, customLayer, customLayerName);
}

Vec2 ParticleController::transformWorldToCanvas(const GameObject& object) const {
    // Goes from the object's place on the screen to the canvas's local space, and from there to a
    // world position, which is what `PlayOnLayer` expects.
    return CanvasRect->WorldMatrix().Point(ScreenToLocal(*CanvasRect, ToScreen(object).origin));
}

void ParticleController::EnqueueParticle(Ref<CurvedAnimation> icon) {
    icon->Owner().SetActive(false);
    currencyPool.push_back(icon);
}

ParticleController::Route ParticleController::RouteTo(eParticleTarget target) const {
    const auto index = static_cast<std::size_t>(target);
    // The value of the enum is the index in `ParticleTargets`, so the list must keep the enum's
    // order. A value past its end gives no target, which `SpawnInTurn` logs.
    return {.target = index < ParticleTargets.size() ? ParticleTargets[index] : nullptr, .needsCanvas = true};
}

void ParticleController::StartOnLayer(Bunch bunch, Route route, bool customLayer, std::string_view customLayerName) {
    // Without `customLayer` the name is ignored and the route has no layer.
    if (customLayer) route.layer = customLayerName;
    StartRoutine(SpawnInTurn(std::move(bunch), std::move(route)));
}

// A target that goes away, as one in a closing popup does, leaves its last place for the rest of the bunch to land on.
Routine ParticleController::SpawnInTurn(Bunch bunch, Route route) {
    // The bunch and the route are held by value, as the routine goes on after its caller has
    // returned. Without a target the icons land where they start.
    if (!route.target) Log::Fault("{}: a bunch of icons has no target", Owner().Path());
    Vec2 destination = bunch.position;
    for (int left = bunch.steps; left > 0; --left) {
        // Read again at each step, so later icons follow a target that moves; those in flight keep
        // the destination they were given.
        if (route.target) destination = transformWorldToCanvas(*route.target);
        // While the canvas is hidden, such a route makes no icon, but the step still runs
        // `spawnCallback` and waits its delay.
        if (!route.needsCanvas || !IsCanvasHidden()) {
            const Ref<CurvedAnimation> icon = TakeIcon(route.parent ? route.parent : CanvasRect);
            // For 3 steps, the icons at 3 and 2 get `intervalCallback` and the one at 1 gets
            // `endCallback`. Set for each flight, as a reused icon may still hold a callback from
            // an interrupted one.
            icon->endCall = left == 1 ? bunch.endCallback : bunch.intervalCallback;
            if (bunch.iSprite) icon->mRenderer()->sprite = bunch.iSprite;
            icon->PlayOnLayer(bunch.position, destination, route.layer.has_value(), route.layer.value_or(""));
        }
        bunch.spawnCallback();
        co_await Seconds{bunch.delay};
    }
}

bool ParticleController::IsCanvasHidden() const {
    const Ref<GameObject> parent = CanvasRect->Parent();
    // Looks at the parent's own switch, not at those further up; a canvas without a parent counts
    // as visible.
    return parent && !parent->ActiveSelf();
}

Ref<CurvedAnimation> ParticleController::TakeIcon(Ref<GameObject> parent) {
    // Icons destroyed while they waited leave empty references, which must go before the front one
    // is handed out.
    std::erase_if(currencyPool, [](const Ref<CurvedAnimation>& idle) { return !idle; });
    if (!currencyPool.empty()) {
        const Ref<CurvedAnimation> idle = currencyPool.front();
        currencyPool.pop_front();
        return idle;
    }
    // `parent` matters only here, for a new icon; one from the pool stays where it was made.
    const Ref<CurvedAnimation> icon = Instantiate(iconTemplate, parent);
    if (!templateOverridesDefaultScale) icon->Owner().SetLocalScale({1, 1});
    // Added once, when the icon is made; adding it at each reuse would put the icon in the pool
    // several times after one flight.
    icon->AnimationEnd.Add(this, &ParticleController::EnqueueParticle);
    return icon;
}
