#pragma once

#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/DamageController.h"
#include "battle/EntityAttack.h"
#include "battle/EntityDefence.h"
#include "battle/EntityHitPoints.h"
#include "battle/effects/UnitBuffEffects.h"
#include "battle/harness/BattleHarness.h"
#include "buffs/BuffAddingController.h"
#include "buffs/EntityBuffType.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace BattleTest {

using Engine::Vector3;
using Game::Balance::DamageType;
using Game::Balance::EntityType;
using Game::Battle::BattleEntity;
using Game::Battle::BattleHarness;
using Game::Buffs::EntityBuffType;

/// Buff rows with round numbers the tests can reason about.
inline const char* const TestBuffs = "Type\tDesc\tValue 1\tValue 2\tValue 3\tValue 4\n"
                                     "Armor\t\t0.2\t0\t0\t0\n"
                                     "Shield\t\t0.5\t4\t0\t0\n"
                                     "Berserk\t\t2\t5\t3\t2\n"
                                     "ChainLightning\t\t0.1\t3\t1\t0\n"
                                     "RicochetOrSplash\t\t2\t0\t0\t0\n"
                                     "Vampirism\t\t0.5\t0\t0\t0\n"
                                     "Crit\t\t2\t1\t0\t0\n"
                                     "Dodge\t\t1\t0\t0\t0\n"
                                     "HitPoints\t\t1.5\t0\t0\t0\n"
                                     "DoubleAttack\t\t1\t0\t0\t0\n"
                                     "Giant\t\t1.6\t1.3\t0\t0\n";

/// A harness with the test buff rows; entities are placed but stay out of battle unless a test says so,
/// so nothing moves or fights on its own.
class BattleFixture : public ::testing::Test {
protected:
    static BattleHarness::Options TestOptions() {
        BattleHarness::Options options;
        options.buffsTable = TestBuffs;
        options.frameSeconds = 0.02f;
        return options;
    }

    BattleFixture() : harness(std::make_unique<BattleHarness>(TestOptions())) {
        harness->damage().OnUnitHitPointsChangedEvent().AddListener(
            [this](const Game::Battle::DamageController::EntityRef& entity, const int& change,
                   const bool& isCrit) {
                changes.push_back({entity.Get(), change, isCrit});
            });
    }

    /// Gives `entity` the buff rows of those kinds and their effect components, as a wave start does.
    void GiveBuffs(BattleEntity& entity, std::vector<EntityBuffType> buffs) {
        const Game::Buffs::BuffAddingController adding(harness->balance());
        for (EntityBuffType buff : buffs) {
            EXPECT_TRUE(adding.TryAddBuffToEntityObject(entity.gameObject(), buff));
        }
        Game::Battle::UnitBuffEffects::ApplyAll(entity, harness->scope());
    }

    BattleEntity& Unit(EntityType type, Vector3 position, int level = 1) {
        BattleEntity* unit = harness->PlaceUnit(type, level, position);
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    BattleEntity& Enemy(EntityType type, Vector3 position, int level = 1) {
        BattleEntity* enemy = harness->PlaceEnemy(type, level, position);
        EXPECT_NE(enemy, nullptr);
        return *enemy;
    }

    /// Lets the new entities run their first-frame hooks (hit points fill up, effects load).
    void Settle() { harness->StepFrames(2); }

    static float Hp(const BattleEntity& entity) { return entity.HitPoints()->CurrentHitPoints(); }

    struct Change {
        BattleEntity* entity;
        int change;
        bool isCrit;
    };

    std::unique_ptr<BattleHarness> harness;
    std::vector<Change> changes;
};

} // namespace BattleTest
