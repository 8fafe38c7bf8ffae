#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSurface.h"
#include "support/LogCapture.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Engine;

constexpr float Frame = 1.0f / 60.0f;

/// Pairs of agents whose centres are closer than half the sum of their radii.
int DeepOverlaps(const std::vector<NavMeshAgent*>& agents) {
    int count = 0;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        for (std::size_t j = i + 1; j < agents.size(); ++j) {
            const float limit = 0.5f * (agents[i]->radius() + agents[j]->radius());
            if (Vector3::Distance(agents[i]->transform().position(), agents[j]->transform().position()) <
                limit) {
                ++count;
            }
        }
    }
    return count;
}

/// A square arena of ground around the origin, filled with agents by each test.
class CrowdFixture : public ::testing::Test {
protected:
    void BuildArena(float side, NavBuildSettings settings = {}) {
        surface = &GameObject::Create("Arena").AddComponent<NavSurface>();
        ASSERT_TRUE(surface->BuildRectangle(Vector3::Zero(), Vector2(side, side), settings));
    }

    NavMeshAgent& NewAgent(const std::string& name, Vector3 position, float radius = 0.4f) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.SetSpeed(3.0f);
        agent.SetAcceleration(20.0f);
        agent.SetRadius(radius);
        agent.SetObstacleAvoidanceType(ObstacleAvoidanceType::MedQualityObstacleAvoidance);
        return agent;
    }

    /// `count` agents on rings around the origin, the innermost at `innerRadius`, about one diameter apart.
    std::vector<NavMeshAgent*> Ring(int count, float innerRadius, float radius) {
        std::vector<NavMeshAgent*> agents;
        float ringRadius = innerRadius;
        while (static_cast<int>(agents.size()) < count) {
            const int onRing = std::max(
                1, static_cast<int>(2.0f * std::numbers::pi_v<float> * ringRadius / (radius * 3.0f)));
            for (int i = 0; i < onRing && static_cast<int>(agents.size()) < count; ++i) {
                const float angle =
                    2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(onRing);
                agents.push_back(&NewAgent("agent" + std::to_string(agents.size()),
                                           {ringRadius * std::cos(angle), 0.0f, ringRadius * std::sin(angle)},
                                           radius));
            }
            ringRadius += radius * 3.0f;
        }
        return agents;
    }

    Runtime runtime;
    NavSurface* surface = nullptr;
};

struct CrowdCase {
    const char* name;
    int agents;
    float agentRadius;
    float neighbourCellSize; ///< 0: the surface's fallback.
};

void PrintTo(const CrowdCase& c, std::ostream* os) {
    *os << c.name;
}

class DenseCrowdTest : public CrowdFixture, public ::testing::WithParamInterface<CrowdCase> {};

// Everybody heads for the same spot: the crowd packs around it, and the nearest neighbours of an agent
// in the middle of the pack must still be the ones it is kept apart from.
TEST_P(DenseCrowdTest, AgentsWalkingToOnePointDoNotOverlapDeeply) {
    const CrowdCase& c = GetParam();
    NavBuildSettings settings;
    settings.maxAgents = 256;
    settings.neighbourCellSize = c.neighbourCellSize;
    BuildArena(40.0f, settings);
    const std::vector<NavMeshAgent*> agents = Ring(c.agents, 4.0f, c.agentRadius);
    runtime.StepFrames(2, Frame);
    for (NavMeshAgent* agent : agents) {
        ASSERT_TRUE(agent->isOnNavMesh()) << agent->name();
        ASSERT_TRUE(agent->SetDestination(Vector3::Zero()));
    }

    runtime.StepSeconds(3.0, Frame);
    int worst = 0;
    for (int frame = 0; frame < 300; ++frame) {
        runtime.Step(Frame);
        worst = std::max(worst, DeepOverlaps(agents));
    }
    EXPECT_EQ(worst, 0) << c.name;

    // The pack really formed around the point, so the count above looked at a dense crowd.
    int nearCentre = 0;
    for (NavMeshAgent* agent : agents) {
        if (Vector3::Distance(agent->transform().position(), Vector3::Zero()) < 4.0f) {
            ++nearCentre;
        }
    }
    EXPECT_GT(nearCentre, c.agents / 3) << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<CrowdCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Crowds, DenseCrowdTest,
                         ::testing::Values(CrowdCase{"twenty", 20, 0.4f, 2.4f},
                                           CrowdCase{"thirty", 30, 0.4f, 2.4f},
                                           CrowdCase{"fortyWide", 40, 0.5f, 2.4f},
                                           CrowdCase{"fortyFineCells", 40, 0.4f, 1.2f}),
                         CaseName);

