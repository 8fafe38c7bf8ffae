/*
 * Checks single tweens: timing, delay, loops, the choice of start and end, control through handles
 * and targets, callbacks, and the value types that can be interpolated. Most tests animate the
 * fixture's `value` with a linear tween, step a few frames and compare against numbers worked out
 * by hand. Callbacks leave their trace in counters or in `calls`, which also shows their order. A
 * tween takes its start from the getter, so the order of setting a value, creating the tween and
 * stepping matters throughout.
 */
#include "engine/tween/Tween.h"

#include "TweenFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace TweenTests {
namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;

class TweenTest : public TweenFixture {
protected:
    // Only the end is given; the start is whatever `value` holds when the tween begins, so tests
    // set `value` beforehand.
    Engine::Tweener<float> Linear(float end, float duration) {
        auto tween = Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween.SetEase(Ease::Linear);
        return tween;
    }

    float value = 0.0f;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, PlaysOverItsDurationAndLandsExactlyOnTheEnd) {
    value = 0.1f;
    auto tween = Tween::To([this] { return value; }, [this](float v) { value = v; }, 0.7f, 1.0f);
    tween.SetEase(Ease::OutBack)
        .OnStart([this] { calls.push_back("start"); })
        .OnComplete([this] { calls.push_back("complete"); })
        .OnKill([this] { calls.push_back("kill"); });

    Step(0.25f, 2);
    // The expected value is built from the ease function itself: start 0.1 plus the distance 0.6
    // times the eased half.
    EXPECT_NEAR(value, 0.1f + 0.6f * Engine::EvaluateEase(Ease::OutBack, 0.5f), 1e-5f);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-6f);
    EXPECT_TRUE(tween.IsPlaying());

    // Brings the total to 1.1 s, past the duration, so the result must be the exact end and not an
    // extrapolation.
    Step(0.3f, 2);
    EXPECT_EQ(value, 0.7f);
    EXPECT_FALSE(tween.IsActive());
    // A tween that finishes is killed by default, and OnKill comes after OnComplete.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));

    Step(0.25f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    auto tween = Linear(10.0f, 1.0f);
    tween.SetDelay(0.5f).OnStart([this] { calls.push_back("start"); });

    Step(0.25f);
    value = 2.0f; // changed while the tween waits: the tween starts from here
    Step(0.25f);
    // The delay ends exactly with this frame and leaves no time to move, but OnStart has already
    // run.
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    Step(0.5f);
    // Half way from 2 to 10. A start value read at creation would have given 5.
    EXPECT_FLOAT_EQ(value, 6.0f);
    // A full second has passed; Elapsed leaves out the half second of delay.
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-6f);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForthWithACallbackPerStep) {
    int steps = 0;
    int completes = 0;
    auto tween = Linear(1.0f, 1.0f);
    tween.SetLoops(4, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });

    // Two samples per loop: loops one and three rise, two and four fall, so an even number of
    // loops ends at the start value.
    const float expected[] = {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f};
    // The count goes up in the frame that reaches the end of a loop, the last loop included.
    const int expectedSteps[] = {0, 1, 1, 2, 2, 3, 3, 4};
    for (int i = 0; i < 8; ++i) {
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, expected[i]) << "after " << (i + 1) * 0.5f << " s";
        EXPECT_EQ(steps, expectedSteps[i]) << "after " << (i + 1) * 0.5f << " s";
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopTypesStartEachLoopWhereTheyShould) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float atEnd;
    };
    // All cases go from 1 to 3. At 1.5 s, half way through the second loop, Restart is at 2 again,
    // Yoyo is at 2 on its way back, and Incremental has begun at 3 and is at 4.
    const Case cases[] = {
        {LoopType::Restart, 2.0f, 3.0f},
        {LoopType::Yoyo, 2.0f, 1.0f},
        {LoopType::Incremental, 4.0f, 5.0f},
    };
    for (const Case& c : cases) {
        // Empties the manager so that no tween of an earlier case can write `value`.
        Engine::TweenManager::Instance().Clear();
        value = 1.0f;
        Linear(3.0f, 1.0f).SetLoops(2, c.type);
        // The second frame crosses the loop end at 1 s, so the remaining 0.5 s has to carry over
        // into the next loop.
        Step(0.75f, 2);
        EXPECT_FLOAT_EQ(value, c.atOneAndAHalf) << static_cast<int>(c.type);
        Step(0.5f);
        EXPECT_FLOAT_EQ(value, c.atEnd) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, EndlessLoopsKeepPlaying) {
    auto tween = Linear(1.0f, 1.0f);
    tween.SetLoops(-1, LoopType::Yoyo);
    Step(0.25f, 43); // 10.75 s: the eleventh loop, forwards
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(tween.CompletedLoops(), 10);
    // A whole cycle inside a single long frame.
    Step(2.0f);
    // Two seconds are one loop back and one forth, so the value is the same as before.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, FromAndRelativeChooseTheStartAndTheEnd) {
    value = 5.0f;
    // The given value becomes the start and the current one the end: from 2 to 5, with 3.5 half
    // way.
    Linear(2.0f, 1.0f).From();
    EXPECT_EQ(value, 2.0f); // the start shows at once
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 3.5f);
    Step(0.5f);
    EXPECT_EQ(value, 5.0f);

    value = 5.0f;
    // Here the start is an offset from the current value: 5 + 2 = 7, going back to 5.
    Linear(2.0f, 1.0f).From(true);
    EXPECT_EQ(value, 7.0f);
    Step(1.0f);
    EXPECT_EQ(value, 5.0f);

    value = 5.0f;
    // With an explicit start the end stays as given: from 1 to 9, with 5 half way.
    Linear(9.0f, 1.0f).From(1.0f);
    EXPECT_EQ(value, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Finishes the tween so that it does not write `value` during the next section.
    Step(0.5f);

    value = 5.0f;
    // Now the end is the offset: from 5 to 5 + 2 = 7.
    Linear(2.0f, 1.0f).SetRelative();
    Step(1.0f);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTest, GameTimeTweensFreezeAtTimeScaleZeroButUnscaledOnesRun) {
    float unscaled = 0.0f;
    auto gameTween = Linear(1.0f, 1.0f);
    auto realTween = Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f);
    // SetUpdate(true) makes the tween follow real time and ignore the time scale.
    realTween.SetEase(Ease::Linear).SetUpdate(true);

    SetTimeScale(0.0f);
    Step(0.25f, 2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);

    SetTimeScale(2.0f);
    Step(0.25f);
    // At double speed a quarter of a real second counts as half a second of game time, while the
    // unscaled tween adds just 0.25.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    EXPECT_TRUE(gameTween.IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnceInRealTime) {
    int calledAfter = -1;
    int frame = 0;
    Tween::DelayedCall(0.5f, [&] { calledAfter = frame; });
    SetTimeScale(0.0f);
    // The callback reads `frame` by reference, so it notes the frame it ran in. After two frames
    // 0.4 s have passed and after three 0.6 s, hence 3; a second call in the fourth frame would
    // overwrite that.
    for (frame = 1; frame <= 4; ++frame) {
        Step(0.2f);
    }
    EXPECT_EQ(calledAfter, 3);
}

