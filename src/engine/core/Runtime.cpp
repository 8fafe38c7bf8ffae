/*
 * Drives the frame loop and the life and death of components and game objects. Step turns a frame
 * time into one or more game steps; each moves the clocks, walks the component registry and the
 * frame hooks in a fixed order, then tears down what was marked for destruction. Hooks called from
 * here go through CallHook, so an exception ends one hook and not the frame. Flags such as
 * started_ and destroying_ are set before the hook they concern runs, because a hook may itself
 * create or destroy objects.
 */
#include "engine/core/Runtime.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <random>
#include <stdexcept>

namespace Engine {

namespace {

// Top of a stack of runtimes linked through previous_, or null when none exists.
Runtime* current = nullptr;

/// The double a float frame time stands for: 0.02f is taken as 0.02, so fixed steps and delays line up
/// with the decimal times a caller writes instead of drifting by the float's binary error.
double DecimalValue(float value) {
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.02f becomes "0.02", and parsing that gives the nearest double. The buffer holds any float
    // in this form.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

// One draw fills the upper 32 bits of the seed, the other the lower 32.
std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Slack in seconds for sums of doubles that end just short of the decimal value they should reach.
constexpr double FixedStepTolerance = 1e-9;

} // namespace

// The scheduler keeps to the order of the members: time_ is declared before it and so exists when
// it is built. previous_ has to read current before the body replaces it.
Runtime::Runtime() : random_(FreshSeed()), scheduler_(time_), previous_(current) {
    const auto start = std::chrono::steady_clock::now();
    time_.realClock = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Set before the scene manager is built, so whatever its constructor does already sees this
    // runtime as the current one.
    current = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    tearingDown_ = true;
    scheduler_.Shutdown();
    // Hooks of the dying objects run in here, so the resources and the current pointer are given
    // up only afterwards and Resources::Load still works in an OnDestroy.
    scenes_->DestroyAll();
    scheduler_.Shutdown(); // whatever the last OnDestroy calls scheduled
    scenes_.reset();
    resources_.Clear();
    if (current == this) {
        current = previous_;
    } else {
        PlatformLog::Error("Runtime: runtimes must end in the reverse order of their creation");
    }
}

Runtime* Runtime::Current() {
    return current;
}

Runtime& Runtime::Require() {
    if (current == nullptr) {
        throw std::logic_error("No engine runtime exists: create an Engine::Runtime first");
    }
    return *current;
}

void Runtime::SetRealClock(std::function<double()> clock) {
    // An empty function is ignored, which keeps the clock callable.
    if (clock) {
        time_.realClock = std::move(clock);
    }
}

void Runtime::CallHook(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        PlatformLog::Write(LogType::Exception, e.what(), &component);
    } catch (...) {
        PlatformLog::Write(LogType::Exception, "unknown exception in a component hook", &component);
    }
}

// ---- frame loop ------------------------------------------------------------------------------

void Runtime::Step(float frameSeconds) {
    // A hook that steps the runtime would move the clocks and start new walks in the middle of
    // this frame.
    if (inFrame_) {
        PlatformLog::Error("Runtime.Step: a frame is already running; nested steps are ignored");
        return;
    }
    // A NaN, infinite or negative time would spoil the running clocks for good, so the frame still
    // runs, but with no time passing.
    if (!std::isfinite(frameSeconds) || frameSeconds < 0.0f) {
        PlatformLog::Error(
            fmt::format("Runtime.Step: frame time must be 0 or more seconds, got {0}", frameSeconds));
        frameSeconds = 0.0f;
    }
    inFrame_ = true;
    const double unscaled = DecimalValue(frameSeconds);
    // With game time stopped, extra steps would advance nothing, so there is just one; otherwise
    // the request is held between 1 and MaxFrameSteps.
    const int steps = time_.timeScale > 0.0f ? std::clamp(time_.frameSteps, 1, TimeState::MaxFrameSteps) : 1;
    time_.stepsInFrame = steps;
    // The scaled time is not divided among the steps, while the unscaled time is. With a frame of
    // 0.02, a time scale of 1 and 2 steps, each step gets 0.02 of game time and 0.01 of unscaled
    // time, so the game runs at double speed.
    const double scaled = unscaled * static_cast<double>(time_.timeScale);
    for (int step = 0; step < steps; ++step) {
        time_.stepOfFrame = step;
        RunGameStep(unscaled / steps, scaled, step == 0);
    }
    time_.stepOfFrame = 0;
    time_.stepsInFrame = 1;
    hooks_.Run(FramePhase::Render);
    // Render hooks may have destroyed components too, and the destroy functions put off compaction
    // while inFrame_ is set.
    components_.Compact();
    inFrame_ = false;
}

void Runtime::RunGameStep(double unscaled, double scaled, bool withInput) {
    // Counts game steps, not calls of Step: a frame with 3 steps adds 3.
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = scaled;
    time_.unscaledTime += unscaled;
    time_.time += scaled;

    if (withInput) {
        hooks_.Run(FramePhase::Input);
    }
    RunStarts();
    RunFixedSteps();
    // Asked again because code run in the fixed steps may have changed which components want
    // Start, and Start has to come before the Update below.
    RunStarts();
    ForEachUpdating(ComponentRegistry::Walk::Update, &Component::Update);
    hooks_.Run(FramePhase::Tick);
    scheduler_.Run();
    hooks_.Run(FramePhase::Tween);
    ForEachUpdating(ComponentRegistry::Walk::LateUpdate, &Component::LateUpdate);
    hooks_.Run(FramePhase::LateTick);
    // Marked objects go before a pending load is applied, so their hooks run ahead of the scene
    // change.
    DestroyMarked();
    scenes_->ApplyPendingLoad();
}

void Runtime::StepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(frameSeconds);
    }
}