// Packs denser than the crowd's own neighbour search can see through: it looks at no more than 32 agents
// of the grid cells around an agent, in cell order, and keeps the nearest of those only. With 2.4 m cells
// a walker's query box touches up to 3 x 3 cells, so in any pack denser than about 0.6 agents per square
// metre agents right next to each other can miss one another; finer cells make it rarer but do not end it.
INSTANTIATE_TEST_SUITE_P(PackedCrowds, DenseCrowdTest,
                         ::testing::Values(CrowdCase{"forty", 40, 0.4f, 2.4f},
                                           CrowdCase{"hundred", 100, 0.4f, 2.4f},
                                           CrowdCase{"hundredWide", 100, 0.6f, 2.4f},
                                           CrowdCase{"hundredTwentyFineCells", 120, 0.4f, 0.8f},
                                           CrowdCase{"hundredTwentyFallbackCells", 120, 0.4f, 0.0f}),
                         CaseName);

// The battle's kinds differ in size, and a pack pressed into a corner is held by the edges of the ground
// as well: nobody ends up inside another agent or off the ground.
TEST_F(CrowdFixture, MixedSizesPressedTogetherStayApartAndOnTheGround) {
    const struct {
        const char* name;
        Vector3 target;
    } cases[] = {
        {"middle", {0.0f, 0.0f, 0.0f}},
        {"corner", {9.5f, 0.0f, 9.5f}},
    };
    const float radii[] = {0.35f, 0.4f, 0.5f, 0.7f, 0.4f, 0.35f};
    constexpr float HalfSide = 10.0f;
    BuildArena(2.0f * HalfSide);
    for (const auto& c : cases) {
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 80; ++i) {
            const float x = -8.5f + 1.7f * static_cast<float>(i % 10);
            const float z = -8.5f + 2.1f * static_cast<float>(i / 10);
            agents.push_back(&NewAgent("agent" + std::to_string(i), {x, 0.0f, z}, radii[i % 6]));
        }
        runtime.StepFrames(2, Frame);
        for (NavMeshAgent* agent : agents) {
            ASSERT_TRUE(agent->SetDestination(c.target)) << c.name;
        }

        int worst = 0;
        float farthestOut = 0.0f;
        for (int frame = 0; frame < 480; ++frame) {
            runtime.Step(Frame);
            worst = std::max(worst, DeepOverlaps(agents));
            for (NavMeshAgent* agent : agents) {
                const Vector3 p = agent->transform().position();
                farthestOut = std::max({farthestOut, std::abs(p.x) - HalfSide, std::abs(p.z) - HalfSide});
            }
        }
        EXPECT_EQ(worst, 0) << c.name;
        EXPECT_LE(farthestOut, 0.01f) << c.name;
        int near = 0;
        for (NavMeshAgent* agent : agents) {
            if (Vector3::Distance(agent->transform().position(), c.target) < 5.0f) {
                ++near;
            }
        }
        EXPECT_GT(near, 20) << c.name; // the pack really formed
        for (NavMeshAgent* agent : agents) {
            DestroyImmediate(agent->gameObject());
        }
    }
}

