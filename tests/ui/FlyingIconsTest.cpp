/*
 * Sends bunches of icons flying to a target and checks the order of their callbacks, which each
 * add one letter to a shared string. An icon adds "s" when it spawns and "i" when it lands, except
 * that the last landing of a bunch adds "E" instead.
 */
#include "core/hub/Marrow.h"
#include "engine/widgets/Canvas.h"
#include "support/PlayTest.h"
#include "ui/particles/CurvedAnimation.h"
#include "ui/particles/ParticleController.h"

namespace {

class FlyingIconsPlay : public PlayTest {
protected:
    void SetUp() override {
        LaunchIntoGame();
        icons = Marrow::ParticleController();
    }

    ParticleController::Bunch BunchOf(int count) {
        return {.steps = count,
                .position = {2, -3},
                .endCallback = [this] { heard += 'E'; },
                .intervalCallback = [this] { heard += 'i'; },
                .spawnCallback = [this] { heard += 's'; }};
    }

    Ref<ParticleController> icons;
    std::string heard;
};

TEST_F(FlyingIconsPlay, LandInTurnAtTheCounterAndAreReused) {
    icons->TrySpawnBunchOnLayer(BunchOf(5), eParticleTarget::coins, true, "Foreground");
    game.Wait(1.2s);
    icons->SpawnBunch(BunchOf(0), eParticleTarget::gems);
    icons->TrySpawnBunchOnLayer(BunchOf(1), eParticleTarget::coins, false, "UI");
    game.Wait(1s);
    // Five icons give five "s", four "i" and the "E"; the bunch of none adds nothing, not even an
    // end; the bunch of one gives "sE".
    EXPECT_EQ(heard, "sssssiiiiEsE");
    EXPECT_FALSE(FindObjectOfType<CurvedAnimation>());

    const auto pool = FindObjectsOfType<CurvedAnimation>(Include::Inactive);
    // Six icons flew but only five objects exist, so the last flight reused one.
    EXPECT_EQ(pool.size(), 5u);
    for (const Ref<CurvedAnimation>& icon : pool) {
        EXPECT_LT(glm::distance(ToScreen(icon->Owner()).origin, ToScreen(*icons->ParticleTargets[0]).origin), 170);
        // Holds for the reused icon too, although its bunch named "UI" with false.
        EXPECT_EQ(icon->GetComponent<Canvas>()->sortingLayer, SortingLayer::Foreground);
    }
}

TEST_F(FlyingIconsPlay, ABunchOutlivesItsTargetAndAnInterruptedIconNeverLands) {
    const Ref<GameObject> target = GameObject::Create("Jar");
    icons->SpawnBunch(BunchOf(3), target);
    FindObjectOfType<CurvedAnimation>()->Interrupt();
    Destroy(target);
    game.Wait(1.2s);
    // Two of three icons land, so the end comes with the second of them and does not wait for the
    // interrupted one.
    EXPECT_EQ(heard, "sssiE");
}

}  // namespace
