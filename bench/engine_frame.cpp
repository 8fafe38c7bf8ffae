#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

/// Moves its object a little every frame, the typical work of a view or an entity.
class Mover : public Engine::Component {
protected:
    void Update() override {
        transform().SetLocalPosition(transform().localPosition() +
                                     Engine::Vector3{0.0f, 0.0f, Engine::Time::deltaTime()});
    }
};

/// One frame of 1,000 objects, each with one updating component (half of them children of another).
void OneFrameWithUpdatingObjects(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    Engine::GameObject* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& object = Engine::GameObject::Create(
            "Object", i % 2 == 1 && parent != nullptr ? &parent->transform() : nullptr);
        object.AddComponent<Mover>();
        parent = &object;
    }
    runtime.Step(0.016f); // Start runs in the first frame
    for (auto _ : state) {
        runtime.Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(OneFrameWithUpdatingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
