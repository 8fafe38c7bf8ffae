/*
 * Tests the state machine that plays animation clips: transitions by trigger, bool, number and
 * exit time, clip events, speed parameters, and the simpler Animation component. MakeController
 * builds the shared graph, and the fixture puts an Animator and a HitCounter on one object, so an
 * event named in a clip ends up as a count. Time moves either through runtime frames or through
 * direct Advance calls, and the expected hits follow from how often the clip's time passes the
 * event.
 */
#include "engine/core/animation/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/animation/Animation.h"
#include "engine/core/animation/AnimationEventRegistry.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

/// Counts the hit-frame calls it receives.
class HitCounter : public Component {
public:
    void OnHit() { ++hits; }
    int hits = 0;
};

/// Idle → Attack on the "Attack" trigger, back after the clip unless it loops; any state → Death while "Dead"
/// holds.
std::shared_ptr<AnimatorController> MakeController(bool attackLoops) {
    auto controller = std::make_shared<AnimatorController>("Entity");
    controller->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Dead", AnimatorControllerParameterType::Bool);
    // With 1 as its default the attack runs at normal speed until a test sets the parameter.
    controller->AddParameter("AttackSpeedMultiplier", AnimatorControllerParameterType::Float).defaultFloat =
        1.0f;
    controller->AddParameter("Level", AnimatorControllerParameterType::Int);

    auto idleClip =
        std::make_shared<AnimationClip>(AnimationClip{"Idle", 1.0f, true, ClipMotion::IdleBob, {}});
    // The hit lies at 0.5 s of a 1 s clip, so a looping attack hits at 0.5, 1.5, 2.5 s and so on.
    auto attackClip = std::make_shared<AnimationClip>(
        AnimationClip{"Attack", 1.0f, attackLoops, ClipMotion::AttackLunge, {{0.5f, "OnHit"}}});
    auto deathClip =
        std::make_shared<AnimationClip>(AnimationClip{"Death", 0.5f, false, ClipMotion::DeathFall, {}});

    // Added first, because the tests expect an animator to be in Idle once it has this controller.
    controller->AddState("Idle", idleClip).AddTransition("Attack").When(AnimatorConditionMode::If, "Attack");
    AnimatorState& attack = controller->AddState("Attack", attackClip);
    attack.speedParameter = "AttackSpeedMultiplier";
    // A looping attack gets no way back to Idle, so it goes on for as long as a test needs it.
    if (!attackLoops) {
        attack.AddTransition("Idle").AfterExitTime(1.0f);
    }
    controller->AddState("Death", deathClip);
    controller->AddAnyStateTransition("Death").When(AnimatorConditionMode::If, "Dead");
    // No transition leads here and it has no clip; a test enters it with Play. It is left once
    // Level is below 5.
    controller->AddState("Veteran").AddTransition("Idle").When(AnimatorConditionMode::Less, "Level", 5.0f);
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // Clip events carry just a name, so the name has to be tied to the method before a clip
        // reaches its event. This runs again for each test.
        AnimationEventRegistry::Register<HitCounter>("OnHit", &HitCounter::OnHit);
        GameObject& model = GameObject::Create("Model");
        counter = &model.AddComponent<HitCounter>();
        animator = &model.AddComponent<Animator>();
    }

    // Members are built before the constructor's body runs, so the runtime already exists when the
    // model is created there.
    Runtime runtime;
    HitCounter* counter = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerLoopAtItsTime) {
    animator->SetController(MakeController(true));
    animator->Play("Attack");
    runtime.StepFrames(2, 0.2f); // 0.4 s
    EXPECT_EQ(counter->hits, 0);
    runtime.StepFrames(2, 0.2f); // 0.6 s: past the hit frame
    EXPECT_EQ(counter->hits, 1);
    // The total is now 2.6 s, past the hits at 0.5, 1.5 and 2.5 s.
    runtime.StepFrames(10, 0.2f); // 2.6 s
    EXPECT_EQ(counter->hits, 3);
}

