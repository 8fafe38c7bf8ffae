#pragma once

#include "balance/BalanceContainer.h"
#include "balance/EntityType.h"
#include "battle/harness/BattleOutcome.h"
#include "buffs/EntityBuffType.h"
#include "engine/core/Runtime.h"
#include "engine/core/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class NavSurface;
namespace DI {
class Container;
}
} // namespace Engine

namespace Game::Economy {
class GlobalUpgradesSlot;
}

namespace Game::Battle {
class BattleEntityController;
class DamageController;
class BattleArea;
class BattleEntity;
class EnemyPositionContainer;

/// A battle without the rest of the game, for tests and tools: its own engine runtime, an arena with a
/// navigation surface, the battle area and the enemy spawn ring, the battle's templates and controllers
/// in one scope. Place units and enemies, prepare them as a wave start does, then run fixed frames.
class BattleHarness {
public:
    struct Options {
        std::uint64_t seed = 1;
        float arenaSize = 30.0f;  ///< Side of the square battle area and ground.
        float spawnRadius = 9.0f; ///< Enemy spawn ring around the centre.
        float spawnWidth = 2.0f;
        float frameSeconds = 1.0f / 60.0f;
        int maxAgents = 512; ///< Entities the navigation crowd can hold at once.
        /// Table texts; empty means the shipped content/balance files.
        std::string entitiesTable;
        std::string buffsTable;
        /// The global upgrades bought before the battle (ids of `upgradesTable`, the shipped table when
        /// empty); the units get their summed percentages.
        std::vector<int> globalUpgradesBought;
        std::string upgradesTable;
    };

    BattleHarness();
    explicit BattleHarness(Options options);
    ~BattleHarness();
    BattleHarness(const BattleHarness&) = delete;
    BattleHarness& operator=(const BattleHarness&) = delete;

    /// A unit at `position` that will get `buffs` (cell buffs) when the battle is prepared.
    BattleEntity* PlaceUnit(Balance::EntityType type, int level, Engine::Vector3 position,
                            std::vector<Buffs::EntityBuffType> buffs = {});
    /// An enemy at `position`, or at a random point of the spawn ring.
    BattleEntity* PlaceEnemy(Balance::EntityType type, int level,
                             std::optional<Engine::Vector3> position = std::nullopt);

    /// The wave start: cell buffs and their effects on every unit, then every entity into battle.
    void PrepareForBattle();
    void StepFrames(int frames);
    void StepSeconds(double seconds);
    /// Prepares (once) and steps frames until one side is gone or `timeLimitSeconds` passed.
    BattleOutcome Run(float timeLimitSeconds);

    std::vector<BattleEntity*> Units() const;
    std::vector<BattleEntity*> Enemies() const;

    Engine::Runtime& runtime() { return runtime_; }
    Engine::DI::Container& scope() { return *scope_; }
    Balance::BalanceContainer& balance() { return *balance_; }
    BattleEntityController& entities();
    DamageController& damage();
    BattleArea& area() { return *area_; }
    EnemyPositionContainer& spawnRing() { return *spawnRing_; }
    const Options& options() const { return options_; }

private:
    struct PendingBuffs;

    void BuildArena();
    void BuildScope();
    std::vector<BattleEntity*> Side(bool units) const;
    static BattleOutcome::Survivor Describe(const BattleEntity& entity);

    Options options_;
    Engine::Runtime runtime_;
    std::shared_ptr<Balance::BalanceContainer> balance_;
    std::unique_ptr<Economy::GlobalUpgradesSlot> upgradesBought_;
    std::shared_ptr<Engine::DI::Container> scope_;
    Engine::NavSurface* surface_ = nullptr;
    BattleArea* area_ = nullptr;
    EnemyPositionContainer* spawnRing_ = nullptr;
    std::vector<std::unique_ptr<PendingBuffs>> pendingBuffs_;
    bool prepared_ = false;
};

} // namespace Game::Battle
