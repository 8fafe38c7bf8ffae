// The digest of the shipped content that every recorded run starts with (it is taken while the game
// starts): every file under the content folder read and hashed, in one SHA-256 and one per part.
#include "engine/platform/ContentPath.h"
#include "replay/ContentDigest.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ContentDigest(benchmark::State& state) {
    const auto root = Engine::ContentPath::Root();
    for (auto _ : state) {
        auto digest = Game::Replay::ContentDigest::Of(root);
        benchmark::DoNotOptimize(digest.total);
        state.counters["parts"] = static_cast<double>(digest.parts.size());
    }
}
BENCHMARK(BM_ContentDigest)->Unit(benchmark::kMillisecond);

} // namespace
