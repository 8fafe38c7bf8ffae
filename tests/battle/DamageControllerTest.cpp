/*
 * Follows a hit through the damage controller: the attacker's power and damage type, the target's
 * resistance, then dodge, crit, shield, life steal and finally death. The fixture's listener
 * collects the reported hit point changes in `changes`, which the tests compare with the hit
 * points themselves, since the two may differ. Base hit points are set before Settle, which fills
 * them up, while power, resistance and current hit points are set after it. Enemies get a one
 * percent bonus on their stats and units do not, which is why some expected numbers depend on the
 * side the target is on.
 */
#include "BattleFixture.h"
#include "battle/EntityStatsModifier.h"
#include "battle/effects/EntityShieldViewController.h"
#include "support/LogCapture.h"

namespace BattleTest {
namespace {

struct DamageCase {
    const char* name;
    DamageType type;
    float physicalResist; ///< Before the enemy's 1 percent armour growth.
    float magicResist;
    float expected; ///< Damage of a raw 10.
};

// Physical resistance grows before use, so 0.5 becomes 0.505 and a raw 10 deals 4.95. The
// effective share stays between 0 and 1: values above block everything, negative ones add nothing.
// A lethal hit is not reduced by resistance; it deals 1.5 times the damage at exactly 0 and the
// plain 10 otherwise. Magic resistance does not grow, so 0.25 leaves exactly 7.5.
const DamageCase kDamageCases[] = {
    {"normal halves at 0.5", DamageType::PhysicalNormal, 0.5f, 0.0f, 10.0f * (1.0f - 0.505f)},
    {"unknown acts as normal", DamageType::Unknown, 0.5f, 0.0f, 10.0f * (1.0f - 0.505f)},
    {"normal blocked at 1", DamageType::PhysicalNormal, 1.0f, 0.0f, 0.0f},
    {"normal blocked above 1", DamageType::PhysicalNormal, 3.0f, 0.0f, 0.0f},
    {"negative resistance does not amplify", DamageType::PhysicalNormal, -0.5f, 0.0f, 10.0f},
    {"lethal at exactly 0", DamageType::PhysicalLethal, 0.0f, 0.0f, 15.0f},
    {"lethal against any other resistance", DamageType::PhysicalLethal, 0.2f, 0.0f, 10.0f},
    {"lethal against a negative resistance", DamageType::PhysicalLethal, -0.2f, 0.0f, 10.0f},
    {"piercing ignores resistance", DamageType::PhysicalPiercing, 0.9f, 0.9f, 10.0f},
    {"magic uses the magic resistance", DamageType::MagicNormal, 0.9f, 0.25f, 7.5f},
    {"magic blocked above 1", DamageType::MagicNormal, 0.0f, 1.5f, 0.0f},
    {"negative magic resistance does not amplify", DamageType::MagicNormal, 0.0f, -1.0f, 10.0f},
};

class DamageByTypeTest : public BattleFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageByTypeTest, ReducesRawDamageByTheMatchingResistance) {
    const DamageCase& row = GetParam();
    BattleEntity& attacker = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity& target = Enemy(EntityType::Skeleton, {1, 0, 0});
    // Far more than the largest expected hit of 15, so the target survives and the difference in
    // hit points is the whole damage.
    target.HitPoints()->baseHitPoints = 1000.0f;
    Settle();
    attacker.Attack()->attackPower = 10.0f;
    attacker.Attack()->splashRadius = 0.0f;
    attacker.Attack()->SetDamageType(row.type);
    target.Defence()->physicalResist = row.physicalResist;
    target.Defence()->SetMagicResist(row.magicResist);
    const float before = Hp(target);

    harness->damage().DealAttackDamage(&attacker, &target);