void Runtime::StepSeconds(double seconds, float frameSeconds) {
    if (inFrame_) {
        PlatformLog::Error("Runtime.StepSeconds: a frame is already running; nested steps are ignored");
        return;
    }
    // A frame time of 0 would never move unscaledTime, and the loop below would not end. The
    // negated comparison also catches NaN.
    if (!(frameSeconds > 0.0f) || !std::isfinite(frameSeconds)) {
        PlatformLog::Error("Runtime.StepSeconds: frame time must be more than 0 seconds");
        return;
    }
    // Ten frames of 0.1 add up to 0.9999999999999999, so without the tolerance a request for 1
    // second from time 0 would run an eleventh frame. Zero or negative seconds run none.
    const double end = time_.unscaledTime + seconds - FixedStepTolerance;
    while (time_.unscaledTime < end) {
        Step(frameSeconds);
    }
}

void Runtime::RunStarts() {
    if (unstarted_ == 0) {
        return;
    }
    const std::uint64_t frame = time_.frameCount;
    components_.ForEach(ComponentRegistry::Walk::Start, [this, frame](Component& component) {
        if (component.WantsStart(frame)) {
            // All bookkeeping comes before the hook. If Start destroys its own component, the
            // teardown sees started_ set and does not lower unstarted_ a second time.
            component.started_ = true;
            --unstarted_;
            components_.Leave(component, ComponentRegistry::Walk::Start);
            CallHook(component, &Component::Start);
        }
    });
}

void Runtime::RunFixedSteps() {
    // Game time is saved up and spent in whole fixed steps: from an empty accumulator, a delta of
    // 2.5 fixed steps runs two and keeps half a step for later. The tolerance may leave the
    // accumulator a hair below zero, which the next delta makes good.
    time_.fixedAccumulator += time_.deltaTime;
    while (time_.fixedAccumulator + FixedStepTolerance >= TimeState::FixedDeltaTime) {
        time_.fixedAccumulator -= TimeState::FixedDeltaTime;
        time_.fixedTime += TimeState::FixedDeltaTime;
        time_.inFixedStep = true;
        ForEachUpdating(ComponentRegistry::Walk::FixedUpdate, &Component::FixedUpdate);
        hooks_.Run(FramePhase::FixedStep);
        time_.inFixedStep = false;
    }
}