TEST_F(TweenTest, KillAndCompleteByTargetActOnEveryTweenOfThatTarget) {
    int a = 0;
    int b = 0;
    float first = 0.0f;
    float second = 0.0f;
    float other = 0.0f;
    auto makeTween = [](float& v) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    };
    auto t1 = makeTween(first);
    // Targets serve as plain addresses here; the integers themselves are never read.
    t1.SetTarget(&a);
    auto t2 = makeTween(second);
    t2.SetTarget(&a);
    auto t3 = makeTween(other);
    t3.SetTarget(&b);
    Step(0.25f);

    EXPECT_EQ(Tween::Complete(&a), 2);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 1.0f);
    EXPECT_FALSE(t1.IsActive());
    EXPECT_TRUE(t3.IsActive());

    // `first` is already 1, so this tween changes nothing visible. It is there to be counted and
    // to report its kill.
    auto t4 = makeTween(first);
    t4.SetTarget(&b);
    int killed = 0;
    t4.OnKill([&] { ++killed; });
    Step(0.25f);
    EXPECT_EQ(Tween::Kill(&b), 2);
    const float stoppedAt = other;
    Step(0.25f);
    EXPECT_EQ(other, stoppedAt); // stopped where it was
    EXPECT_LT(other, 1.0f);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Tween::Kill(&b), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
    int completes = 0;
    auto tween = Linear(4.0f, 1.0f);
    tween.SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Step(0.5f);
    // Only half of the first of three loops has played. The jump has to take the remaining loops
    // into account to find the right end, and OnComplete still runs.
    tween.Kill(true);
    EXPECT_EQ(value, 4.0f); // three yoyo loops end forwards
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PausePlayAndRestart) {
    auto tween = Linear(1.0f, 1.0f);
    tween.SetDelay(0.25f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);

    tween.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());

    tween.Play();
    Step(0.25f);
    // Time spent paused is not caught up: 0.25 s played before the pause and 0.25 s after it.
    EXPECT_FLOAT_EQ(value, 0.5f);

    tween.Restart(); // back to the start value, delay included
    EXPECT_EQ(value, 0.0f);
    // This frame is used up by the repeated delay.
    Step(0.25f);
    EXPECT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, ACompletedTweenWithoutAutoKillCanBeRestarted) {
    int completes = 0;
    auto tween = Linear(1.0f, 0.5f);
    // Without auto-kill a finished tween stays active and complete but no longer plays, so the
    // handle can still restart it.
    tween.SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(0.5f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    EXPECT_EQ(value, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Step(0.25f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, CallbacksMayAddAndKillTweensDuringTheUpdate) {
    float chained = 0.0f;
    auto victim = Linear(1.0f, 1.0f);
    // The getter and setter do nothing; this tween exists for its callbacks.
    auto killer = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.5f);
    killer.OnUpdate([&] { victim.Kill(); });
    killer.OnComplete([&] {
        // Adds a tween while the manager is in the middle of its update.
        Tween::To([&] { return chained; }, [&](float v) { chained = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    auto selfKilling = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    // The callback ends the very tween that is calling it, through the handle captured by
    // reference.
    selfKilling.OnUpdate([&] { selfKilling.Kill(); });

    Step(0.25f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(selfKilling.IsActive());
    Step(0.25f); // the killer completes and adds a tween, which first moves in the next update
    EXPECT_EQ(chained, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(chained, 0.5f);
    // Only the chained tween is left; the victim, the killer and the self-killing one are gone.
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 1u);
}

TEST_F(TweenTest, RestartFromOnCompleteReplaysInsteadOfDying) {
    int completes = 0;
    Engine::Tweener<float> tween = Linear(1.0f, 0.5f);
    tween.OnComplete([&] {
        // Restarts after the first completion only; otherwise the tween would replay for ever.
        if (++completes == 1) {
            tween.Restart();
        }
    });
    Step(0.5f);
    // The restart has to cancel the automatic kill that normally follows OnComplete.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ZeroDurationAndEmptyHandlesAreHarmless) {
    int completes = 0;
    Linear(3.0f, 0.0f).OnComplete([&] { ++completes; });
    // Even a frame of zero seconds completes a tween without duration.
    Step(0.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completes, 1);

    // A default-constructed handle refers to no tween. Calls on it can still be chained and have
    // no effect.
    Tween empty;
    empty.SetEase(Ease::InQuad).SetLoops(3).Play().Restart();
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0.0f);
}

TEST_F(TweenTest, VirtualFloatAndCustomCurve) {
    std::vector<float> seen;
    Tween::Virtual(10.0f, 20.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase([](float t) {
        return t * t;
    });
    Step(0.5f, 2);
    // Stops the test here on failure, since the lines below index into the vector. Two entries
    // also mean one call per frame and none at creation.
    ASSERT_EQ(seen.size(), 2u);
    // The curve gives 0.25 at half time, so 10 + 10 * 0.25 = 12.5.
    EXPECT_FLOAT_EQ(seen[0], 12.5f);
    EXPECT_EQ(seen[1], 20.0f);
}

TEST_F(TweenTest, VectorColorAndRotationTweensInterpolateEveryComponent) {
    Engine::Vector3 position{0, 0, 0};
    Engine::Color color = Engine::Color::White();
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    // The three tweens capture locals by reference; they finish within the second stepped below,
    // before the locals go out of scope.
    Tween::To([&] { return position; }, [&](const Engine::Vector3& v) { position = v; }, {2, 4, -6}, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return color; }, [&](const Engine::Color& c) { color = c; }, Engine::Color::Clear(), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return rotation; }, [&](const Engine::Quaternion& q) { rotation = q; },
              Engine::Quaternion::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_FLOAT_EQ(position.z, -3.0f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_NEAR(Engine::Quaternion::Angle(rotation, Engine::Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    Step(0.5f);
    EXPECT_EQ(color, Engine::Color::Clear());
    EXPECT_EQ(rotation, Engine::Quaternion::Euler(0, 90, 0));
}

TEST_F(TweenTest, ACallbackThatThrowsKillsOnlyItsTween) {
    TestSupport::LogCapture log;
    auto faulty = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    faulty.OnUpdate([] { throw std::runtime_error("broken view"); });
    // Added after the faulty tween, so it shows that the exception does not cut the frame short
    // for the others.
    Linear(1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FALSE(faulty.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception,
                             "TweenManager: a tween callback threw, the tween is killed: broken view"));
}

} // namespace
} // namespace TweenTests