    // Near 1010 hit points neighbouring floats lie about 0.00006 apart, so the difference carries
    // that rounding and an exact float comparison with 4.95 would fail.
    EXPECT_NEAR(before - Hp(target), row.expected, 1e-4f);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "normal halves at
// 0.5" becomes "normal_halves_at_0_5". Row names must still differ after the replacement.
INSTANTIATE_TEST_SUITE_P(Table, DamageByTypeTest, ::testing::ValuesIn(kDamageCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast is needed because std::isalnum is undefined for negative char values.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

class DamageControllerTest : public BattleFixture {};

TEST_F(DamageControllerTest, ArmourBuffLiftsAZeroResistanceAndTurnsOffTheLethalBonus) {
    BattleEntity& attacker = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity& target = Enemy(EntityType::Skeleton, {1, 0, 0});
    target.HitPoints()->baseHitPoints = 1000.0f;
    Settle();
    attacker.Attack()->attackPower = 10.0f;
    attacker.Attack()->splashRadius = 0.0f;
    attacker.Attack()->SetDamageType(DamageType::PhysicalLethal);
    target.Defence()->physicalResist = 0.0f;
    GiveBuffs(target, {EntityBuffType::Armor});
    // The buff is added to the resistance, not multiplied with it, or 0 would stay 0. The one
    // percent growth does not touch the added part, which would otherwise give 0.202.
    EXPECT_FLOAT_EQ(target.Defence()->PhysicalResist(), 0.2f);
    const float before = Hp(target);

    harness->damage().DealAttackDamage(&attacker, &target);

    EXPECT_NEAR(before - Hp(target), 10.0f, 1e-4f);
}

TEST_F(DamageControllerTest, CritAndDodgeFollowTheirChancesAtTheBounds) {
    BattleEntity& attacker = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity& target = Enemy(EntityType::Skeleton, {1, 0, 0});
    // Large enough to outlast all the hits below, which take 200 and then 50 times 20, 1200 in
    // total.
    target.HitPoints()->baseHitPoints = 1.0e6f;
    Settle();
    attacker.Attack()->splashRadius = 0.0f;
    attacker.Attack()->SetDamageType(DamageType::PhysicalPiercing);
    attacker.Attack()->attackPower = 1.0f;
    int dodges = 0;
    harness->damage().OnUnitDodgeEvent().AddListener(
        [&dodges](const Game::Battle::DamageController::EntityRef&) { ++dodges; });

    // No buffs: chance 0 never crits, and a dodge chance of 0 practically never dodges.
    for (int i = 0; i < 200; ++i) {
        harness->damage().DealAttackDamage(&attacker, &target);
    }
    EXPECT_EQ(dodges, 0);
    ASSERT_EQ(changes.size(), 200u);
    for (const Change& change : changes) {
        EXPECT_FALSE(change.isCrit);
        EXPECT_EQ(change.change, -1);
    }

    // Crit chance 1 with factor 2: every hit is critical.
    changes.clear();
    GiveBuffs(attacker, {EntityBuffType::Crit});
    attacker.Attack()->attackPower = 10.0f;
    for (int i = 0; i < 50; ++i) {
        harness->damage().DealAttackDamage(&attacker, &target);
    }
    ASSERT_EQ(changes.size(), 50u);
    for (const Change& change : changes) {
        EXPECT_TRUE(change.isCrit);
        EXPECT_EQ(change.change, -20);
    }

    // Dodge chance 1: every hit is dodged and nothing changes.
    changes.clear();
    GiveBuffs(target, {EntityBuffType::Dodge});
    const float before = Hp(target);
    for (int i = 0; i < 50; ++i) {
        harness->damage().DealAttackDamage(&attacker, &target);
    }
    // The counter was not reset, so exactly 50 also means that no hit of the earlier rounds was
    // dodged.
    EXPECT_EQ(dodges, 50);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Hp(target), before);
}

// Both sides are units, so no one percent bonus blurs the numbers: the shield holds 100 of the 200
// hit points and half of the damage that passes is stolen.
TEST_F(DamageControllerTest, FloatingNumberShowsDamageBeforeShieldAndLifeStealUsesWhatPassed) {
    BattleEntity& attacker = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity& target = Unit(EntityType::Spider, {1, 0, 0});
    target.HitPoints()->baseHitPoints = 200.0f;
    attacker.HitPoints()->baseHitPoints = 1000.0f;
    GiveBuffs(target, {EntityBuffType::Shield});
    GiveBuffs(attacker, {EntityBuffType::Vampirism});
    Settle();
    attacker.Attack()->splashRadius = 0.0f;
    attacker.Attack()->SetDamageType(DamageType::PhysicalPiercing);
    // Set after Settle, which would fill it up again, and well below the maximum so that stolen
    // hit points have room to show.
    attacker.HitPoints()->SetCurrentHitPoints(500.0f);

    attacker.Attack()->attackPower = 60.0f;
    harness->damage().DealAttackDamage(&attacker, &target);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].entity, &target);
    EXPECT_EQ(changes[0].change, -60);
    EXPECT_EQ(Hp(target), 200.0f);   // all absorbed
    EXPECT_EQ(Hp(attacker), 500.0f); // nothing reached the hit points, nothing stolen

