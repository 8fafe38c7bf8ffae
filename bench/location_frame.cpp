// Frames of the first location's merge phase, headless (the game as `tilewarden --headless` runs it):
// the board waiting for the player, the same board while a shop unit is being dragged, and the building of
// the scene.
#include "LocationSession.h"

#include <benchmark/benchmark.h>

namespace {

/// Nothing moves: the frame's fixed costs (components, layout checks, preparing the picture).
void BM_LocationIdleFrame(benchmark::State& state) {
    Bench::LocationSession session;
    for (auto _ : state) {
        session.Frame();
    }
}
BENCHMARK(BM_LocationIdleFrame)->Unit(benchmark::kMicrosecond);

/// A shop unit held under the pointer, which moves a few pixels every frame.
void BM_MergeDragFrame(benchmark::State& state) {
    Bench::LocationSession session;
    const auto unit = session.ShopUnitOnScreen();
    if (!unit) {
        state.SkipWithError("no unit in the shop");
        return;
    }
    session.input().PointerDown(*unit);
    session.Frame();
    Engine::Vector2 pointer = *unit + Engine::Vector2{0.0f, 40.0f}; // past the drag threshold
    session.input().PointerMove(pointer);
    session.Frame();
    if (!session.input().pointerEventData().dragging) {
        state.SkipWithError("the press did not start a drag");
        return;
    }
    float step = 3.0f;
    for (auto _ : state) {
        pointer.x += step;
        if (pointer.x > unit->x + 60.0f || pointer.x < unit->x - 60.0f) {
            step = -step;
        }
        session.input().PointerMove(pointer);
        session.Frame();
    }
    state.counters["dragging"] = session.input().pointerEventData().dragging ? 1.0 : 0.0;
    session.input().PointerUp(pointer);
    session.Frame();
}
BENCHMARK(BM_MergeDragFrame)->Unit(benchmark::kMicrosecond);

/// The frame that builds the location scene again (its objects, scope and first layout), and the frame
/// after it, in which its components start.
void BM_LocationSceneLoad(benchmark::State& state) {
    Bench::LocationSession session;
    for (auto _ : state) {
        session.runtime.sceneManager().LoadScene("Location_1");
        session.Frame();
        session.Frame();
    }
}
BENCHMARK(BM_LocationSceneLoad)->Unit(benchmark::kMillisecond);

} // namespace
