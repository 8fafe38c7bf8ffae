/*
 * Plays out attacks and abilities on a stepped battle and judges them by `changes`, the fixture's
 * record of hit point changes, where damage is negative and healing positive. Tests place units,
 * call Settle, trigger an action and then step the harness past the moment the effect is due.
 * Positions and times are chosen close to the limits, so a test pins down range, radius, delay or
 * cooldown by what is hit and what is spared.
 */
#include "BattleFixture.h"
#include "battle/EntityAbility.h"
#include "battle/EntityAnimatorViewController.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/ProjectileAttackAnim.h"
#include "battle/templates/BattleTemplates.h"
#include "engine/core/animation/Animator.h"

#include <set>

namespace BattleTest {
namespace {

using Game::Battle::EntityAnimatorViewController;
using Game::Battle::ProjectileAttackAnim;

class AttackTest : public BattleFixture {
protected:
    // Reduces the record to who lost hit points. Heals are skipped and repeated hits collapse into
    // one, so tests that care about the number of blows check `changes.size()` as well.
    std::set<BattleEntity*> Struck() const {
        std::set<BattleEntity*> result;
        for (const Change& change : changes) {
            if (change.change < 0) {
                result.insert(change.entity);
            }
        }
        return result;
    }
};

TEST_F(AttackTest, ProjectileStrikesOnceInTheFirstStepAfterOneSecond) {
    BattleEntity& archer = Unit(EntityType::SkeletonArcher, {0, 0, 0});
    BattleEntity& target = Enemy(EntityType::Golem, {4, 0, 0}, 5);
    Settle();
    archer.Attack()->RangeAttack(&target);
    // One fixed step per frame: 50 steps make one second of flight.
    harness->StepFrames(50);
    EXPECT_TRUE(changes.empty());
    // The hit may fall in either of these two frames, which leaves room for rounding in the summed
    // step times.
    harness->StepFrames(2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].entity, &target);
    // Two more seconds show that the projectile neither strikes again nor stays in the scene.
    harness->StepFrames(100);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(
        harness->runtime().sceneManager().activeScene().FindObjectsOfType<ProjectileAttackAnim>().empty());
}

TEST_F(AttackTest, ProjectileWhoseTargetIsGoneHitsNothing) {
    BattleEntity& archer = Unit(EntityType::SkeletonArcher, {0, 0, 0});
    BattleEntity& target = Enemy(EntityType::Skeleton, {4, 0, 0});
    BattleEntity& bystander = Enemy(EntityType::Skeleton, {5, 0, 0});
    Settle();
    archer.Attack()->RangeAttack(&target);
    harness->StepFrames(10);
    // The target disappears 0.2 seconds into the flight. The 60 frames after it carry the clock to
    // 1.4 seconds, well past the strike, and the damage must not pass to the neighbour one unit
    // further on.
    harness->entities().DespawnEntity(&target);
    harness->StepFrames(60);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Hp(bystander), bystander.HitPoints()->MaxHitPoints());
}

