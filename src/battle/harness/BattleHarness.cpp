/*
 * Runs a battle without the rest of the game around it. The constructor seeds the random
 * generator, loads the balance tables, then builds an arena and a dependency scope. Callers place
 * units and enemies through the scope's entity controller; unit buffs wait in pendingBuffs_ until
 * PrepareForBattle applies them. Run prepares the battle, steps the runtime in frames of
 * frameSeconds until a side is empty or time is up, and reports the winner with the survivors.
 */
#include "battle/harness/BattleHarness.h"

#include "balance/BattleEntitiesInfo.h"
#include "battle/BattleArea.h"
#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/DamageController.h"
#include "battle/EnemyPositionContainer.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityHitPoints.h"
#include "battle/UnitStatsController.h"
#include "battle/effects/UnitBuffEffects.h"
#include "battle/templates/BattleTemplates.h"
#include "buffs/BuffAddingController.h"
#include "buffs/BuffsInfo.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/Upgrades.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/nav/NavSurface.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Game::Battle {

// Buffs requested for a unit, held until the battle is prepared; the Ref yields null if the unit
// is destroyed first.
struct BattleHarness::PendingBuffs {
    Engine::Ref<BattleEntity> unit;
    std::vector<Buffs::EntityBuffType> buffs;
};

