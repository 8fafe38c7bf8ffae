#include "engine/core/Event.h"

#include <benchmark/benchmark.h>

namespace {

struct Counter {
    long long total = 0;
    void OnValue(int value) { total += value; }
};

/// One raise of an event with ten lambda listeners.
void BM_EventRaiseTenLambdas(benchmark::State& state) {
    Engine::Event<int> event;
    long long total = 0;
    for (int i = 0; i < 10; ++i) {
        event.AddListener([&total](int value) { total += value; });
    }
    int value = 0;
    for (auto _ : state) {
        event.Invoke(++value);
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_EventRaiseTenLambdas);

/// One raise of an event with ten (target, method) listeners.
void BM_EventRaiseTenMembers(benchmark::State& state) {
    Engine::Event<int> event;
    Counter counters[10];
    for (Counter& counter : counters) {
        event.AddListener(&counter, &Counter::OnValue);
    }
    int value = 0;
    for (auto _ : state) {
        event.Invoke(++value);
    }
    benchmark::DoNotOptimize(counters[0].total);
}
BENCHMARK(BM_EventRaiseTenMembers);

/// A raise during which one listener removes and re-adds another, so the list is copied once per raise.
void BM_EventRaiseTenWithChangeDuringRaise(benchmark::State& state) {
    Engine::Event<int> event;
    Counter counters[9];
    event.AddListener([&](int) {
        event.RemoveListener(&counters[0], &Counter::OnValue);
        event.AddListener(&counters[0], &Counter::OnValue);
    });
    for (Counter& counter : counters) {
        event.AddListener(&counter, &Counter::OnValue);
    }
    int value = 0;
    for (auto _ : state) {
        event.Invoke(++value);
    }
    benchmark::DoNotOptimize(counters[1].total);
}
BENCHMARK(BM_EventRaiseTenWithChangeDuringRaise);

} // namespace

BENCHMARK_MAIN();
