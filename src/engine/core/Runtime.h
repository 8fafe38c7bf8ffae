#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/FramePhase.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class IObjectInjector;

/// One engine instance: clocks, scenes, scheduler, random generator, resources and templates, and the
/// frame loop. Constructing one makes it the current runtime (the previous one comes back when it ends);
/// destroying it destroys every object and suspended task, so the next one starts clean.
///
/// A frame (Step) runs, in this order: Input hooks; the fixed steps due (each: FixedUpdate of components,
/// then FixedStep hooks); Update of components; Tick hooks; the scheduler; Tween hooks; LateUpdate of
/// components; LateTick hooks; destruction of objects marked destroyed; the scene load asked for; Render
/// hooks. Start runs before a component's first FixedUpdate/Update, in the frame after it was created.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The current runtime, or nullptr.
    static Runtime* Current();
    /// The current runtime; throws std::logic_error when there is none.
    static Runtime& Require();

    /// Runs exactly one frame lasting `frameSeconds` of unscaled time: as many game steps as
    /// Time::frameSteps() asks for (each all of the above but Input, which only the first has, and Render,
    /// which follows the last), then Render.
    void Step(float frameSeconds);
    void StepFrames(int frames, float frameSeconds);
    /// Runs frames of `frameSeconds` until at least `seconds` have passed.
    void StepSeconds(double seconds, float frameSeconds);
    bool IsInFrame() const { return inFrame_; }

    FrameHookToken AddFrameHook(FramePhase phase, std::function<void()> hook) {
        return hooks_.Add(phase, std::move(hook));
    }
    bool RemoveFrameHook(FrameHookToken token) { return hooks_.Remove(token); }

    SceneManager& sceneManager() { return *scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RandomGenerator& random() { return random_; }
    ResourceRegistry& resources() { return resources_; }

    /// The injector for copies made where no scene injector is installed (a root scope).
    void SetObjectInjector(IObjectInjector* injector) { injector_ = injector; }
    IObjectInjector* objectInjector() const { return injector_; }

    /// Replaces the real clock behind Time::realtimeSinceStartup: it returns seconds since start-up.
    void SetRealClock(std::function<double()> clock);

    /// While a batch lives, components added anywhere wait with Awake/OnEnable until the outermost batch
    /// ends; then they wake in the order they were added. Template copies and scene builds use one, so
    /// their injector runs before any component wakes.
    class AwakeBatch {
    public:
        explicit AwakeBatch(Runtime& runtime);
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;

    private:
        Runtime& runtime_;
    };

    /// Number of components that get frame calls (for tests and benchmarks).
    std::size_t ComponentCount() const { return components_.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend void Destroy(Object* object, float delaySeconds);
    friend void DestroyImmediate(Object* object);

    /// Calls one hook of `component`; an exception it throws is logged with the component as context.
    static void CallHook(Component& component, void (Component::*hook)());

    // Component bookkeeping.
    void OnComponentAttached(Component& component);
    void FlushAwakeBatch();

    // Destruction.
    void MarkForDestroy(Object& object);
    void DestroyMarked();
    /// Tears down `object` (a game object with its hierarchy, or one component) now.
    void DestroyNow(Object& object);
    void DestroyGameObjects(const std::vector<GameObject*>& roots);
    void DestroyComponent(Component& component);

    // Frame parts.
    /// One game step: `unscaled` seconds of unscaled time, `scaled` of game time.
    void RunGameStep(double unscaled, double scaled, bool withInput);
    void RunStarts();
    void RunFixedSteps();
    /// Calls `hook` on every updating component of `walk`; one whose class has no such hook leaves the walk.
    void ForEachUpdating(ComponentRegistry::Walk walk, void (Component::*hook)());

    /// The component whose empty base hook ran last (Component::NoteHookUnused); hooks run on one thread.
    static inline Component* unusedHookOf_ = nullptr;

    FrameHooks hooks_;
    TimeState time_;
    RandomGenerator random_;
    ResourceRegistry resources_;
    Scheduler scheduler_;
    ComponentRegistry components_;
    std::unique_ptr<SceneManager> scenes_;
    IObjectInjector* injector_ = nullptr;
    Runtime* previous_ = nullptr;

    int awakeBatchDepth_ = 0;
    std::vector<Ref<Component>> awakeQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::size_t unstarted_ = 0; ///< Registered components whose Start has not run.
    bool inFrame_ = false;
    bool tearingDown_ = false;
};

} // namespace Engine
