#include "BattleFixture.h"
#include "battle/BattleArea.h"
#include "battle/EntityBaseStateMachine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace BattleTest {
namespace {

using Game::Battle::BattleEntityController;
using Game::Battle::TargetType;

/// One entity of an arrangement, in list order: an enemy (the searched side) or a unit, on the ground.
struct Placed {
    bool enemy = true;
    float x = 0.0f;
    float z = 0.0f;
};

struct Arrangement {
    std::string name;
    std::vector<Placed> entities;
    float originX = 0.0f;
    float originZ = 0.0f;
    float maxRange = 0.0f; ///< 0: no limit
    int expected = -1;     ///< Index into `entities` of the target; -1: none.
};

void PrintTo(const Arrangement& arrangement, std::ostream* out) {
    *out << arrangement.name;
}

/// Every entity of a filled square of lattice points, sides alternating, `step` apart.
std::vector<Placed> Pack(int side, float step) {
    std::vector<Placed> pack;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            pack.push_back({(row + column) % 2 == 0, (static_cast<float>(column) - side / 2) * step,
                            (static_cast<float>(row) - side / 2) * step});
        }
    }
    return pack;
}

/// The search as a walk over the whole list in list order, for comparison: the last of the nearest
/// (of the wounded only, when asked).
Game::Battle::BattleEntity* PlainScan(BattleHarness& harness, Vector3 origin, TargetType side, float maxRange,
                                      float& range, bool woundedOnly = false) {
    Game::Battle::BattleEntity* result = nullptr;
    range = BattleEntityController::MaxSearchRange;
    for (const auto& item : harness.entities().Entities()) {
        Game::Battle::BattleEntity* entity = item->Value().Get();
        if (entity == nullptr || !entity->IsOfSide(side) || entity->HitPoints()->IsDead()) {
            continue;
        }
        const auto* hitPoints = entity->HitPoints();
        if (woundedOnly && !(hitPoints->CurrentHitPoints() < hitPoints->MaxHitPoints())) {
            continue;
        }
        const Vector3 position = entity->transform().position();
        const float distance = Vector3::Distance(origin, position);
        if (distance > range || (maxRange > 0.0f && distance > maxRange) ||
            !harness.area().IsPointInArea(position)) {
            continue;
        }
        result = entity;
        range = distance;
    }
    return result;
}

class TargetSearchGridTest : public BattleFixture {
protected:
    /// Places the arrangement's entities exactly where it says (the agents may have nudged them).
    std::vector<BattleEntity*> Place(const std::vector<Placed>& arrangement) {
        std::vector<BattleEntity*> placed;
        for (const Placed& p : arrangement) {
            placed.push_back(p.enemy ? &Enemy(EntityType::Skeleton, {p.x, 0, p.z})
                                     : &Unit(EntityType::Spider, {p.x, 0, p.z}));
        }
        Settle();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            placed[i]->transform().SetPosition({arrangement[i].x, 0, arrangement[i].z});
        }
        return placed;
    }

    BattleEntity* Search(Vector3 origin, float maxRange, float& range) {
        return harness->entities().FindTarget(origin, nullptr, TargetType::EnemyStateMachine, false, range,
                                              false, maxRange, nullptr);
    }

    /// The search for a wounded enemy, as a healer makes it.
    BattleEntity* SearchWounded(Vector3 origin, float maxRange = 0.0f) {
        float range = 0.0f;
        return harness->entities().FindTarget(origin, nullptr, TargetType::EnemyStateMachine, true, range,
                                              false, maxRange, nullptr);
    }

    /// The search and the plain walk agree, on the target and on its distance.
    void ExpectSameAsScan(Vector3 origin, float maxRange = 0.0f) {
        float range = 0.0f;
        float scanRange = 0.0f;
        BattleEntity* found = Search(origin, maxRange, range);
        EXPECT_EQ(found, PlainScan(*harness, origin, TargetType::EnemyStateMachine, maxRange, scanRange));
        EXPECT_EQ(range, scanRange);
    }

    /// The same for the search for a wounded enemy; returns what both found.
    BattleEntity* ExpectSameWoundedAsScan(Vector3 origin, float maxRange = 0.0f) {
        float scanRange = 0.0f;
        BattleEntity* found = SearchWounded(origin, maxRange);
        EXPECT_EQ(found,
                  PlainScan(*harness, origin, TargetType::EnemyStateMachine, maxRange, scanRange, true));
        return found;
    }
};

