/*
 * Runs single buffs from the fixture's table on placed entities and checks what their effects do
 * to hit points, attack rate, model size and other entities. Timed effects are sampled shortly
 * before and shortly after the moment a change is due, with the clock moved only by stepping the
 * harness. The place of Settle matters: hit points fill up in the first frame, so base values are
 * set before it, while a test of a refill has to settle before it gives the buff.
 */
#include "BattleFixture.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/effects/EntityBerserkViewController.h"
#include "battle/effects/EntityChainLightningViewController.h"
#include "battle/effects/EntityShieldViewController.h"
#include "engine/core/Time.h"

#include <set>

namespace BattleTest {
namespace {

using Game::Battle::EntityBerserkViewController;
using Game::Battle::EntityChainLightningViewController;
using Game::Battle::EntityShieldViewController;

class BuffEffectsTest : public BattleFixture {};

// The Shield row has 0.5 and 4: a maximum of 200 gives a capacity of 100, and the recharge comes
// after 4 seconds.
TEST_F(BuffEffectsTest, ShieldAbsorbsBreaksAndRechargesToHalfTheMaximum) {
    BattleEntity& attacker = Enemy(EntityType::Skeleton, {3, 0, 0});
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    unit.HitPoints()->baseHitPoints = 200.0f;
    unit.Defence()->SetMagicResist(0.0f);
    GiveBuffs(unit, {EntityBuffType::Shield});
    Settle();
    auto* shield = unit.GetComponent<EntityShieldViewController>();
    ASSERT_NE(shield, nullptr);
    ASSERT_TRUE(shield->IsShieldActive());
    EXPECT_FLOAT_EQ(shield->CurrentShieldCapacity(), 100.0f);
    const float rechargedAt = Engine::Time::time();

    harness->damage().DealFixedDamage(&attacker, &unit, 60.0f);
    harness->damage().DealFixedDamage(&attacker, &unit, 30.0f);
    EXPECT_FLOAT_EQ(Hp(unit), 200.0f);
    EXPECT_FLOAT_EQ(shield->CurrentShieldCapacity(), 10.0f);
    // Only 10 of capacity is left, so 10 of the 40 are absorbed and 30 reach the hit points: 200
    // becomes 170.
    harness->damage().DealFixedDamage(&attacker, &unit, 40.0f);
    EXPECT_FLOAT_EQ(Hp(unit), 170.0f);
    EXPECT_FALSE(shield->IsShieldActive());
    harness->damage().DealFixedDamage(&attacker, &unit, 10.0f);
    EXPECT_FLOAT_EQ(Hp(unit), 160.0f); // a broken shield lets everything through

    harness->StepSeconds(4.0 - (Engine::Time::time() - rechargedAt) - 0.1);
    EXPECT_FALSE(shield->IsShieldActive());
    harness->StepSeconds(0.2);
    EXPECT_TRUE(shield->IsShieldActive());
    // The capacity is half of the maximum, not of the current hit points: those stand at 160,
    // which would give only 80.
    EXPECT_FLOAT_EQ(shield->CurrentShieldCapacity(), 100.0f);
}

TEST_F(BuffEffectsTest, BerserkRagesForThreeSecondsAfterEveryFiveCalmOnes) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    GiveBuffs(unit, {EntityBuffType::Berserk});
    auto* berserk = unit.GetComponent<EntityBerserkViewController>();
    ASSERT_NE(berserk, nullptr);
    // AttackRate is divided by the multiplier, so multiplying it back gives the plain rate
    // whatever state the buff is in.
    const float normalRate = unit.Attack()->AttackRate() * berserk->BuffMultiplier();
    const float start = Engine::Time::time();
    // Steps to a time counted from `start` rather than by a fixed amount, so rounding to whole
    // frames does not add up over the samples.
    const auto at = [&](float seconds) {
        harness->StepSeconds(start + seconds - Engine::Time::time());
        return berserk->BuffMultiplier();
    };
    EXPECT_EQ(at(4.9f), 1.0f);
    EXPECT_EQ(at(5.1f), 2.0f);
    EXPECT_FLOAT_EQ(unit.Attack()->AttackRate(), normalRate / 2.0f);
    EXPECT_EQ(at(7.9f), 2.0f);
    EXPECT_EQ(at(8.1f), 1.0f);
    EXPECT_EQ(at(12.9f), 1.0f);
    EXPECT_EQ(at(13.1f), 2.0f);
}

TEST_F(BuffEffectsTest, ChainLightningHitsAtMostOneMoreThanItsJumpsNeverTwice) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    std::vector<BattleEntity*> enemies;
    for (int i = 0; i < 6; ++i) {
        enemies.push_back(&Enemy(EntityType::Golem, {2.0f + static_cast<float>(i), 0, 1}, 5));
    }
    GiveBuffs(unit, {EntityBuffType::ChainLightning});
    Settle();
    auto* lightning = unit.GetComponent<EntityChainLightningViewController>();
    ASSERT_NE(lightning, nullptr);
    unit.StateMachine()->ChangeTarget(enemies[2]);
    lightning->UpdateCounter(); // StrikeFrequency 1: the next step strikes

    harness->StepSeconds(3.0);

    // A multiset keeps repeats: 4 entries show the first target plus 3 jumps, and the set built
    // from it has 4 as well only if nobody was hit twice.
    std::multiset<BattleEntity*> struck;
    for (const Change& change : changes) {
        struck.insert(change.entity);
        EXPECT_LT(change.change, 0);
    }
    EXPECT_EQ(struck.size(), 4u);
    EXPECT_EQ(std::set<BattleEntity*>(struck.begin(), struck.end()).size(), 4u);
    EXPECT_EQ(struck.count(enemies[2]), 1u);
    EXPECT_EQ(lightning->LightningCounter(), 0);
}

TEST_F(BuffEffectsTest, GiantGrowsTheModelOverOneSecondAndRaisesTheMaximum) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    Settle();
    const float before = unit.HitPoints()->MaxHitPoints();
    Engine::Transform* model = unit.transform().Find("Model");
    ASSERT_NE(model, nullptr);
    const Vector3 scale = model->localScale();
    GiveBuffs(unit, {EntityBuffType::Giant});
    // The maximum rises at once, with no frame stepped; only the model's growth takes time.
    EXPECT_FLOAT_EQ(unit.HitPoints()->MaxHitPoints(), before * 1.6f);
    harness->StepSeconds(0.5);
    EXPECT_GT(model->localScale().x, scale.x);
    EXPECT_LT(model->localScale().x, scale.x * 1.3f);
    harness->StepSeconds(0.6);
    EXPECT_NEAR(model->localScale().x, scale.x * 1.3f, 1e-4f);
}

TEST_F(BuffEffectsTest, HitPointsBuffGainedOnTheBoardRefillsTheUnit) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    // Settling first fills the unit to its old maximum, so the full value at the end can only come
    // from the buff.
    Settle();
    const float before = unit.HitPoints()->MaxHitPoints();
    GiveBuffs(unit, {EntityBuffType::HitPoints});
    EXPECT_FLOAT_EQ(unit.HitPoints()->MaxHitPoints(), before * 1.5f);
    EXPECT_FLOAT_EQ(Hp(unit), before * 1.5f);
}

} // namespace
} // namespace BattleTest