TEST_F(AnimatorTest, SpeedMultiplierPlaysTheClipFasterAndFiresSooner) {
    animator->SetController(MakeController(true));
    animator->Play("Attack");
    // Set after Play, so the change has to act on a state that is already running.
    animator->SetFloat("AttackSpeedMultiplier", 4.0f);
    // The clip advances 2 s and passes the hits at 0.5 and 1.5 s; the next would come at 2.5 s.
    runtime.StepFrames(5, 0.1f); // 0.5 s at 4x: two loops
    EXPECT_EQ(counter->hits, 2);
    EXPECT_NEAR(animator->normalizedTime(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->CurrentStateSpeed(), 4.0f);
}

TEST_F(AnimatorTest, OneFrameLongerThanSeveralLoopsFiresEveryLoop) {
    animator->SetController(MakeController(true));
    animator->Play("Attack");
    // A single step over several loops: hits at 0.5, 1.5 and 2.5 s lie within 3.2 s, the one at
    // 3.5 s does not.
    animator->Advance(3.2f);
    EXPECT_EQ(counter->hits, 3);
}

TEST_F(AnimatorTest, TriggerStartsTheAttackOnceAndTheStateReturnsAfterItsClip) {
    animator->SetController(MakeController(false));
    ASSERT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Attack");
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FALSE(animator->IsTriggerSet("Attack")); // consumed by the transition
    // Brings the attack to about 1 s, past its hit at 0.5 s. The next step then takes it out by
    // exit time without a second hit.
    animator->Advance(0.9f);
    EXPECT_EQ(counter->hits, 1);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(counter->hits, 1);
}

TEST_F(AnimatorTest, AnyStateTransitionTakesOverAndDoesNotRestartItsOwnState) {
    animator->SetController(MakeController(false));
    animator->SetBool("Dead", true);
    animator->Advance(0.1f);
    ASSERT_TRUE(animator->IsInState("Death"));
    animator->Advance(0.3f);
    // The step that enters Death counts towards its time: 0.1 + 0.3 = 0.4 s. "Dead" still holds
    // during the second step, so a state that re-entered itself would show less.
    EXPECT_NEAR(animator->stateTime(), 0.4f, 1e-5f);
    animator->Advance(1.0f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f); // a clip that does not loop holds its last frame
    EXPECT_EQ(animator->currentClip()->motion, ClipMotion::DeathFall);
}

TEST_F(AnimatorTest, IntConditionsCompareWithTheThreshold) {
    animator->SetController(MakeController(false));
    animator->Play("Veteran");
    // 7 is not below 5, so the state stays; the 2 set later lets it go to Idle.
    animator->SetInteger("Level", 7);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Veteran"));
    animator->SetInteger("Level", 2);
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreReportedOnceAndIgnored) {
    TestSupport::LogCapture log;
    animator->SetController(MakeController(false));
    animator->SetFloat("Velocity", 1.0f);
    // A repeat of the same mistake adds no warning. The three counted below are for "Velocity",
    // for "Dead" with the wrong type and for the unknown state "Nowhere".
    animator->SetFloat("Velocity", 2.0f);
    animator->SetFloat("Dead", 1.0f);
    animator->Play("Nowhere");
    // The float is not turned into a bool: "Dead" keeps its default.
    EXPECT_FALSE(animator->GetBool("Dead"));
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator: Parameter 'Velocity' does not exist ('Model')."));
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Animator: Parameter 'Dead' is a bool, not a float ('Model')."));
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnimatorsSharingAControllerKeepTheirOwnValuesAndStates) {
    const auto controller = MakeController(false);
    GameObject& other = GameObject::Create("Other");
    auto& second = other.AddComponent<Animator>();
    animator->SetController(controller);
    second.SetController(controller);
    animator->SetTrigger("Attack");
    animator->SetFloat("AttackSpeedMultiplier", 2.0f);
    animator->Advance(0.1f);
    second.Advance(0.1f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FLOAT_EQ(animator->CurrentStateSpeed(), 2.0f);
    EXPECT_TRUE(second.IsInState("Idle"));
    // The second animator still reads the controller's default of 1, since the 2 was stored in the
    // first one alone.
    EXPECT_FLOAT_EQ(second.GetFloat("AttackSpeedMultiplier"), 1.0f);
    EXPECT_FALSE(second.IsTriggerSet("Attack"));
}

TEST_F(AnimatorTest, AParameterAddedAfterTheControllerWasSetIsUnknownToTheAnimator) {
    TestSupport::LogCapture log;
    const auto controller = MakeController(false);
    animator->SetController(controller);
    controller->AddParameter("Velocity", AnimatorControllerParameterType::Float);
    animator->SetFloat("Velocity", 1.0f);
    EXPECT_FALSE(animator->HasParameter("Velocity"));
    // Reading an unknown parameter gives 0 rather than failing.
    EXPECT_FLOAT_EQ(animator->GetFloat("Velocity"), 0.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator: Parameter 'Velocity' does not exist ('Model')."));
    animator->SetController(controller); // setting it again takes the new parameter in
    EXPECT_TRUE(animator->HasParameter("Velocity"));
}

TEST_F(AnimatorTest, ControllerListsEachClipOnceAndFindsTheHitFrameClip) {
    const auto controller = MakeController(false);
    const auto clips = controller->animationClips();
    // Idle, Attack and Death each bring a clip and Veteran has none. The list follows the order in
    // which the states were added, so index 1 is the attack. The ASSERT guards the indexing below.
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_TRUE(clips[1]->HasEvent("OnHit"));
    EXPECT_FALSE(clips[0]->HasEvent("OnHit"));
}

TEST_F(AnimatorTest, EventAtTheStartFiresWhenTheStateIsEntered) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spawn", std::make_shared<AnimationClip>(AnimationClip{
                                      "Spawn", 0.5f, true, ClipMotion::None, {{0.0f, "OnHit"}}}));
    animator->SetController(controller);
    animator->Advance(0.1f);
    EXPECT_EQ(counter->hits, 1);
    // At 0.4 s the clip is still in its first 0.5 s turn, so the event at 0 must not fire again.
    animator->Advance(0.3f);
    EXPECT_EQ(counter->hits, 1);
    animator->Advance(0.2f); // 0.6 s: the second loop began at 0.5
    EXPECT_EQ(counter->hits, 2);
}

