/*
 * Checks the easing curves as plain functions, then the tweens that use them in a running engine.
 * Tweens are created, paused and stopped through static calls on TweenManager, by id, by object or
 * both. The fixture's counter shows how often finish callbacks ran, which separates a tween that
 * completed from one that was merely stopped.
 */
#include "core/CoreTest.h"
#include "core/tween/TweenManager.h"

namespace {

using Stop = Tween::StopAction;

TEST(EasingsTest, CurvesHaveTheirKnownValues) {
    using enum EasingCurves::List;
    // Linear stops at 1 when t is 1.5, while Clerp and EaseInQuad run on (1.5 squared is 2.25).
    // The exponential curves miss their ends slightly: EaseInExpo starts at 2^-10 and
    // EaseInOutExpo ends at 1 - 2^-11. Values outside the enum give 0.
    const std::tuple<EasingCurves::List, float, float> cases[] = {
        {Linear, 1.5f, 1},
        {Clerp, 1.5f, 1.5f},
        {Quadratic, 0.5f, 1},
        {Spring, 0.5f, 1.0510158f},
        {EaseInQuad, 1.5f, 2.25f},
        {EaseInOutCubic, 0.75f, 0.9375f},
        {EaseOutQuart, 0.5f, 0.9375f},
        {EaseInExpo, 0, 0.0009765625f},
        {EaseInOutExpo, 1, 0.99951171875f},
        {EaseOutBounce, 0.5f, 0.765625f},
        {EaseInOutBack, 0.25f, -0.0996818f},
        {EaseInOutElastic, 0.25f, -0.0078125f},
        {EaseInOutElastic, 0.75f, 1.0078125f},
        {EasingCurves::List(34), 0.5f, 0},
        {EasingCurves::List(-1), 0.5f, 0},
    };
    for (const auto& [ease, t, value] : cases)
        EXPECT_NEAR(EasingCurves::GetEaseValue(ease, t), value, 1e-6) << EnumName(ease);
    // Looser than the check above; a curve that starts at 2^-10, about 0.00098, still passes.
    for (const auto& [ease, function] : Easings::Functions()) EXPECT_NEAR(function(0), 0, 1e-3);
    EXPECT_EQ(Easings::GetValue(Easings::All(8388624), 1), 1);
    EXPECT_EQ(Easings::GetValue(Easings::Mode::In, Easings::Type::Quad, 0.5f), 0.25f);
    // This pair of mode and type yields -1 instead of a curve value.
    EXPECT_EQ(Easings::GetValue(Easings::Mode::Basic, Easings::Type::Quad, 0.5f), -1);
}

struct TweenTest : CoreTest {
    TweenTest() { Launch(); }
    std::shared_ptr<Tween> Start(Tween::Config config) {
        return TweenManager::Create(config, Easings::All::EaseInQuad, {}, [this](Tween&) { ++finished; });
    }

    int finished = 0;
};

TEST_F(TweenTest, EasesToItsEndOnceAndWaitsWhilePaused) {
    const auto tween = Start({"Move", 10, 30, 1});
    // A second manager must not advance the same tweens again. At double speed the value after
    // half a second would be 30, not 15.
    Spawn<TweenManager>("SecondManager");
    Wait(0.5);
    // Half way, EaseInQuad gives 0.25, so the value is 10 + 20 * 0.25 = 15.
    EXPECT_NEAR(tween->Value(), 15, 0.01);
    TweenManager::PauseTween("Move");
    Wait(1);
    TweenManager::ResumeTween("Move");
    // 1.5 seconds have passed for a one-second tween, so the pause must have held it back.
    EXPECT_EQ(finished, 0);
    Wait(1);
    EXPECT_EQ(tween->Value(), 30);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, AnIdIsReplacedOnItsOwnObjectOnlyButStoppedOnAll) {
    const Ref<GameObject> door = GameObject::Create("Door");
    const auto replaced = Start({door, "Move", 0, 1, 1});
    const auto other = Start({GameObject::Create("Window"), "Move", 0, 1, 1});
    // Same object and same id, so this replaces the first tween. The one on the window has the id
    // too but belongs to another object.
    Start({door, "Move", 0, 1, 1});
    EXPECT_EQ(replaced->CurrentState(), Tween::State::Stopped);
    EXPECT_EQ(other->CurrentState(), Tween::State::Running);
    TweenManager::StopTween("Move", Stop::CallFinish);
    TweenManager::StopTween(door, Stop::CompleteInterpolationAndCallFinish);
    // The stop by id reached the door's second tween and the window's. The replaced tween ended
    // without its callback, and the stop by object found nothing left to finish.
    EXPECT_EQ(finished, 2);
    // CallFinish runs the callback without moving the tween to its end.
    EXPECT_EQ(other->Progress(), 0);
}

TEST_F(TweenTest, NoDurationCompletesEvenWithTimeStopped) {
    Time::SetScale(0);
    // A duration of 0 completes although scaled time stands still; the 0.1 second tween below it
    // cannot move.
    const auto instant = Start({"Instant", 0, 5, 0});
    const auto scaled = Start({"Scaled", 0, 5, 0.1f});
    const auto unscaled = Start({"Unscaled", 0, 5, 0.1f, true});
    Wait(0.2);
    EXPECT_EQ(instant->Value(), 5);
    EXPECT_EQ(scaled->Value(), 0);
    EXPECT_EQ(unscaled->Value(), 5);
}

TEST_F(TweenTest, AFinishCallbackMayStartItsOwnIdAgain) {
    const Ref<GameObject> door = GameObject::Create("Door");
    // The callback starts a tween under the very id being stopped. The stop in progress must not
    // take the new one down with it.
    TweenManager::Delay(door, "Knock", 5, false, [&](Tween&) { Start({door, "Knock", 0, 1, 0.1f}); });
    TweenManager::StopTween(door, Stop::CallFinish);
    EXPECT_EQ(finished, 0);
    Wait(0.2);
    EXPECT_EQ(finished, 1);
}

}  // namespace
