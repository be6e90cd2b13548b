/*
 * Loads a scene with one emitter on its root object, lets time pass and counts the particles that
 * are alive. Each wait ends between births and deaths, so that rate, bursts and lifetime settle
 * the expected count.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "support/EngineTest.h"

namespace {

class Particles : public EngineTest {
protected:
    Ref<ParticleSystem> Load(std::string_view fields, std::string_view children = "") {
        LoadScene(fmt::format(R"([{{"name": "Fx", "components": {{"ParticleSystem": {}}}, "children": [{}]}}])", fields,
                              children));
        return At("Fx")->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, RateAndBurstsEmitForOneRoundWithoutTouchingTheGamesChance) {
    const auto system = Load(R"({"rate": 10.5, "duration": 1, "startDelay": 0.5, "lifetime": 5,
                                 "bursts": [{"count": 3}, {"time": 0.5, "count": 4}]})");
    // A copy of the generator: both give the same next number at the end only if the system drew
    // none from the shared one.
    Random untouched = Chance();
    Wait(0.4);
    EXPECT_EQ(system->Particles().size(), 0u);
    Wait(2);
    // Emission runs from 0.5 s to 1.5 s: 3 + 4 from the bursts and 10 whole particles from a rate
    // of 10.5.
    EXPECT_EQ(system->Particles().size(), 17u);
    Wait(5);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Chance().Next(), untouched.Next());
}

TEST_F(Particles, ALoopGoesOnThroughPlayAndRunsOutAfterStop) {
    const auto system = Load(R"({"loop": true, "duration": 0.5, "lifetime": 2, "bursts": [{"count": 2}]})");
    Wait(1.2);
    system->Play();
    Frames();
    EXPECT_EQ(system->Particles().size(), 6u);
    system->Stop();
    Wait(1);
    // At 2.2 s the pair born at 0 has outlived its 2 s, and Stop lets no new pair follow.
    EXPECT_EQ(system->Particles().size(), 4u);
    system->Clear();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, AParticleFliesItsArcFromWhereTheEmitterStoodLateInTheFrame) {
    const auto system =
        Load(R"({"bursts": [{"count": 1}], "lifetime": 2, "direction": 90, "speed": 144, "gravity": 144})");
    At("Fx")->SetPosition({3, 0});
    Frames();
    At("Fx")->SetPosition({9, 9});
    Wait(1);
    const Particle& particle = system->Particles().front();
    // The rise after 1 s is 144 - 144 / 2 = 72, which is one scene unit above the (3, 0) of the
    // first frame.
    EXPECT_NEAR(glm::distance(particle.birthplace.Point(particle.position), Vec2(3, 1)), 0, 0.01);
}

TEST_F(Particles, AThrowawayEffectWaitsToBePlayedAndForItsChildren) {
    const auto system = Load(R"({"playWhenShown": false, "destroyWhenDone": true})",
                             R"({"name": "Tail", "components": {"ParticleSystem":
                                 {"playWhenShown": false, "bursts": [{"count": 1}], "lifetime": 1}}})");
    Wait(2);
    system->Play();
    Wait(0.9);
    EXPECT_TRUE(system);
    Wait(0.2);
    EXPECT_FALSE(system);
}

}  // namespace