void Runtime::ForEachUpdating(ComponentRegistry::Walk walk, void (Component::*hook)()) {
    components_.ForEach(walk, [this, walk, hook](Component& component) {
        if (component.IsUpdating()) {
            // Cleared before each call, so a mark left by an earlier hook cannot take this
            // component off the walk. The check afterwards compares addresses only, as a real hook
            // may have destroyed the component.
            unusedHookOf_ = nullptr;
            CallHook(component, hook);
            // Only the empty base hook names the component, and it did nothing else: still alive.
            if (unusedHookOf_ == &component) {
                components_.Leave(component, walk);
            }
        }
    });
}

// ---- components --------------------------------------------------------------------------------

void Runtime::OnComponentAttached(Component& component) {
    // Registered and counted even when its object is already dying, because DestroyGameObjects
    // later removes each component other than a Transform and lowers unstarted_ for those not
    // started.
    components_.Add(component);
    ++unstarted_;
    if (component.gameObject().destroying_) {
        component.destroying_ = true; // added by a hook of its dying object: it goes with it, without hooks
        return;
    }
    if (awakeBatchDepth_ > 0) {
        component.awakePending_ = true;
        awakeQueue_.emplace_back(&component);
        return;
    }
    component.SyncLifecycle();
}

Runtime::AwakeBatch::AwakeBatch(Runtime& runtime) : runtime_(runtime) {
    ++runtime_.awakeBatchDepth_;
}

Runtime::AwakeBatch::~AwakeBatch() {
    // Only the outermost batch flushes: with two nested, the inner end takes the depth from 2 to 1
    // and wakes nothing. The depth is 0 during the flush, so components added by the waking hooks
    // wake at once.
    if (--runtime_.awakeBatchDepth_ == 0) {
        runtime_.FlushAwakeBatch();
    }
}

void Runtime::FlushAwakeBatch() {
    // Taken out of the member first, since a waking hook may open a batch of its own and fill
    // awakeQueue_ again.
    std::vector<Ref<Component>> queue = std::move(awakeQueue_);
    awakeQueue_.clear();
    // Every pending flag is cleared before the first component wakes, so a hook that reaches a
    // component later in the queue does not find it still held back. Components destroyed in the
    // meantime come back as null and are skipped.
    for (const Ref<Component>& ref : queue) {
        if (Component* component = ref.Get()) {
            component->awakePending_ = false;
        }
    }
    for (const Ref<Component>& ref : queue) {
        if (Component* component = ref.Get()) {
            component->SyncLifecycle();
        }
    }
}

// ---- destruction -------------------------------------------------------------------------------

void Runtime::MarkForDestroy(Object& object) {
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        PlatformLog::Error("Destroy: a Transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    if (object.markedForDestroy_) {
        return;
    }
    // Nothing is torn down yet: the object stays until DestroyMarked runs, and the flag keeps it
    // from being queued twice.
    object.markedForDestroy_ = true;
    destroyQueue_.emplace_back(&object);
}

void Runtime::DestroyMarked() {
    // Hooks of the destroyed objects may mark more objects: those go in the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        // Game objects of a batch are gathered and destroyed together, after the single
        // components, so all their OnDisable calls come before any of their OnDestroy calls.
        std::vector<GameObject*> objects;
        for (const Ref<Object>& ref : batch) {
            Object* object = ref.Get();
            // An entry may already have gone along with another one, for example a child whose
            // parent was destroyed earlier.
            if (object == nullptr || object->destroying_) {
                continue;
            }
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                objects.push_back(gameObject);
            } else {
                DestroyComponent(static_cast<Component&>(*object));
            }
        }
        DestroyGameObjects(objects);
    }
    components_.Compact();
}

void Runtime::DestroyNow(Object& object) {
    if (object.destroying_) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObjects({gameObject});
        return;
    }
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        PlatformLog::Error(
            "DestroyImmediate: a Transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    DestroyComponent(static_cast<Component&>(object));
    if (!inFrame_) {
        components_.Compact();
    }
}