namespace {

std::string ReadContentFile(const std::string& relative) {
    const std::string path = std::string(TW_SOURCE_CONTENT_DIR) + "/" + relative;
    // Binary mode keeps line endings as stored. A file that can't be opened throws, so the harness
    // isn't built on an empty table.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("Cannot read " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

BattleHarness::BattleHarness() : BattleHarness(Options{}) {}

BattleHarness::BattleHarness(Options options) : options_(std::move(options)) {
    // Seeded before anything is built, so that the same seed starts from the same random sequence.
    Engine::Random::InitState(options_.seed);
    BattleTemplates::RegisterAll();

    balance_ = std::make_shared<Balance::BalanceContainer>();
    auto entityTable = std::make_shared<Balance::BattleEntitiesInfo>();
    entityTable->LoadStoredRows(options_.entitiesTable.empty() ? ReadContentFile("balance/entities.tsv")
                                                               : options_.entitiesTable,
                                "entities.tsv", nullptr);
    auto buffTable = std::make_shared<Buffs::BuffsInfo>();
    buffTable->LoadStoredRows(options_.buffsTable.empty() ? ReadContentFile("balance/buffs.tsv")
                                                          : options_.buffsTable,
                              "buffs.tsv", nullptr);
    balance_->tables = {entityTable, buffTable, BattleTemplates::CreateObjectsContainer()};
    // The upgrade table and record exist only when upgrades were bought; BuildScope tells the two
    // cases apart by upgradesBought_.
    if (!options_.globalUpgradesBought.empty()) {
        auto upgrades = std::make_shared<Economy::Upgrades>();
        upgrades->LoadStoredRows(options_.upgradesTable.empty()
                                     ? ReadContentFile("balance/global_upgrades.tsv")
                                     : options_.upgradesTable,
                                 "global_upgrades.tsv", nullptr);
        balance_->tables.push_back(upgrades);
        upgradesBought_ = std::make_unique<Economy::GlobalUpgradesSlot>();
        upgradesBought_->UpgradesBought = options_.globalUpgradesBought;
    }

    // The arena must come first, because BuildScope registers the area that BuildArena creates.
    BuildArena();
    BuildScope();
}

BattleHarness::~BattleHarness() {
    // Objects first (their hooks may still reach the controllers), then the scope.
    runtime_.sceneManager().activeScene().SetObjectInjector(nullptr);
    // Destroyed at once, since no further frame will run a delayed removal before the scope goes.
    for (Engine::GameObject* root : runtime_.sceneManager().activeScene().GetRootGameObjects()) {
        Engine::DestroyImmediate(root);
    }
    scope_->Dispose();
}

void BattleHarness::BuildArena() {
    Engine::GameObject& arena = Engine::GameObject::Create("Arena");
    surface_ = &arena.AddComponent<Engine::NavSurface>();
    Engine::NavBuildSettings settings;
    settings.maxAgents = options_.maxAgents;
    // The walkable surface and the battle area share one side length, so an arenaSize of 20 gives
    // 20 by 20 for both.
    surface_->BuildRectangle(Engine::Vector3::Zero(), {options_.arenaSize, options_.arenaSize}, settings);
    area_ = &arena.AddComponent<BattleArea>(Engine::Vector3::Zero(),
                                            Engine::Vector3{options_.arenaSize, 0.0f, options_.arenaSize});
    spawnRing_ = &arena.AddComponent<EnemyPositionContainer>(Engine::Vector3::Zero(), options_.spawnRadius,
                                                             options_.spawnWidth);
}

void BattleHarness::BuildScope() {
    Engine::DI::ContainerBuilder builder;
    builder.RegisterInstance(balance_);
    builder.RegisterComponent(*area_);
    builder.Register<BattleEntityController>();
    builder.Register<DamageController>();
    if (upgradesBought_) {
        // Built by hand because a container-made controller would look for bought upgrades in the
        // storage, which isn't registered here. It holds plain pointers to balance_ and
        // upgradesBought_, so both must outlive its use. Initialize runs before registration so
        // the sums are ready for the first unit.
        auto stats = std::make_shared<UnitStatsController>(balance_.get(), upgradesBought_.get());
        stats->Initialize();
        builder.RegisterInstance(stats);
    } else {
        builder.Register<UnitStatsController>();
    }
    scope_ = builder.Build();
    // The scene gets a plain pointer to the scope, which is why the destructor clears it before
    // disposing.
    runtime_.sceneManager().activeScene().SetObjectInjector(scope_.get());
}

BattleEntityController& BattleHarness::entities() {
    return scope_->Resolve<BattleEntityController>();
}

DamageController& BattleHarness::damage() {
    return scope_->Resolve<DamageController>();
}

BattleEntity* BattleHarness::PlaceUnit(Balance::EntityType type, int level, Engine::Vector3 position,
                                       std::vector<Buffs::EntityBuffType> buffs) {
    BattleEntity* unit = entities().TrySpawnEntity(type, level, position, Engine::Quaternion::Identity());
    // A failed spawn returns null and drops its buffs. Buffs queued after PrepareForBattle aren't
    // applied, as it does its work only once.
    if (unit != nullptr && !buffs.empty()) {
        pendingBuffs_.push_back(std::make_unique<PendingBuffs>(PendingBuffs{unit, std::move(buffs)}));
    }
    return unit;
}

BattleEntity* BattleHarness::PlaceEnemy(Balance::EntityType type, int level,
                                        std::optional<Engine::Vector3> position) {
    const Engine::Vector3 at = position ? *position : spawnRing_->GetRandomEnemySpawnPosition();
    // Enemies look along Back, opposite to the units' identity rotation.
    return entities().TrySpawnEntity(type, level, at,
                                     Engine::Quaternion::LookRotation(Engine::Vector3::Back()));
}

void BattleHarness::PrepareForBattle() {
    if (prepared_) {
        return;
    }
    prepared_ = true;
    const Buffs::BuffAddingController adding(*balance_);
    for (const auto& pending : pendingBuffs_) {
        BattleEntity* unit = pending->unit.Get();
        if (unit == nullptr) {
            continue;
        }
        // All buffs go onto the unit before ApplyAll, which reads them to decide which effect
        // components to add.
        for (Buffs::EntityBuffType buff : pending->buffs) {
            adding.TryAddBuffToEntityObject(unit->gameObject(), buff);
        }
        UnitBuffEffects::ApplyAll(*unit, *scope_);
    }
    // Both sides get ready only after the buffs are in place; every entity needs its hit points
    // component here.
    for (BattleEntity* entity : Side(true)) {
        entity->StateMachine()->PrepareForBattle();
        entity->HitPoints()->ResetOnDeadAction();
    }
    for (BattleEntity* entity : Side(false)) {
        entity->StateMachine()->PrepareForBattle();
        entity->HitPoints()->ResetOnDeadAction();
    }
}

void BattleHarness::StepFrames(int frames) {
    runtime_.StepFrames(frames, options_.frameSeconds);
}

void BattleHarness::StepSeconds(double seconds) {
    runtime_.StepSeconds(seconds, options_.frameSeconds);
}

// Builds a new list on each call. Destroyed entities and those without a state machine are left
// out, so callers can use StateMachine() directly.
std::vector<BattleEntity*> BattleHarness::Side(bool units) const {
    std::vector<BattleEntity*> result;
    for (const auto& item : scope_->Resolve<BattleEntityController>().Entities()) {
        BattleEntity* entity = item->Value().Get();
        if (entity != nullptr && entity->StateMachine() != nullptr &&
            entity->IsOfSide(units ? TargetType::UnitStateMachine : TargetType::EnemyStateMachine)) {
            result.push_back(entity);
        }
    }
    return result;
}

std::vector<BattleEntity*> BattleHarness::Units() const {
    return Side(true);
}

std::vector<BattleEntity*> BattleHarness::Enemies() const {
    return Side(false);
}

BattleOutcome::Survivor BattleHarness::Describe(const BattleEntity& entity) {
    const EntityHitPoints* hitPoints = entity.HitPoints();
    return {entity.Type(), entity.Level(), hitPoints == nullptr ? 0.0f : hitPoints->CurrentHitPoints()};
}

BattleOutcome BattleHarness::Run(float timeLimitSeconds) {
    PrepareForBattle();
    // Time is measured from here, so frames stepped before Run don't count against the limit.
    const double start = Engine::Time::timeAsDouble();
    BattleOutcome outcome;
    while (true) {
        const bool unitsGone = Units().empty();
        const bool enemiesGone = Enemies().empty();
        const double elapsed = Engine::Time::timeAsDouble() - start;
        // Checked before stepping, so a side that is empty from the start ends the battle without
        // a frame. The limit can be overshot by part of a frame: with frames of 0.4 s and a limit
        // of 1, the run ends at 1.2.
        if (unitsGone || enemiesGone || elapsed >= timeLimitSeconds) {
            // Units are tested first, so the enemies win when both sides are empty. A side emptied
            // in the frame that reaches the limit still decides the battle.
            outcome.winner = unitsGone     ? BattleOutcome::Winner::Enemies
                             : enemiesGone ? BattleOutcome::Winner::Units
                                           : BattleOutcome::Winner::TimeLimit;
            outcome.seconds = static_cast<float>(elapsed);
            break;
        }
        runtime_.Step(options_.frameSeconds);
    }
    for (BattleEntity* unit : Units()) {
        outcome.units.push_back(Describe(*unit));
    }
    for (BattleEntity* enemy : Enemies()) {
        outcome.enemies.push_back(Describe(*enemy));
    }
    return outcome;
}

} // namespace Game::Battle
