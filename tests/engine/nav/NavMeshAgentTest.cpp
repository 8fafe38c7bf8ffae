/*
 * Walks navigation agents over a flat surface in fixed time steps and checks where they end up,
 * how fast they go and what they report. The fixture builds a 20 x 20 surface; a test then adds
 * agents, steps the runtime so that they join the crowd, and only after that gives a destination.
 * The last three tests do without the fixture, because they need a surface that is absent, refused
 * or of another size.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavSurface.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

// Sixty steps make one second, so StepFrames(30, Frame) covers half a second of movement.
constexpr float Frame = 1.0f / 60.0f;

/// A 20 x 20 arena around the origin.
class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgentTest() {
        surface = &GameObject::Create("Arena").AddComponent<NavSurface>();
        EXPECT_TRUE(surface->BuildRectangle(Vector3::Zero(), Vector2(20.0f, 20.0f)));
    }

    NavMeshAgent& NewAgent(const std::string& name, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.SetSpeed(3.0f);
        agent.SetAcceleration(20.0f);
        agent.SetRadius(0.5f);
        return agent;
    }

    // Members are initialised before the constructor body runs, so the runtime already exists when
    // the body creates the arena object.
    Runtime runtime;
    NavSurface* surface = nullptr;
};

TEST_F(NavMeshAgentTest, WalksToTheDestinationAndStopsWithinStoppingDistance) {
    NavMeshAgent& agent = NewAgent("walker", {-6.0f, 0.0f, -6.0f});
    agent.SetStoppingDistance(1.5f);
    runtime.StepFrames(2, Frame); // joins the crowd in the first fixed step
    ASSERT_TRUE(agent.isOnNavMesh());
    const Vector3 target{5.0f, 0.0f, 4.0f};
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_TRUE(agent.hasPath());

    runtime.StepFrames(30, Frame);
    // At an acceleration of 20 the speed of 3 is reached after about 0.15 s, so half a second is
    // enough to be well above 1.
    EXPECT_GT(agent.velocity().Magnitude(), 1.0f);
    EXPECT_LT(agent.remainingDistance(), Vector3::Distance({-6, 0, -6}, target));

    // The way is about 14.9 long (11 in x, 10 in z). Less the stopping distance that is 13.4, or
    // about 4.5 s at speed 3, so 8 s leaves room for slowing down.
    runtime.StepSeconds(8.0, Frame);
    const float distance = Vector3::Distance(agent.transform().position(), target);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LE(distance, 1.5f);
    EXPECT_GT(distance, 1.0f); // it stopped at the stopping distance, not at the point
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    const Vector3 stopped = agent.transform().position();
    // Another half second shows that the agent rests and does not creep on towards the point.
    runtime.StepFrames(30, Frame);
    EXPECT_LT(Vector3::Distance(agent.transform().position(), stopped), 0.01f);
}

TEST_F(NavMeshAgentTest, SpeedLimitsHowFarItGetsInATime) {
    NavMeshAgent& agent = NewAgent("walker", {-8.0f, 0.0f, 0.0f});
    // With this acceleration full speed is reached within the first frame, so the distance is
    // plainly speed times time: 3 x 1 s = 3.
    agent.SetAcceleration(1000.0f);
    runtime.Step(Frame);
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    runtime.StepSeconds(1.0, Frame);
    const float travelled = agent.transform().position().x + 8.0f;
    EXPECT_NEAR(travelled, 3.0f, 0.2f);
    EXPECT_NEAR(agent.velocity().Magnitude(), 3.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, TwoAgentsCrossingOverlapOnlyWhenTheyAvoidNothing) {
    const struct {
        ObstacleAvoidanceType avoidance;
        bool overlap;
    } cases[] = {
        {ObstacleAvoidanceType::HighQualityObstacleAvoidance, false},
        {ObstacleAvoidanceType::LowQualityObstacleAvoidance, false},
        {ObstacleAvoidanceType::NoObstacleAvoidance, true},
    };
    for (const auto& c : cases) {
        NavMeshAgent& a = NewAgent("a", {-6.0f, 0.0f, 0.0f});
        // The small offset in z keeps the two from meeting exactly head-on on one line.
        NavMeshAgent& b = NewAgent("b", {6.0f, 0.0f, 0.05f});
        a.SetObstacleAvoidanceType(c.avoidance);
        b.SetObstacleAvoidanceType(c.avoidance);
        runtime.StepFrames(2, Frame);
        a.SetDestination({6.0f, 0.0f, 0.0f});
        b.SetDestination({-6.0f, 0.0f, 0.0f});
        // Larger than any distance within the arena, whose diagonal is about 28.3, so the first
        // step replaces it.
        float closest = 100.0f;
        // Ten seconds for a way of 12, which takes about 4 s when straight. The rest is time for a
        // detour, since both must still arrive.
        for (int i = 0; i < 600; ++i) {
            runtime.Step(Frame);
            closest =
                std::min(closest, Vector3::Distance(a.transform().position(), b.transform().position()));
        }
        // Both radii are 0.5, so the agents touch at a distance of 1. Without avoidance they must
        // come closer than 0.5; with it they must stay at least 0.95 apart, which allows a slight
        // touch.
        if (c.overlap) {
            EXPECT_LT(closest, 0.5f * (a.radius() + b.radius())) << static_cast<int>(c.avoidance);
        } else {
            EXPECT_GE(closest, 0.95f * (a.radius() + b.radius())) << static_cast<int>(c.avoidance);
        }
        EXPECT_LT(Vector3::Distance(a.transform().position(), {6.0f, 0.0f, 0.0f}), 0.5f);
        EXPECT_LT(Vector3::Distance(b.transform().position(), {-6.0f, 0.0f, 0.0f}), 0.5f);
        // Removed at once, so that the agents of the next case do not have to avoid these two.
        DestroyImmediate(a.gameObject());
        DestroyImmediate(b.gameObject());
    }
}

TEST_F(NavMeshAgentTest, SwitchedOffAgentLeavesTheCrowdAndDoesNotMove) {
    NavMeshAgent& agent = NewAgent("walker", {0.0f, 0.0f, 0.0f});
    runtime.Step(Frame);
    agent.SetDestination({8.0f, 0.0f, 8.0f});
    runtime.StepFrames(10, Frame);
    agent.SetEnabled(false);
    // Taken after switching off, so the exact comparison below covers just the 60 frames spent
    // disabled.
    const Vector3 where = agent.transform().position();
    runtime.StepFrames(60, Frame);
    EXPECT_EQ(agent.transform().position(), where);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.velocity(), Vector3::Zero());

    // Switched on again it joins where it was (or where the transform was put meanwhile) and stands.
    agent.transform().SetPosition({-3.0f, 0.0f, 2.0f});
    agent.SetEnabled(true);
    runtime.StepFrames(10, Frame);
    EXPECT_TRUE(agent.isOnNavMesh());
    // This also shows that the old destination (8, 0, 8) is not taken up again, as walking for ten
    // frames would carry the agent further than 0.01.
    EXPECT_LT(Vector3::Distance(agent.transform().position(), {-3.0f, 0.0f, 2.0f}), 0.01f);
}

TEST_F(NavMeshAgentTest, ResetPathAndWarp) {
    NavMeshAgent& agent = NewAgent("walker", {0.0f, 0.0f, 0.0f});
    runtime.Step(Frame);
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    runtime.StepFrames(10, Frame);
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.destination().has_value());

    EXPECT_TRUE(agent.Warp({-7.0f, 0.0f, 7.0f}));
    EXPECT_LT(Vector3::Distance(agent.transform().position(), {-7.0f, 0.0f, 7.0f}), 0.01f);
    // The point lies 90 beyond the arena's edge at x = 10, so there is no surface to put the agent
    // on.
    EXPECT_FALSE(agent.Warp({100.0f, 0.0f, 0.0f}));
}

TEST_F(NavMeshAgentTest, ObjectMovedByOtherCodeKeepsWalkingFromThere) {
    NavMeshAgent& agent = NewAgent("walker", {0.0f, 0.0f, 0.0f});
    runtime.Step(Frame);
    agent.SetDestination({8.0f, 0.0f, 0.0f});
    runtime.StepFrames(5, Frame);
    // From here the destination is 10 away (8 in x, 6 in z), about 3.4 s at speed 3. The agent can
    // only arrive if it takes the new place as its position and keeps its destination.
    agent.transform().SetPosition({0.0f, 0.0f, 6.0f});
    runtime.StepSeconds(6.0, Frame);
    EXPECT_LT(Vector3::Distance(agent.transform().position(), {8.0f, 0.0f, 0.0f}), 0.1f);
}

TEST(NavSurfaceTest, AgentsWithoutASurfaceReportAndStay) {
    Runtime runtime;
    TestSupport::LogCapture log;
    GameObject& object = GameObject::Create("lost");
    NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent.SetDestination({1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_TRUE(log.Contains(
        LogType::Error, "NavMeshAgent: SetDestination can only be called on an active agent that has been "
                        "placed on a navigation surface ('lost')"));
}

TEST(NavSurfaceTest, BadRectanglesAreRefused) {
    Runtime runtime;
    TestSupport::LogCapture log;
    NavSurface& surface = GameObject::Create("Arena").AddComponent<NavSurface>();
    EXPECT_FALSE(surface.BuildRectangle(Vector3::Zero(), Vector2(0.0f, 5.0f)));
    NavBuildSettings wide;
    wide.agentRadius = 3.0f;
    // A margin of 3 on both sides needs 6, but the rectangle is only 4 wide, so no walkable area
    // is left.
    EXPECT_FALSE(surface.BuildRectangle(Vector3::Zero(), Vector2(4.0f, 4.0f), wide));
    EXPECT_FALSE(surface.isBuilt());
    // A surface whose build was refused does not become the active one.
    EXPECT_EQ(NavSurface::Active(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST(NavSurfaceTest, SamplePositionFindsTheNearestSurfacePoint) {
    Runtime runtime;
    NavSurface& surface = GameObject::Create("Arena").AddComponent<NavSurface>();
    ASSERT_TRUE(surface.BuildRectangle({0.0f, 1.0f, 0.0f}, Vector2(10.0f, 10.0f)));
    // The query point floats 0.5 above the surface at height 1, within the allowed distance of 1.
    const auto point = surface.SamplePosition({2.0f, 1.5f, 3.0f}, 1.0f);
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 2.0f, 0.15f);
    EXPECT_NEAR(point->y, 1.0f, 0.15f);
    EXPECT_NEAR(point->z, 3.0f, 0.15f);
    // The surface ends at x = 5, so this point is 15 away from it, far more than 1.
    EXPECT_FALSE(surface.SamplePosition({20.0f, 1.0f, 0.0f}, 1.0f).has_value());
}

} // namespace
