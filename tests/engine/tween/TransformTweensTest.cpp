/*
 * Checks the shortcuts that move, scale, rotate, punch and shake a Transform, and how such tweens
 * end along with their object or the runtime. The fixture creates one object, a test starts tweens
 * on its transform, and frames of fixed length drive them. Results in mid-flight are compared with
 * a tolerance, while effects that must return to their start, such as punches and shakes, are
 * compared exactly. The later tests destroy the object, after which only handles, counters and
 * captured floats may be looked at.
 */
#include "engine/tween/TransformTweens.h"

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace TweenTests {
namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::LoopType;
using Engine::Quaternion;
using Engine::Tween;
using Engine::Vector3;

// Checks each axis by itself so that a failure shows which one is off. Failures are reported at
// these lines, not at the caller's.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public TweenFixture {
protected:
    // Members are initialised after the base class, so the runtime already exists when the object
    // is created. `transform` is taken from `object` and must stay declared after it. Both
    // references dangle once the object has been destroyed.
    GameObject& object = GameObject::Create("Tweened");
    Engine::Transform& transform = object.transform();
};

TEST_F(TransformTweensTest, MovesInWorldAndLocalSpaceAndPerAxis) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    transform.SetParent(&parent.transform(), false);

    // The target is in world space. With the parent at x = 10, world (20, 4, 0) is local (10, 4,
    // 0).
    Engine::DOMove(transform, {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
    Step(1.0f);
    ExpectNear(transform.localPosition(), {10, 4, 0});

    Engine::DOLocalMoveX(transform, 0.0f, 1.0f).SetEase(Ease::Linear);
    Engine::DOLocalMoveZ(transform, 8.0f, 0.5f).SetEase(Ease::Linear);
    Step(0.5f);
    // Each per-axis tween writes only its own axis, so they can overlap on one transform: x is
    // half way from 10 to 0, z has finished its shorter run, and y keeps 4.
    ExpectNear(transform.localPosition(), {5, 4, 8});
    Engine::DOMoveY(transform, 0.0f, 0.5f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(transform.localPosition(), {0, 0, 8});
    // Finished tweens must have left the manager, not merely stopped moving.
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, ScalesUniformlyAndPerAxis) {
    Engine::DOScale(transform, 3.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(transform.localScale(), {2, 2, 2});
    Step(0.5f);
    EXPECT_EQ(transform.localScale(), Vector3(3, 3, 3));

    Engine::DOScaleX(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    Engine::DOScaleZ(transform, 5.0f, 1.0f).SetEase(Ease::Linear);
    Step(1.0f);
    // y keeps the 3 from the uniform scale, since neither of the two tweens touches it.
    EXPECT_EQ(transform.localScale(), Vector3(1, 3, 5));
}

TEST_F(TransformTweensTest, RotationTakesTheShortWayUnlessAskedForFullTurns) {
    // A turn of 270 degrees ends in the same orientation as one of -90, so the short way passes
    // -45 at half time; the long way would pass 135.
    Engine::DORotate(transform, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(transform.rotation(), Quaternion::Euler(0, -45, 0)), 0.0f, 0.05f);
    Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(transform.rotation(), Quaternion::Euler(0, 270, 0)), 0.0f, 0.01f);

    transform.SetRotation(Quaternion::Identity());
    // This mode follows the angles as given, so half of 270 is 135 even though a shorter way
    // exists.
    Engine::DOLocalRotate(transform, {0, 0, 270}, 1.0f, Engine::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(transform.localRotation(), Quaternion::Euler(0, 0, 135)), 0.0f, 0.05f);
    Step(0.5f);

    Engine::DORotateQuaternion(transform, Quaternion::Euler(90, 0, 0), 0.5f);
    Step(0.5f);
    EXPECT_EQ(transform.rotation(), Quaternion::Euler(90, 0, 0).Normalized());
}

TEST_F(TransformTweensTest, PunchSwingsPastTheStartAndEndsExactlyOnIt) {
    // Start values other than the defaults show that the punch returns to where it began, not to a
    // scale of 1 or the origin.
    transform.SetLocalScale({1.5f, 1.5f, 1.5f});
    transform.SetLocalPosition({1, 2, 3});
    Engine::DOPunchScale(transform, {0.5f, 0.5f, 0.5f}, 1.0f, 3, 0.2f);
    Engine::DOPunchPosition(transform, {0, 1, 0}, 0.5f, 10, 1.0f);
    float largest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Step(0.05f);
        largest = std::max(largest, transform.localScale().x);
    }
    // The full punch would reach 1.5 + 0.5 = 2, so more than 1.9 means that over 80% of it was
    // seen in some frame.
    EXPECT_GT(largest, 1.9f);
    EXPECT_EQ(transform.localScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(transform.localPosition(), Vector3(1, 2, 3));
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthRepeatsWithTheSeedAndReturns) {
    auto shakeOnce = [this] {
        // Seeding before each run gives the shake the same random numbers, which is what makes the
        // two paths equal.
        Engine::Random::InitState(42);
        transform.SetLocalPosition({5, 5, 5});
        Engine::DOShakePosition(transform, 0.5f, {1.0f, 2.0f, 0.0f}, 20, 90.0f, false);
        std::vector<Vector3> path;
        // Ten frames of 0.05 s cover the whole 0.5 s, so the last point recorded is the resting
        // place.
        for (int i = 0; i < 10; ++i) {
            Step(0.05f);
            path.push_back(transform.localPosition());
        }
        return path;
    };
    const std::vector<Vector3> first = shakeOnce();
    const std::vector<Vector3> second = shakeOnce();
    EXPECT_EQ(first, second);
    bool moved = false;
    for (const Vector3& p : first) {
        EXPECT_LE(std::fabs(p.x - 5.0f), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 5.0f), 2.0f + 1e-4f);
        // The strength on z is 0, so this axis must not move at all.
        EXPECT_EQ(p.z, 5.0f);
        // Without this flag a shake that never moved would pass the limits above.
        moved = moved || p != Vector3(5, 5, 5);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(first.back(), Vector3(5, 5, 5));

    const Quaternion start = Quaternion::Euler(0, 30, 0);
    transform.SetLocalRotation(start);
    Engine::DOShakeRotation(transform, 0.3f, 15.0f);
    Step(0.1f);
    EXPECT_GT(Quaternion::Angle(transform.localRotation(), start), 0.01f);
    Step(0.1f, 2);
    EXPECT_EQ(transform.localRotation(), start.Normalized());
}

TEST_F(TransformTweensTest, KillAndCompleteEveryTweenOfTheTransform) {
    Engine::DOMove(transform, {4, 0, 0}, 1.0f);
    Engine::DOScale(transform, 2.0f, 1.0f);
    Step(0.25f);
    // Both tweens are counted and jump to their end values, though only a quarter of their time
    // has passed.
    EXPECT_EQ(Engine::DOComplete(transform), 2);
    EXPECT_EQ(transform.position(), Vector3(4, 0, 0));
    EXPECT_EQ(transform.localScale(), Vector3(2, 2, 2));

    Engine::DOMove(transform, {0, 0, 0}, 1.0f);
    Step(0.25f);
    const Vector3 stoppedAt = transform.position();
    // The count is 1 because the two completed tweens no longer belong to the transform.
    EXPECT_EQ(Engine::DOKill(transform), 1);
    Step(0.5f);
    EXPECT_EQ(transform.position(), stoppedAt);
}

TEST_F(TransformTweensTest, ALinkedTweenDiesWithItsObjectWithoutCallingBack) {
    float value = 0.0f;
    int callbacks = 0;
    // A plain tween knows nothing of the object and needs SetLink. The DOMove below is not linked
    // explicitly, yet it has to end with the object too.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetLink(object)
        .OnUpdate([&] { ++callbacks; })
        .OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    auto move = Engine::DOMove(transform, {1, 1, 1}, 1.0f);
    move.OnKill([&] { ++callbacks; });
    Step(0.25f);
    // Only OnUpdate has run so far, once.
    EXPECT_EQ(callbacks, 1);

    Engine::Destroy(object);
    Step(0.25f); // destroyed at the end of this frame, after the tween phase
    // The tween phase of that frame still ran, giving a second update. From here the count must
    // stand still: OnKill is not called for either tween when the object is gone.
    EXPECT_EQ(callbacks, 2);
    const float stoppedAt = value;
    // One more second would be enough to finish both tweens if they were still alive.
    Step(0.25f, 4);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(value, stoppedAt);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, ASequenceMayDestroyItsOwnObjectWhenItCompletes) {
    float alpha = 1.0f;
    int kills = 0;
    Engine::Sequence::Create()
        .Append(Engine::DOLocalMove(transform, {0, 3, 0}, 0.5f))
        .Join(Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f))
        .SetLink(object)
        .OnComplete([this] { Engine::Destroy(object); })
        .OnKill([&] { ++kills; });
    // A Ref turns false when its object is destroyed, which the plain reference `object` cannot
    // show.
    const Engine::Ref<GameObject> ref(object);
    Step(0.25f, 2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(kills, 1);
    Step(0.25f);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, APausedEndlessPulseRestartsOnDemandAndDiesWithItsObject) {
    transform.SetLocalScale({0.8f, 1.0f, 0.8f});
    auto pulse = Engine::Sequence::Create();
    pulse.Append(Engine::DOScaleX(transform, 1.2f, 0.5f).SetEase(Ease::InOutSine))
        .Join(Engine::DOScaleZ(transform, 1.2f, 0.5f).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(object)
        .Pause();
    Step(0.25f);
    // Paused before its first frame, the sequence must not have written any scale.
    EXPECT_EQ(transform.localScale(), Vector3(0.8f, 1.0f, 0.8f));

    // Restart also ends the pause; no call to Play is needed.
    pulse.Restart();
    Step(0.5f);
    ExpectNear(transform.localScale(), {1.2f, 1.0f, 1.2f});
    Step(0.25f);
    // A quarter second into the backward loop is half its time, where InOutSine is at one half:
    // midway between 1.2 and 0.8.
    ExpectNear(transform.localScale(), {1.0f, 1.0f, 1.0f});
    Step(0.25f);
    ExpectNear(transform.localScale(), {0.8f, 1.0f, 0.8f});

    Engine::Destroy(object);
    // The object goes at the end of this frame; the next frame runs its tween phase with the
    // object already gone.
    Step(0.25f);
    Step(0.25f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST(TweenRuntimeTest, TweensEndWithTheRuntimeThatRanThem) {
    // There is no fixture here, so the manager shared by the tests is emptied by hand.
    Engine::TweenManager::Instance().Clear();
    int kills = 0;
    float value = 0.0f;
    // Declared outside the block so that the handle outlives the runtime and can be asked
    // afterwards.
    Tween tween;
    {
        Engine::Runtime runtime;
        tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        tween.SetEase(Ease::Linear).OnKill([&] { ++kills; });
        runtime.StepFrames(2, 0.25f);
        EXPECT_FLOAT_EQ(value, 0.5f);
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    // Tweens dropped with the runtime end silently, without OnKill.
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(Engine::TweenManager::Instance().ActiveCount(), 0u);
}

} // namespace
} // namespace TweenTests