    attacker.Attack()->attackPower = 70.0f; // 40 left in the shield, 30 pass
    harness->damage().DealAttackDamage(&attacker, &target);
    EXPECT_EQ(changes[1].change, -70);
    EXPECT_FLOAT_EQ(Hp(target), 170.0f);
    // 30 passed the shield and Vampirism returns half of it, so 500 becomes 515.
    EXPECT_FLOAT_EQ(Hp(attacker), 515.0f);
    // The heal is reported as a change of its own, after the target's; the fully absorbed first
    // hit produced none for the attacker.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2].entity, &attacker);
    EXPECT_EQ(changes[2].change, 15);
}

TEST_F(DamageControllerTest, DoubleAttackRepeatsTheHitJustOverATenthOfASecondLater) {
    BattleEntity& attacker = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity& target = Enemy(EntityType::Golem, {1, 0, 0}, 5);
    GiveBuffs(attacker, {EntityBuffType::DoubleAttack});
    Settle();
    attacker.Attack()->splashRadius = 0.0f;
    harness->damage().DealAttackDamage(&attacker, &target);
    EXPECT_EQ(changes.size(), 1u);
    harness->StepSeconds(0.1);
    EXPECT_EQ(changes.size(), 1u);
    harness->StepSeconds(0.1);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].entity, &target);
}

TEST_F(DamageControllerTest, HealShowsTheRequestedAmountButStopsAtTheMaximum) {
    BattleEntity& unit = Unit(EntityType::Spider, {0, 0, 0});
    Settle();
    const float maximum = unit.HitPoints()->MaxHitPoints();
    unit.HitPoints()->SetCurrentHitPoints(maximum - 5.0f);
    harness->damage().Heal(&unit, 50.0f);
    ASSERT_EQ(changes.size(), 1u);
    // The event carries the 50 asked for, although only 5 fitted below the maximum.
    EXPECT_EQ(changes[0].change, 50);
    EXPECT_FLOAT_EQ(Hp(unit), maximum);
}

TEST_F(DamageControllerTest, MissingTargetOrAttackerIsLoggedAndDealsNothing) {
    TestSupport::LogCapture log;
    BattleEntity& target = Enemy(EntityType::Skeleton, {1, 0, 0});
    Settle();
    const float before = Hp(target);
    harness->damage().DealFixedDamage(nullptr, &target, 10.0f);
    // The enemy serves as the attacker here, so only the target is missing. A missing attacker is
    // logged as an error, a missing target as a warning.
    harness->damage().DealFixedDamage(&target, nullptr, 10.0f);
    harness->damage().Heal(nullptr, 5.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Try dealing damage but attacker is null."));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Try dealing damage but target is null."));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Try heal but target is null."));
    EXPECT_EQ(Hp(target), before);
    EXPECT_TRUE(changes.empty());
}

TEST_F(DamageControllerTest, BaseStatModifierGivesEnemiesOnePercent) {
    BattleEntity& enemy = Enemy(EntityType::Skeleton, {1, 0, 0});
    Settle();
    // The public fields hold raw values and the accessors apply the modifier on reading, so fields
    // changed after Settle still show it.
    enemy.Attack()->attackRate = 2.0f;
    enemy.Attack()->attackPower = 10.0f;
    enemy.Defence()->physicalResist = 0.5f;
    EXPECT_FLOAT_EQ(enemy.HitPoints()->MaxHitPoints(), enemy.HitPoints()->baseHitPoints * 1.01f);
    EXPECT_FLOAT_EQ(enemy.Attack()->AttackDamage(), 10.1f);
    // The rate goes down where the other stats go up: 2.0 times 0.99 is 1.98, whereas dividing by
    // 1.01 would give about 1.9802.
    EXPECT_FLOAT_EQ(enemy.Attack()->AttackRate(), 1.98f);
    EXPECT_FLOAT_EQ(enemy.Defence()->PhysicalResist(), 0.505f);
}

TEST_F(DamageControllerTest, DeathRunsOnceAndRemovesTheEntityAfterItsDelay) {
    BattleEntity& enemy = Enemy(EntityType::Skeleton, {1, 0, 0});
    Settle();
    int started = 0;
    int dead = 0;
    enemy.HitPoints()->OnStartedToDie().AddListener([&started, &enemy] {
        ++started;
        enemy.HitPoints()->Damage(1.0f); // a listener hitting again does not restart the death
    });
    enemy.HitPoints()->OnDead().AddListener([&dead] { ++dead; });
    // The entity is destroyed later in the test, after which `enemy` must not be touched; the
    // handle can still be asked whether it lives.
    const Engine::Ref<BattleEntity> handle(enemy);
    enemy.HitPoints()->Damage(1000.0f);
    // Hits on a dying entity change nothing: hit points stay at 0 and the death neither restarts
    // nor is announced again.
    enemy.HitPoints()->Damage(5.0f);
    EXPECT_EQ(enemy.HitPoints()->CurrentHitPoints(), 0.0f);
    EXPECT_EQ(started, 1);
    // Samples at 0.9 and 1.1 seconds enclose the delay of about one second between the start of
    // dying and the removal.
    harness->StepSeconds(0.9);
    EXPECT_TRUE(handle);
    EXPECT_EQ(dead, 0);
    harness->StepSeconds(0.2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(harness->entities().Entities().Count(), 0);
}

} // namespace
} // namespace BattleTest
