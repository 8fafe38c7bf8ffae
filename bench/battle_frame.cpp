#include "battle/BattleEntity.h"
#include "battle/EntityHitPoints.h"
#include "battle/harness/BattleHarness.h"

#include <benchmark/benchmark.h>

namespace {

using Game::Balance::EntityType;
using Game::Battle::BattleHarness;

constexpr EntityType kUnitKinds[] = {EntityType::Spider, EntityType::SkeletonArcher, EntityType::Assassin,
                                     EntityType::Wizard, EntityType::Druid};
constexpr EntityType kEnemyKinds[] = {EntityType::Skeleton, EntityType::Gargoyle, EntityType::Zerg,
                                      EntityType::Golem,    EntityType::Healer,   EntityType::Ninja};

/// Half units on a grid in the middle, half enemies on the ring.
void Populate(BattleHarness& harness, int entities, bool immortal) {
    for (int i = 0; i < entities / 2; ++i) {
        const float x = static_cast<float>(i % 10) - 4.5f;
        const float z = static_cast<float>(i / 10) - 2.0f;
        auto* unit = harness.PlaceUnit(kUnitKinds[i % 5], 1 + i % 3, {x, 0, z});
        if (immortal && unit != nullptr) {
            unit->HitPoints()->baseHitPoints = 1.0e9f;
        }
    }
    for (int i = 0; i < entities - entities / 2; ++i) {
        auto* enemy = harness.PlaceEnemy(kEnemyKinds[i % 6], 1 + i % 3);
        if (immortal && enemy != nullptr) {
            enemy->HitPoints()->baseHitPoints = 1.0e9f;
        }
    }
}

BattleHarness::Options BenchOptions() {
    BattleHarness::Options options;
    options.seed = 5;
    options.arenaSize = 60.0f;
    options.spawnRadius = 18.0f;
    options.spawnWidth = 6.0f;
    return options;
}

/// One frame of a battle in full swing (nobody can die, so the count stays).
void BM_BattleFrame(benchmark::State& state) {
    BattleHarness harness(BenchOptions());
    Populate(harness, static_cast<int>(state.range(0)), true);
    harness.PrepareForBattle();
    harness.StepSeconds(3.0); // everyone has found a target and most are fighting
    for (auto _ : state) {
        harness.StepFrames(1);
    }
    state.counters["entities"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

/// A whole battle of 200 entities until one side is gone.
void BM_WholeBattle200(benchmark::State& state) {
    for (auto _ : state) {
        BattleHarness harness(BenchOptions());
        Populate(harness, 200, false);
        const auto outcome = harness.Run(300.0f);
        benchmark::DoNotOptimize(outcome.seconds);
        state.counters["battle_seconds"] = outcome.seconds;
    }
}
BENCHMARK(BM_WholeBattle200)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
