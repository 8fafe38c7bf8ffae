/*
 * Checks timelines built from tweens, gaps and callbacks by stepping simulated frames and
 * comparing the animated floats with the elapsed time. A test builds a sequence on the fixture's
 * values, then StepTo moves the engine and the `now` counter together, so a callback that stores
 * `now` records the frame it ran in. The default frame is an exact binary fraction, which lets
 * recorded times be compared without tolerance. StepTo takes absolute times, so its calls within a
 * test have to go forward.
 */
#include "engine/tween/Sequence.h"

#include "TweenFixture.h"
#include "engine/tween/Tween.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TweenTests {
namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;

class SequenceTest : public TweenFixture {
protected:
    /// A linear tween of `v` to `end`.
    static Engine::Tweener<float> Move(float& v, float end, float duration) {
        // The tween reads and writes `v` through a captured reference, so `v` must outlive it.
        // Linear easing keeps expected values plain proportions of the elapsed time.
        auto tween = Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
        tween.SetEase(Ease::Linear);
        return tween;
    }

    /// Steps frames of `dt` until `seconds` have passed, counting the time on the way.
    void StepTo(float seconds, float dt = 0.125f) {
        // The tolerance keeps rounding from dropping the last frame. A time already reached runs
        // no frame.
        while (now + dt <= seconds + 1e-4f) {
            // Advanced before the frame, so callbacks fired inside Step see the time at which that
            // frame ends.
            now += dt;
            Step(dt);
        }
    }