class TargetSearchArrangementTest : public TargetSearchGridTest,
                                    public ::testing::WithParamInterface<Arrangement> {};

TEST_P(TargetSearchArrangementTest, FindsWhatTheListOrderWalkFinds) {
    const Arrangement& arrangement = GetParam();
    const std::vector<BattleEntity*> placed = Place(arrangement.entities);
    const Vector3 origin{arrangement.originX, 0, arrangement.originZ};
    float range = 0.0f;
    BattleEntity* found = Search(origin, arrangement.maxRange, range);
    float scanRange = 0.0f;
    EXPECT_EQ(found,
              PlainScan(*harness, origin, TargetType::EnemyStateMachine, arrangement.maxRange, scanRange));
    EXPECT_EQ(range, scanRange);
    if (arrangement.expected >= 0) {
        EXPECT_EQ(found, placed[static_cast<std::size_t>(arrangement.expected)]);
    } else if (arrangement.expected == -1) {
        EXPECT_EQ(found, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, TargetSearchArrangementTest,
    ::testing::Values(
        Arrangement{"one_enemy", {{true, 4, 1}}, 0, 0, 0, 0},
        Arrangement{"units_are_not_targets", {{false, 1, 0}, {true, 6, 0}, {false, 2, 0}}, 0, 0, 0, 1},
        Arrangement{"tie_goes_to_the_later", {{true, 3, 0}, {true, -3, 0}}, 0, 0, 0, 1},
        Arrangement{"tie_on_a_lattice_ring",
                    {{true, 3, 4},
                     {true, -5, 0},
                     {true, 0, -5},
                     {true, 4, -3},
                     {false, 1, 1},
                     {true, -4, 3},
                     {true, 5, 0},
                     {true, 0, 7}},
                    0,
                    0,
                    0,
                    6},
        Arrangement{
            "tie_across_far_corners", {{true, -12, -12}, {true, 12, 12}, {true, 12, -12}}, 0, 0, 0, 2},
        Arrangement{"nearer_in_the_next_cell", {{true, 9, 0}, {true, -7.5f, 0}}, 0.5f, 0, 0, 1},
        Arrangement{"limit_leaves_the_nearer", {{true, 4, 0}, {true, 7, 0}}, 0, 0, 5, 0},
        Arrangement{"limit_leaves_nothing", {{true, 4, 0}, {true, 7, 0}}, 0, 0, 3, -1},
        Arrangement{"tie_on_the_limit", {{true, 0, 5}, {true, 5, 0}, {true, 0, -6}}, 0, 0, 5, 1},
        Arrangement{"outside_the_area_is_no_target", {{true, 16, 0}, {true, 11, 0}}, 14, 0, 0, 1},
        Arrangement{"origin_outside_the_area", {{true, 10, 10}, {true, 14, -1}, {true, 14, 1}}, 20, 0, 0, 2},
        Arrangement{"dense_pack_with_ties", Pack(9, 1.0f), 0.5f, 0.5f, 0, -2},
        Arrangement{"dense_pack_limited", Pack(9, 1.0f), -0.25f, 1.75f, 1.5f, -2},
        Arrangement{"spread_pack", Pack(7, 3.5f), 2.0f, -3.0f, 0, -2}),
    [](const ::testing::TestParamInfo<Arrangement>& info) { return info.param.name; });

TEST_F(TargetSearchGridTest, AMovedEntityIsFoundWhereItIsNow) {
    const std::vector<BattleEntity*> placed = Place(Pack(8, 2.0f));
    const Vector3 origin{0.3f, 0, 0.6f};
    float range = 0.0f;
    BattleEntity* first = Search(origin, 0.0f, range);
    ASSERT_NE(first, nullptr);
    // The nearest walks far away, one that was far comes close, and the search sees both at once.
    first->transform().SetPosition({13, 0, 13});
    placed.back()->transform().SetPosition({0.3f, 0, 0.1f});
    ExpectSameAsScan(origin);
    EXPECT_NE(Search(origin, 0.0f, range), first);
    for (int i = 0; i < 4; ++i) {
        harness->StepFrames(1); // the agents push the moved ones about; every search still agrees
        ExpectSameAsScan(origin);
        ExpectSameAsScan({-5, 0, 4}, 3.0f);
    }
}

TEST_F(TargetSearchGridTest, AnEntityUnderAParentIsStillFoundWhereItIs) {
    const std::vector<BattleEntity*> placed = Place(Pack(6, 2.0f));
    Engine::GameObject& carrier = Engine::GameObject::Create("Carrier");
    BattleEntity* carried = placed[7];
    ASSERT_TRUE(carried->IsOfSide(TargetType::EnemyStateMachine));
    const Vector3 origin{9, 0, 9};
    ExpectSameAsScan(origin);
    carried->transform().SetParent(&carrier.transform());
    // The carrier moves; its child's world position follows without a move of its own.
    carrier.transform().SetPosition({8, 0, 8.5f});
    ExpectSameAsScan(origin);
    float range = 0.0f;
    EXPECT_EQ(Search(origin, 0.0f, range), carried);
}

TEST_F(TargetSearchGridTest, AnEntityDestroyedWithoutLeavingTheListIsNoTarget) {
    const std::vector<BattleEntity*> placed = Place({{true, 2, 0}, {true, 5, 0}});
    Engine::DestroyImmediate(&placed[0]->gameObject());
    float range = 0.0f;
    EXPECT_EQ(Search({0, 0, 0}, 0.0f, range), placed[1]);
    EXPECT_FLOAT_EQ(range, 5.0f);
}

/// Enemies only, on a lattice two apart around the origin, in list order row by row.
std::vector<Placed> EnemyLattice(int side) {
    std::vector<Placed> lattice = Pack(side, 2.0f);
    for (Placed& placed : lattice) {
        placed.enemy = true;
    }
    return lattice;
}

TEST_F(TargetSearchGridTest, AWoundedSearchSeesEveryChangeOfItsFrame) {
    const std::vector<BattleEntity*> placed = Place(EnemyLattice(8));
    const Vector3 origin{0.5f, 0, 0.5f};
    BattleEntity* nearest = placed[36]; // at (0, 0)
    BattleEntity* far = placed[0];      // at (-8, -8)
    BattleEntity* middle = placed[45];  // at (2, 2)
    EXPECT_EQ(ExpectSameWoundedAsScan(origin), nullptr) << "everyone is at full health";

    // Within the same frame, with no step in between: each change is seen by the next search.
    far->HitPoints()->Damage(1.0f);
    EXPECT_EQ(ExpectSameWoundedAsScan(origin), far);
    EXPECT_EQ(ExpectSameWoundedAsScan(origin, 5.0f), nullptr) << "the wounded one is beyond the limit";
    middle->HitPoints()->SetCurrentHitPoints(middle->HitPoints()->MaxHitPoints() - 1.0f);
    EXPECT_EQ(ExpectSameWoundedAsScan(origin), middle);
    nearest->StateMachine()->PrepareForBattle(); // in battle a buff leaves the hit points where they are
    GiveBuffs(*nearest, {EntityBuffType::HitPoints});
    ASSERT_LT(nearest->HitPoints()->CurrentHitPoints(), nearest->HitPoints()->MaxHitPoints());
    EXPECT_EQ(ExpectSameWoundedAsScan(origin), nearest) << "a grown maximum leaves it wounded";

    // A wounded one found where it walked to; a healed one no longer found.
    nearest->transform().SetPosition({13, 0, 13});
    EXPECT_EQ(ExpectSameWoundedAsScan(origin), middle);
    middle->HitPoints()->Heal(1000.0f);
    EXPECT_EQ(ExpectSameWoundedAsScan(origin), far);
    far->HitPoints()->Damage(far->HitPoints()->CurrentHitPoints());
    EXPECT_EQ(ExpectSameWoundedAsScan(origin), nearest) << "the dead are not healed";

    // A maximum raised without a word is seen from the next frame on.
    placed[35]->HitPoints()->baseHitPoints *= 2.0f; // at (-2, 0)
    harness->StepFrames(1);
    EXPECT_EQ(ExpectSameWoundedAsScan(origin), placed[35]);
}

} // namespace
} // namespace BattleTest