TEST_F(AnimatorTest, LegacyAnimationPlaysNamedClipsOnceAndStopsAtTheEnd) {
    // Added to the counter's own object, so that the clip's "OnHit" reaches it.
    Animation& animation = counter->gameObject().AddComponent<Animation>();
    animation.AddClip(
        std::make_shared<AnimationClip>(AnimationClip{"Show", 0.3f, false, ClipMotion::None, {}}));
    animation.AddClip(std::make_shared<AnimationClip>(
        AnimationClip{"Hide", 0.4f, false, ClipMotion::None, {{0.4f, "OnHit"}}}));
    // The first clip added becomes the component's default clip, and adding "Hide" does not
    // replace it.
    EXPECT_EQ(animation.clip->name, "Show");
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_FALSE(animation.isPlaying());

    ASSERT_TRUE(animation.Play("Hide"));
    // 0.3 s of a 0.4 s clip: still playing, with the event on its last frame ahead. The two frames
    // that follow run past the end.
    runtime.StepFrames(3, 0.1f);
    EXPECT_TRUE(animation.IsPlaying("Hide"));
    EXPECT_EQ(counter->hits, 0);
    runtime.StepFrames(2, 0.1f);
    EXPECT_EQ(counter->hits, 1); // the event on the last frame fires once
    EXPECT_FALSE(animation.isPlaying());
}

} // namespace