void Runtime::DestroyComponent(Component& component) {
    if (component.destroying_) {
        return;
    }
    const Ref<Component> ref(component);
    // Set before the hooks, so a hook that destroys its own component again returns at the check
    // above.
    component.destroying_ = true;
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        CallHook(component, &Component::OnDisable);
    }
    if (component.awoken_) {
        CallHook(component, &Component::OnDestroy);
    }
    components_.Remove(component);
    // A component that never started is still counted; left in the count, it would make RunStarts
    // walk for nothing from then on.
    if (!component.started_) {
        --unstarted_;
    }
    component.MarkDead();
    component.gameObject().EraseComponent(component);
}

// Works in phases over all the hierarchies: flag every object and component, call every OnDisable,
// call every OnDestroy, then unlink, and free the objects last. Hooks can therefore still reach
// the other objects that are dying with theirs.
void Runtime::DestroyGameObjects(const std::vector<GameObject*>& roots) {
    // Every object of the hierarchies, each once (a root may lie inside another root's hierarchy).
    std::vector<GameObject*> objects;
    for (GameObject* root : roots) {
        // Given A and its child B as roots, A's visit flags both and B is skipped here. Given B
        // first, A's visit passes over B and adds only A.
        if (root->destroying_ || !root->IsAlive()) {
            continue;
        }
        root->VisitSubtree(true, [&objects](GameObject& object) {
            if (object.destroying_) {
                return true;
            }
            object.destroying_ = true;
            objects.push_back(&object);
            return true;
        });
    }
    if (objects.empty()) {
        return;
    }
    // Indexed loops: a hook may add components to a dying object (they go with it, see
    // OnComponentAttached).
    for (GameObject* object : objects) {
        // Flagged before any hook runs, so a hook that destroys one of these components finds it
        // already on its way out and does nothing.
        for (const auto& component : object->components_) {
            component->destroying_ = true;
        }
    }
    for (GameObject* object : objects) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (component.enableCalled_) {
                component.enableCalled_ = false;
                CallHook(component, &Component::OnDisable);
            }
        }
    }
    for (GameObject* object : objects) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (component.awoken_ && dynamic_cast<Transform*>(&component) == nullptr) {
                CallHook(component, &Component::OnDestroy);
            }
        }
    }
    std::vector<Scene*> scenes;
    HierarchyVersion::Advance();
    for (GameObject* object : objects) {
        Transform& transform = object->transform();
        // Only the top of each dying hierarchy is cut from its sibling list; a child of a dying
        // parent goes with that parent's links. Reading the parent works in any order, as no
        // object is freed before EraseDead.
        if (transform.parent() == nullptr || !transform.parent()->gameObject().destroying_) {
            std::vector<Transform*>& list = transform.SiblingList();
            list.erase(std::find(list.begin(), list.end(), &transform));
            transform.parent_ = nullptr;
        }
        for (const auto& component : object->components_) {
            if (dynamic_cast<Transform*>(component.get()) == nullptr) {
                components_.Remove(*component);
                if (!component->started_) {
                    --unstarted_;
                }
            }
            component->MarkDead();
        }
        object->MarkDead();
        // The roots may lie in different scenes, and each scene is listed once so that it is swept
        // once.
        if (std::find(scenes.begin(), scenes.end(), &object->scene()) == scenes.end()) {
            scenes.push_back(&object->scene());
        }
    }
    std::vector<const GameObject*> dead(objects.begin(), objects.end());
    // EraseDead searches this list with std::less, which orders unrelated pointers consistently,
    // so it must be sorted the same way. After the sweep the pointers in objects and dead no
    // longer point to living objects.
    std::sort(dead.begin(), dead.end(), std::less<const GameObject*>());
    for (Scene* scene : scenes) {
        scene->EraseDead(dead);
    }
    if (!inFrame_) {
        components_.Compact();
    }
}

} // namespace Engine