TEST_F(AttackTest, TwoRicochetsHitThreeDistinctEnemiesWithinAttackRange) {
    BattleEntity& archer = Unit(EntityType::SkeletonArcher, {0, 0, 0}); // attack range 6
    std::vector<BattleEntity*> line;
    // The enemies stand 2 apart, so the one at 9 is no more than 6 from any other. It is spared
    // because the two bounces are used up, not because of range. The one at 7 is hit although it
    // is more than 6 from the archer.
    for (float x : {3.0f, 5.0f, 7.0f, 9.0f}) {
        line.push_back(&Enemy(EntityType::Golem, {x, 0, 0}, 5));
    }
    GiveBuffs(archer, {EntityBuffType::RicochetOrSplash});
    Settle();
    archer.Attack()->RangeAttack(line[0]);
    // Enough time for three flights of one second each, and for a fourth hit to show up if the
    // bounces did not stop.
    harness->StepSeconds(4.0);
    EXPECT_EQ(Struck(), (std::set<BattleEntity*>{line[0], line[1], line[2]}));
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(AttackTest, CastersMakeNoRegularAttackButTheirAbilityFires) {
    for (EntityType caster : {EntityType::Wizard, EntityType::Druid}) {
        changes.clear();
        BattleEntity& unit = Unit(caster, {0, 0, 0});
        BattleEntity& enemy = Enemy(EntityType::Golem, {2, 0, 0}, 5);
        Settle();
        unit.Attack()->TryAttack(&enemy);
        harness->StepSeconds(2.0);
        EXPECT_TRUE(changes.empty()) << Game::Balance::ToString(caster);
        EXPECT_FALSE(unit.AnimatorViewController()->animator->IsInState("Attack"));
        // Both units are removed and a frame is run so that the next caster does not meet
        // leftovers from this round.
        harness->entities().DespawnEntity(&unit);
        harness->entities().DespawnEntity(&enemy);
        harness->StepFrames(1);
    }
    BattleEntity& wizard = Unit(EntityType::Wizard, {0, 0, 0});
    BattleEntity& enemy = Enemy(EntityType::Golem, {2, 0, 0}, 5);
    Settle();
    wizard.Ability()->TryUseAbility();
    EXPECT_EQ(Struck(), std::set<BattleEntity*>{&enemy});
    // The count is remembered instead of assumed, so the cooldown check does not depend on how
    // many changes a single cast records.
    const std::size_t afterFirst = changes.size();
    wizard.Ability()->TryUseAbility(); // on cooldown
    EXPECT_EQ(changes.size(), afterFirst);
}

TEST_F(AttackTest, BackstabPicksTheFarthestOpponentInCastRangeAndStepsBehindIt) {
    BattleEntity& assassin = Unit(EntityType::Assassin, {0, 0, 0}); // cast range 8
    // The golems are 3, 7 and 10 away. With a cast range of 8 the last is out of reach, so the one
    // at 7 must be picked, neither the nearest nor the farthest overall.
    Enemy(EntityType::Golem, {3, 0, 0}, 5);
    BattleEntity& farthestInRange = Enemy(EntityType::Golem, {0, 0, 7}, 5);
    Enemy(EntityType::Golem, {-10, 0, 0}, 5);
    Settle();
    // Both positions are taken before the ability runs, because it moves the assassin and the
    // direction could not be worked out afterwards.
    const Vector3 target = farthestInRange.transform().position();
    const Vector3 from = assassin.transform().position();
    ASSERT_TRUE(assassin.Ability()->TryUseBackstabAbility());
    EXPECT_EQ(assassin.StateMachine()->TargetEntity(), &farthestInRange);
    // The landing point is one unit beyond the target on the line of approach. From (0, 0, 0) to a
    // target at (0, 0, 7) the direction is (0, 0, 1), so the assassin ends at (0, 0, 8).
    const Vector3 d = (target - from).Normalized();
    const Vector3 now = assassin.transform().position();
    EXPECT_NEAR(now.x, target.x + d.x, 1e-3f);
    EXPECT_NEAR(now.z, target.z + d.z, 1e-3f);
    EXPECT_TRUE(changes.empty()); // the step itself deals no damage
}

TEST_F(AttackTest, FightersOfAKindShareOneAnimationStateMachineAndStillAnimateApart) {
    BattleEntity& first = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity& second = Unit(EntityType::Spider, {0, 0, 3}, 2);
    BattleEntity& archer = Unit(EntityType::SkeletonArcher, {0, 0, -3});
    BattleEntity& enemy = Enemy(EntityType::Golem, {1, 0, 0}, 5);
    Settle();
    const auto& attacking = first.AnimatorViewController()->animator;
    const auto& waiting = second.AnimatorViewController()->animator;
    // Units of one type share the controller, while the current state and the triggers must stay
    // with each animator. A change that stores either in the shared object would make the second
    // spider attack along with the first.
    EXPECT_EQ(attacking->runtimeAnimatorController(), waiting->runtimeAnimatorController());
    EXPECT_NE(attacking->runtimeAnimatorController(),
              archer.AnimatorViewController()->animator->runtimeAnimatorController());
    first.Attack()->TryAttack(&enemy);
    harness->StepFrames(2);
    EXPECT_TRUE(attacking->IsInState("Attack"));
    EXPECT_FALSE(waiting->IsInState("Attack"));
    EXPECT_FALSE(waiting->IsTriggerSet("Attack"));
}

TEST_F(AttackTest, AttackAnimationFitsIntoTheAttackInterval) {
    // The multiplier is the first value divided by the second, but at least 1: 0.6 / 0.15 gives 4,
    // while 0.6 / 1.2 would give 0.5 and is raised to 1, so a slow attack does not stretch the
    // clip. An interval of zero gives the finite 600, the same as 0.6 / 0.001.
    EXPECT_FLOAT_EQ(EntityAnimatorViewController::CalculateAttackSpeedMultiplier(0.6f, 0.15f), 4.0f);
    EXPECT_FLOAT_EQ(EntityAnimatorViewController::CalculateAttackSpeedMultiplier(0.6f, 0.3f), 2.0f);
    EXPECT_FLOAT_EQ(EntityAnimatorViewController::CalculateAttackSpeedMultiplier(0.6f, 1.2f), 1.0f);
    EXPECT_FLOAT_EQ(EntityAnimatorViewController::CalculateAttackSpeedMultiplier(0.6f, 0.0f), 600.0f);
}

TEST_F(AttackTest, MeleeBlowLandsAtTheHitFrameAndRespectsTheInterval) {
    BattleEntity& spider = Unit(EntityType::Spider, {0, 0, 0}); // clip 0.5 s, hit at 0.3 s, interval 1 s
    BattleEntity& enemy = Enemy(EntityType::Golem, {1, 0, 0}, 5);
    Settle();
    spider.Attack()->TryAttack(&enemy);
    spider.Attack()->TryAttack(&enemy); // inside the interval: ignored
    EXPECT_TRUE(changes.empty());
    harness->StepSeconds(0.5);
    EXPECT_EQ(changes.size(), 1u);
    // Together with the half second before, 1.1 seconds have passed since the first attack, just
    // over the interval of 1, so this attack is accepted and lands 0.3 seconds later.
    harness->StepSeconds(0.6);
    spider.Attack()->TryAttack(&enemy);
    harness->StepSeconds(0.5);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(AttackTest, SplashHitsTheTargetsSideWithinTheRadiusAndShowsItsEffect) {
    BattleEntity& spider = Unit(EntityType::Spider, {0, 0, 0});
    BattleEntity& target = Enemy(EntityType::Golem, {1, 0, 0}, 5);
    // From the target at x = 1 this golem is 1.5 away, inside the radius of 2, and the next is 3
    // away, outside it. The ally is only 1 away, so nothing but its side protects it.
    BattleEntity& near = Enemy(EntityType::Golem, {2.5f, 0, 0}, 5);
    BattleEntity& far = Enemy(EntityType::Golem, {4, 0, 0}, 5);
    BattleEntity& ally = Unit(EntityType::Spider, {1, 0, 1});
    Settle();
    spider.Attack()->splashRadius = 2.0f;
    // Damage is dealt directly, without an attack animation, so the results can be read before any
    // frame is stepped.
    harness->damage().DealAttackDamage(&spider, &target);
    EXPECT_EQ(Struck(), (std::set<BattleEntity*>{&target, &near}));
    EXPECT_FLOAT_EQ(Hp(far), far.HitPoints()->MaxHitPoints());
    EXPECT_FLOAT_EQ(Hp(ally), ally.HitPoints()->MaxHitPoints());
    Engine::Scene& scene = harness->runtime().sceneManager().activeScene();
    Engine::GameObject* splash = scene.FindByName(Game::Battle::BattleTemplates::SplashEffect);
    ASSERT_NE(splash, nullptr);
    // The effect is scaled by the splash radius in x and y and is flat in z, so what the player
    // sees follows the real reach.
    EXPECT_EQ(splash->transform().localScale(), (Vector3{2.0f, 2.0f, 0.0f}));
    harness->StepSeconds(1.0);
    EXPECT_EQ(scene.FindByName(Game::Battle::BattleTemplates::SplashEffect), nullptr);
}

TEST_F(AttackTest, HealOutOfCastRangeIsRetriedAndStartsTheCooldownOnlyWhenItHappens) {
    BattleEntity& druid = Unit(EntityType::Druid, {0, 0, 0}); // cast range 6, radius 3
    BattleEntity& wounded = Unit(EntityType::Spider, {9, 0, 0});
    Settle();
    // Setting hit points directly leaves no entry in `changes`, so the first entry will be the
    // heal itself.
    wounded.HitPoints()->SetCurrentHitPoints(10.0f);
    druid.Ability()->TryUseAbility();
    EXPECT_TRUE(changes.empty());
    // From 9 away the cast failed; at 4 it is within 6. That it works at once proves the failed
    // try started no cooldown.
    wounded.transform().SetPosition({4, 0, 0});
    druid.Ability()->TryUseAbility();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].entity, &wounded);
    EXPECT_EQ(changes[0].change, static_cast<int>(druid.Ability()->AbilityPower()));
    // Wounded again so that there is something to heal; only the cooldown can then explain why the
    // count stays at one.
    wounded.HitPoints()->SetCurrentHitPoints(10.0f);
    druid.Ability()->TryUseAbility();
    EXPECT_EQ(changes.size(), 1u); // cooling down now
}

} // namespace
} // namespace BattleTest