    float now = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::vector<float> callbackTimes;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksRunAtTheirTimes) {
    auto sequence = Sequence::Create();
    // Join starts y together with the part appended last. The timeline is x over 0 to 1 s, y over
    // 0 to 0.5 s, a gap to 1.5 s, the callback there, and z up to 2 s. InsertCallback takes an
    // absolute time and adds no length.
    sequence.Append(Move(x, 1.0f, 1.0f))
        .Join(Move(y, 2.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { callbackTimes.push_back(now); })
        .Append(Move(z, 1.0f, 0.5f))
        .InsertCallback(0.25f, [this] { callbackTimes.push_back(now); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    StepTo(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_EQ(z, 0.0f);
    StepTo(1.25f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(z, 0.0f); // in the interval
    StepTo(1.75f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    StepTo(2.0f);
    EXPECT_EQ(z, 1.0f);
    // The callback at 0.25 s was added last but runs first: position on the timeline decides, not
    // the order of the calls.
    EXPECT_EQ(callbackTimes, (std::vector<float>{0.25f, 1.5f}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PrependIntervalDelaysEverythingPlacedSoFar) {
    // No handle is kept, and the sequence still plays. The prepended gap moves x to 0.5 to 1.5 s
    // and the callback from 0 to 0.5 s, so x is half way at 1 s.
    Sequence::Create()
        .Append(Move(x, 1.0f, 1.0f))
        .InsertCallback(0.0f, [this] { callbackTimes.push_back(now); })
        .PrependInterval(0.5f);
    StepTo(0.375f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(callbackTimes.empty());
    StepTo(1.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(callbackTimes, (std::vector<float>{0.5f}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheWholeTimelineBackAndCallBackOnlyForwards) {
    int steps = 0;
    auto sequence = Sequence::Create();
    sequence.Append(Move(x, 1.0f, 1.0f))
        .Append(Move(y, 1.0f, 1.0f))
        .InsertCallback(1.0f, [this] { callbackTimes.push_back(now); })
        .SetLoops(3, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });

    StepTo(1.5f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // The second loop covers 2 to 4 s in reverse, so 2.5 s is timeline position 1.5: y is half way
    // back and x has not moved yet.
    StepTo(2.5f); // backwards: the second part first
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    StepTo(3.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(steps, 1);
    StepTo(4.0f);
    EXPECT_EQ(x, 0.0f);
    StepTo(6.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(steps, 3);
    // Position 1 is passed at 1, 3 and 5 s; the pass at 3 s runs backwards and leaves no entry.
    EXPECT_EQ(callbackTimes, (std::vector<float>{1.0f, 5.0f}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindEveryPartAndCallAgain) {
    Sequence::Create()
        .Append(Move(x, 1.0f, 1.0f))
        .Append(Move(x, 3.0f, 1.0f)) // the same value: starts where the first part ended
        .AppendCallback([this] { callbackTimes.push_back(now); })
        .SetLoops(2);
    StepTo(1.5f);
    // The second part goes from 1 to 3, so half way is 2. Had it taken its start when the sequence
    // was built, with x at 0, this would be 1.5.
    EXPECT_FLOAT_EQ(x, 2.0f);
    StepTo(2.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    StepTo(3.5f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    StepTo(4.0f);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(callbackTimes, (std::vector<float>{2.0f, 4.0f}));
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    int innerCompletes = 0;
    auto inner = Sequence::Create();
    inner.Append(Move(y, 1.0f, 0.5f)).AppendCallback([this] { callbackTimes.push_back(now); });
    inner.OnComplete([&] { ++innerCompletes; });
    auto outer = Sequence::Create();
    // One outer loop lasts 1 s: x for the first half, the inner sequence for the second.
    outer.Append(Move(x, 1.0f, 0.5f)).Append(inner).SetLoops(2);

    StepTo(0.75f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    StepTo(1.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f); // the inner part was rewound with the loop
    StepTo(2.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(callbackTimes, (std::vector<float>{1.0f, 2.0f}));
    // The inner sequence completes once in each outer loop, so it has to survive its first
    // completion to be played again.
    EXPECT_EQ(innerCompletes, 2);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, PartsOfTheSameValueHandOverInOneLongFrame) {
    // Fly-out label: a move with a fade in, then a fade out.
    float alpha = 0.0f;
    bool destroyed = false;
    // Two parts share alpha: it rises over 0 to 0.25 s, rests at 1, and falls over 0.5 to 0.75 s.
    Sequence::Create()
        .Append(Move(x, 10.0f, 0.5f))
        .Join(Move(alpha, 1.0f, 0.25f))
        .Append(Move(alpha, 0.0f, 0.25f))
        .OnComplete([&] { destroyed = true; });
    StepTo(0.125f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    StepTo(0.625f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // Only 0.125 s of the timeline is left, so this frame overshoots far and must still land on
    // the exact end values.
    Step(5.0f);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(destroyed);
}

TEST_F(SequenceTest, CompleteRunsTheRestAndKillStopsEverything) {
    int completes = 0;
    auto sequence = Sequence::Create();
    sequence.Append(Move(x, 1.0f, 1.0f))
        .Append(Move(y, 1.0f, 1.0f))
        .AppendCallback([this] { callbackTimes.push_back(now); })
        .OnComplete([&] { ++completes; });
    StepTo(0.5f);
    // Takes effect at once, without another frame: the y part, which had not begun, gets its end
    // value and the pending callback runs once.
    sequence.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(callbackTimes.size(), 1u);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(sequence.IsActive());

    x = 0.0f;
    auto killed = Sequence::Create();
    killed.Append(Move(x, 1.0f, 1.0f)).AppendCallback([this] { callbackTimes.push_back(now); });
    // `now` is already 0.5, so the new sequence plays for half a second before it is killed.
    StepTo(1.0f);
    const float stoppedAt = x;
    killed.Kill();
    StepTo(3.0f);
    EXPECT_EQ(x, stoppedAt);
    EXPECT_EQ(callbackTimes.size(), 1u);
}

TEST_F(SequenceTest, KillByTargetStopsOnlyThatPart) {
    int labelTarget = 0;
    auto sequence = Sequence::Create();
    sequence.Append(Move(x, 1.0f, 1.0f)).Join(Move(y, 1.0f, 1.0f).SetTarget(&labelTarget));
    StepTo(0.5f);
    // The lookup by target also finds a tween inside a sequence. Its sibling x plays on while y
    // stays at the half it had reached.
    EXPECT_EQ(Tween::Kill(&labelTarget), 1);
    StepTo(1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, ACallbackKillingItsSequenceStopsTheRestOfTheFrame) {
    auto sequence = Sequence::Create();
    // All three entries share 0.25 s. The kill was added first, so the second callback and the
    // tween must be dropped within the same frame.
    sequence.InsertCallback(0.25f, [&] { sequence.Kill(); })
        .InsertCallback(0.25f, [this] { callbackTimes.push_back(now); })
        .Insert(0.25f, Move(x, 1.0f, 1.0f));
    StepTo(1.0f);
    EXPECT_TRUE(callbackTimes.empty());
    EXPECT_EQ(x, 0.0f);
}

TEST_F(SequenceTest, RefusesPartsThatCannotBelongToIt) {
    TestSupport::LogCapture log;
    auto running = Move(x, 1.0f, 1.0f);
    StepTo(0.125f);
    auto sequence = Sequence::Create();
    // Refused because the tween has already played a frame on its own.
    sequence.Append(running);
    auto part = Move(y, 1.0f, 1.0f);
    // The first call takes the part and the second is refused, as it already belongs to the
    // sequence. That makes two warnings with the one above, and the length stays 1 s.
    sequence.Append(part).Append(part);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);

    StepTo(0.25f);
    sequence.AppendInterval(3.0f); // started: no more changes
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_TRUE(running.IsActive());
    // The refused tween goes on by itself: two frames of 0.125 s give 0.25.
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(SequenceTest, EndlessPartsPlayOnce) {
    TestSupport::LogCapture log;
    auto sequence = Sequence::Create();
    // Endless loops would leave the sequence without a finite length, so the part counts as a
    // single loop of 1 s and a warning is logged.
    sequence.Append(Move(x, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST_F(SequenceTest, InstantPartsRunAllTheirLoopsWhenReached) {
    int steps = 0;
    auto sequence = Sequence::Create();
    // The tween takes no time at 0.25 s, so its three loops and the end of the sequence all fall
    // into the frame that reaches it.
    sequence.AppendInterval(0.25f).Append(Move(x, 2.0f, 0.0f).SetLoops(3).OnStepComplete([&] { ++steps; }));
    StepTo(0.125f);
    EXPECT_EQ(x, 0.0f);
    StepTo(0.25f);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace
} // namespace TweenTests