// A standing agent computes no velocity of its own, but a walker that comes close must not pass
// through it, and once the walker is gone it stays where it ended up.
TEST_F(CrowdFixture, StandingAgentIsPushedAsideAndThenStaysPut) {
    const struct {
        const char* name;
        ObstacleAvoidanceType walkerAvoidance;
        float maxDisplacement; ///< In radii of the standing agent.
    } cases[] = {
        // The walker steers round it: it hardly has to give way.
        {"avoidingWalker", ObstacleAvoidanceType::HighQualityObstacleAvoidance, 1.0f},
        // The walker barges straight on: it is shoved ahead and aside, but never walked through.
        {"blindWalker", ObstacleAvoidanceType::NoObstacleAvoidance, 8.0f},
    };
    BuildArena(20.0f);
    for (const auto& c : cases) {
        NavMeshAgent& stander = NewAgent("stander", {0.0f, 0.0f, 0.0f}, 0.5f);
        NavMeshAgent& walker = NewAgent("walker", {-6.0f, 0.0f, 0.05f}, 0.5f);
        walker.SetObstacleAvoidanceType(c.walkerAvoidance);
        runtime.StepFrames(2, Frame);
        const Vector3 start = stander.transform().position();
        ASSERT_TRUE(walker.SetDestination({6.0f, 0.0f, 0.0f}));

        float closest = 100.0f;
        for (int i = 0; i < 480; ++i) {
            runtime.Step(Frame);
            closest = std::min(
                closest, Vector3::Distance(stander.transform().position(), walker.transform().position()));
        }
        EXPECT_FALSE(stander.hasPath()) << c.name;
        EXPECT_GE(closest, 0.5f * (stander.radius() + walker.radius())) << c.name;
        EXPECT_LT(Vector3::Distance(walker.transform().position(), {6.0f, 0.0f, 0.0f}), 0.5f) << c.name;
        const Vector3 pushedTo = stander.transform().position();
        EXPECT_LT(Vector3::Distance(pushedTo, start), c.maxDisplacement * stander.radius()) << c.name;

        runtime.StepSeconds(2.0, Frame);
        EXPECT_LT(Vector3::Distance(stander.transform().position(), pushedTo), 0.01f) << c.name;
        DestroyImmediate(stander.gameObject());
        DestroyImmediate(walker.gameObject());
    }
}

TEST_F(CrowdFixture, StandingAgentsWithoutVisitorsDoNotDrift) {
    BuildArena(20.0f);
    // Close enough to be in each other's neighbourhood, far enough not to touch.
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 9; ++i) {
        agents.push_back(&NewAgent("still" + std::to_string(i),
                                   {static_cast<float>(i % 3) * 1.1f, 0.0f, static_cast<float>(i / 3) * 1.1f},
                                   0.5f));
    }
    runtime.StepFrames(2, Frame);
    std::vector<Vector3> start;
    for (NavMeshAgent* agent : agents) {
        start.push_back(agent->transform().position());
    }
    runtime.StepSeconds(3.0, Frame);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(Vector3::Distance(agents[i]->transform().position(), start[i]), 0.001f) << i;
        EXPECT_EQ(agents[i]->velocity(), Vector3::Zero()) << i;
    }
}

/// The surface point under or next to `point` as one wide search of the placement box finds it.
std::optional<Vector3> WideSearch(const NavSurface& surface, Vector3 point) {
    const Vector3 extents = surface.PlacementExtents();
    const float half[3] = {extents.x, extents.y, extents.z};
    const float at[3] = {point.x, point.y, point.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(
            surface.query()->findNearestPoly(at, half, surface.crowd()->getFilter(0), &ref, nearest)) ||
        ref == 0) {
        return std::nullopt;
    }
    return Vector3{nearest[0], nearest[1], nearest[2]};
}

