#include "battle/BattleEntity.h"
#include "battle/EntityHitPoints.h"
#include "battle/harness/BattleHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Game::Balance::EntityType;
using Game::Battle::BattleHarness;

constexpr EntityType kUnitKinds[] = {EntityType::Spider, EntityType::SkeletonArcher, EntityType::Assassin,
                                     EntityType::Wizard, EntityType::Druid};
constexpr EntityType kEnemyKinds[] = {EntityType::Skeleton, EntityType::Gargoyle, EntityType::Zerg,
                                      EntityType::Golem,    EntityType::Healer,   EntityType::Ninja};

/// Half units on a grid in the middle, half enemies on the ring. The grid is ten units wide, twenty for
/// armies above 200 units, so that every unit stands on the ground.
void Populate(BattleHarness& harness, int entities, bool immortal) {
    const int columns = entities / 2 > 200 ? 20 : 10;
    for (int i = 0; i < entities / 2; ++i) {
        const float x = static_cast<float>(i % columns) - static_cast<float>(columns - 1) * 0.5f;
        const float z = static_cast<float>(i / columns) - 2.0f;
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
    options.maxAgents = 1024; // room for the largest battle measured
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
    state.counters["components"] = static_cast<double>(harness.runtime().ComponentCount());
}
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

/// Seconds per frame of a battle in full swing with `entities` fighters, over `frames` frames.
double SecondsPerFrame(int entities, int frames) {
    BattleHarness harness(BenchOptions());
    Populate(harness, entities, true);
    harness.PrepareForBattle();
    harness.StepSeconds(3.0);
    const auto start = std::chrono::steady_clock::now();
    harness.StepFrames(frames);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

/// How the frame grows with the number of fighters: the frame at 200, 400 and 800 entities, measured one
/// after the other in each iteration, and the factor per doubling (x2 would be linear) from the median
/// frame of each size, so that one iteration disturbed by the rest of the machine does not sway it.
void BM_BattleGrowth(benchmark::State& state) {
    std::vector<double> at200;
    std::vector<double> at400;
    std::vector<double> at800;
    for (auto _ : state) {
        at200.push_back(SecondsPerFrame(200, 120));
        at400.push_back(SecondsPerFrame(400, 120));
        at800.push_back(SecondsPerFrame(800, 120));
    }
    const double median200 = Median(at200);
    const double median400 = Median(at400);
    const double median800 = Median(at800);
    state.counters["ms_200"] = median200 * 1000.0;
    state.counters["ms_400"] = median400 * 1000.0;
    state.counters["ms_800"] = median800 * 1000.0;
    state.counters["x_200_400"] = median400 / median200;
    state.counters["x_400_800"] = median800 / median400;
    state.counters["x_per_doubling"] = std::sqrt(median800 / median200);
}
BENCHMARK(BM_BattleGrowth)->Unit(benchmark::kSecond)->Iterations(7);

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