// The ground under a point is searched narrowly first; every point must still find the same spot (or
// none) as a single search of the whole placement box.
TEST_F(CrowdFixture, GroundUnderAPointIsTheSameAsOneWideSearchFinds) {
    BuildArena(20.0f);
    // The box the agents have always been placed with: twice the largest agent radius sideways, one and a
    // half times it up and down.
    const Vector3 extents = surface->PlacementExtents();
    const float maxRadius = NavBuildSettings{}.maxAgentRadius;
    ASSERT_EQ(extents, Vector3(2.0f * maxRadius, 1.5f * maxRadius, 2.0f * maxRadius));
    const struct {
        const char* name;
        Vector3 point;
        bool found;
    } cases[] = {
        {"onGround", {3.0f, 0.0f, -2.0f}, true},
        {"slightlyAbove", {3.0f, 0.3f, -2.0f}, true},
        {"aboveClimbHeight", {3.0f, 1.5f, -2.0f}, true},
        {"below", {-4.0f, -1.0f, 5.0f}, true},
        {"farAbove", {0.0f, extents.y + 1.0f, 0.0f}, false},
        {"justOffTheEdge", {10.5f, 0.0f, 0.0f}, true},
        {"offTheCorner", {11.0f, 0.0f, -11.0f}, true},
        {"farOffTheEdge", {10.0f + extents.x + 1.0f, 0.0f, 0.0f}, false},
    };
    NavMeshAgent& agent = NewAgent("probe", Vector3::Zero());
    runtime.StepFrames(2, Frame);
    ASSERT_TRUE(agent.isOnNavMesh());
    for (const auto& c : cases) {
        const std::optional<Vector3> expected = WideSearch(*surface, c.point);
        ASSERT_EQ(expected.has_value(), c.found) << c.name;
        agent.ResetPath();
        EXPECT_EQ(agent.SetDestination(c.point), c.found) << c.name;
        if (c.found) {
            ASSERT_TRUE(agent.destination().has_value()) << c.name;
            EXPECT_LT(Vector3::Distance(*agent.destination(), *expected), 0.01f) << c.name;
        }
    }

    // The same over a whole grid of points in and around the arena, at several heights.
    int compared = 0;
    for (float y : {-1.0f, 0.0f, 0.35f, 1.0f, 2.5f}) {
        for (float x = -14.0f; x <= 14.0f; x += 1.75f) {
            for (float z = -14.0f; z <= 14.0f; z += 1.75f) {
                const Vector3 point{x, y, z};
                const std::optional<Vector3> expected = WideSearch(*surface, point);
                agent.ResetPath();
                ASSERT_EQ(agent.SetDestination(point), expected.has_value()) << x << " " << y << " " << z;
                if (expected) {
                    ASSERT_LT(Vector3::Distance(*agent.destination(), *expected), 0.01f)
                        << x << " " << y << " " << z;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
}

// Agents join the crowd at the ground under them by the same search.
TEST_F(CrowdFixture, AgentsJoinOnTheGroundUnderThemOrNotAtAll) {
    BuildArena(20.0f);
    TestSupport::LogCapture log;
    NavMeshAgent& above = NewAgent("above", {2.0f, 1.0f, 3.0f});
    NavMeshAgent& beside = NewAgent("beside", {10.8f, 0.0f, 3.0f});
    NavMeshAgent& far = NewAgent("far", {30.0f, 0.0f, 3.0f});
    runtime.StepFrames(2, Frame);
    ASSERT_TRUE(above.isOnNavMesh());
    EXPECT_LT(Vector3::Distance(above.transform().position(), {2.0f, 0.0f, 3.0f}), 0.05f);
    ASSERT_TRUE(beside.isOnNavMesh());
    EXPECT_LE(beside.transform().position().x, 10.0f);
    EXPECT_NEAR(beside.transform().position().z, 3.0f, 0.05f);
    EXPECT_FALSE(far.isOnNavMesh());
    EXPECT_EQ(far.transform().position(), Vector3(30.0f, 0.0f, 3.0f));
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "NavMeshAgent: 'far' is not close enough to the navigation surface"));
}

} // namespace
