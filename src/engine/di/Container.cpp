/*
 * Resolves services by type through a chain of scopes, creating them on demand and ending them
 * together. Adopt indexes the registrations, lookup walks from a scope to its parents, and Provide
 * builds or reuses the object in the scope that registered it. Entry points must be adopted, then
 * created, then initialized; frame hooks later start and tick them. Dispose ends children and
 * services first and frees the objects only once no entry point call is running and no hold
 * remains. Every loop over entry points therefore has to allow for a call that ends the scope.
 */
#include "engine/di/Container.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ObjectScope.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

namespace Engine::DI {
namespace {

constexpr std::string_view kClassName = "Container";

/// Marks a registration as under construction for as long as the guard lives.
class ConstructionGuard {
public:
    // The flag lets Provide detect a cycle, and the stack supplies the chain for CircularMessage
    // and the current parameters for FindParameter.
    ConstructionGuard(Registration& registration, std::vector<Registration*>& stack)
        : registration_(registration), stack_(stack) {
        registration_.constructing = true;
        stack_.push_back(&registration_);
    }
    // Also runs when a factory throws, so a failed registration is not mistaken for a cycle the
    // next time it is asked for.
    ~ConstructionGuard() {
        registration_.constructing = false;
        stack_.pop_back();
    }
    // A copy would pop the stack a second time.
    ConstructionGuard(const ConstructionGuard&) = delete;
    ConstructionGuard& operator=(const ConstructionGuard&) = delete;

private:
    Registration& registration_;
    std::vector<Registration*>& stack_;
};

std::string ServiceTypeNames(const Registration& registration) {
    std::string names;
    for (const ServiceType& service : registration.serviceTypes) {
        if (!names.empty()) {
            names += ", ";
        }
        names += DemangledName(service.type);
    }
    return names;
}

/// Injects a copy from a child scope made for it, once the copy exists.
class ChildScopeInjector final : public IObjectInjector {
public:
    // Keeps only references, so it must not outlive the InstantiateInChildScope call that creates
    // it.
    ChildScopeInjector(Container& parent,
                       const std::function<void(ContainerBuilder&, GameObject&)>& configure)
        : parent_(parent), configure_(configure) {}

    // The child scope is built after the copy exists, so `configure` can register parts of the
    // copy itself.
    void InjectGameObject(GameObject& root) override {
        std::shared_ptr<Container> child =
            parent_.CreateChild([&](ContainerBuilder& builder) { configure_(builder, root); });
        // Attached before injection, so the component is already on the root when the Inject hooks
        // run.
        root.AddComponent<ObjectScope>(child);
        child->InjectGameObject(root);
    }

private:
    Container& parent_;
    const std::function<void(ContainerBuilder&, GameObject&)>& configure_;
};

} // namespace

// An explicit scene wins; otherwise the parent's is inherited. This reads the member `parent_`,
// because the parameter has been moved from, so `parent_` must be declared before `scene_`.
Container::Container(std::shared_ptr<Container> parent, Scene* scene)
    : parent_(std::move(parent)), scene_(scene != nullptr || parent_ == nullptr ? scene : parent_->scene_) {}

// Does nothing more if Dispose already ran. When it runs from here, weak_from_this() can no longer
// be locked, so `keepAlive` stays empty.
Container::~Container() {
    Dispose();
}

// Needs this scope to be owned by a shared_ptr, because the builder receives one as parent. An
// empty `configure` is allowed; an ended scope throws.
std::shared_ptr<Container> Container::CreateChild(const std::function<void(ContainerBuilder&)>& configure) {
    if (state_ != State::Active) {
        Fail("Cannot create a child of a scope that has ended.");
    }
    ContainerBuilder builder(shared_from_this());
    if (configure) {
        configure(builder);
    }
    return builder.Build();
}

void Container::Dispose() {
    if (state_ != State::Active) {
        return;
    }
    // Disposing blocks new children, ticks and a nested Dispose, but TryResolveService refuses
    // only Disposed, so services can still resolve each other while they end.
    state_ = State::Disposing;
    const std::shared_ptr<Container> keepAlive =
        weak_from_this().lock(); // a child may hold the last reference
    // Children first: their services may use ours while they end.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        // Children are held weakly, so one that has already gone is skipped.
        if (std::shared_ptr<Container> alive = child->lock()) {
            alive->Dispose();
        }
    }
    children_.clear();
    // Done before any of this scope's own services end, so no frame hook calls them afterwards.
    DetachFromFrames();
    for (const auto& action : disposeActions_) {
        action();
    }
    disposeActions_.clear();
    // Must precede the Disposed state: from then on resolving throws, and CallEntryPoint could
    // release the objects in the middle of the loop.
    DisposeEntryPoints();
    state_ = State::Disposed;
    if (callDepth_ == 0 && objectHolds_ == 0) {
        ReleaseObjects();
    } // else an entry point that ended the scope is still running, or a hold is kept: released after it
}

// Returns a token that postpones ReleaseObjects until its last copy is gone. The token stores a
// null pointer and so tests false, yet its deleter still runs. It holds the scope weakly and does
// not keep the container itself alive.
std::shared_ptr<void> Container::HoldObjects() {
    ++objectHolds_;
    std::weak_ptr<Container> weak = weak_from_this();
    return std::shared_ptr<void>(nullptr, [weak](void*) {
        const std::shared_ptr<Container> scope = weak.lock();
        if (!scope) {
            return;
        }
        --scope->objectHolds_;
        // Release happens here only if Dispose has finished and this was the last obstacle;
        // otherwise Dispose or CallEntryPoint does it.
        if (scope->objectHolds_ == 0 && scope->callDepth_ == 0 && scope->state_ == State::Disposed) {
            scope->ReleaseObjects();
        }
    });
}

// Frees everything in dependency order. The callers reach it only in the Disposed state, with no
// entry point call running and no hold left.
void Container::ReleaseObjects() {
    // Entry points and bindings hold raw pointers into `registrations_`, so they go before it.
    entryPoints_.clear();
    bindings_.clear();
    for (auto& registration : registrations_) {
        // Drops the cached pointer; objects built by Provide stay alive in `owned_` until the loop
        // below.
        registration->singleton.reset();
        registration->create = nullptr;
    }
    // Newest first. If A resolves B in its constructor, B enters `owned_` before A, so A is
    // destroyed while B still exists.
    while (!owned_.empty()) {
        // Pop before the release, so a destructor that reaches back into the scope finds it consistent.
        std::shared_ptr<void> last = std::move(owned_.back());
        owned_.pop_back();
        last.reset();
    }
    registrations_.clear();
    // Released last, so the parent chain outlives the destructors run above.
    parent_.reset();
}

// Once the scope has ended the action runs immediately, because a second Dispose returns early and
// would never reach a stored one.
void Container::AddDisposeAction(std::function<void()> action) {
    if (state_ == State::Disposed) {
        action();
        return;
    }
    disposeActions_.push_back(std::move(action));
}

// Logs and returns for an ended scope instead of throwing as resolving does.
void Container::InjectGameObject(GameObject& root) {
    if (state_ != State::Active) {
        PlatformLog::ClassMessage(LogType::Error, kClassName,
                                  fmt::format("Cannot inject '{0}': the scope has ended.", root.name()));
        return;
    }
    // Collected first: an Inject hook may add components or children, which are not part of this pass.
    std::vector<Ref<Component>> components;
    for (Component* component : root.GetComponentsInChildren<Component>(true)) {
        components.emplace_back(component);
    }
    for (const Ref<Component>& component : components) {
        // An earlier hook in this pass may have destroyed the component, which leaves its Ref
        // empty.
        if (!component) {
            continue;
        }
        // One failing hook is logged and the remaining components are still injected. Only
        // exceptions derived from std::exception are caught.
        try {
            component->Inject(*this);
        } catch (const std::exception& error) {
            PlatformLog::ClassMessage(LogType::Exception, kClassName,
                                      fmt::format("Injecting {0} on '{1}' failed: {2}",
                                                  DemangledName(typeid(*component.Get())), component->name(),
                                                  error.what()));
        }
    }
}

GameObject* Container::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    // Passing `this` as the injector makes the copy receive its services from this scope.
    return Engine::Instantiate(templateName, InstantiateOptions{parent, position, rotation, this});
}

GameObject* Container::Instantiate(std::string_view templateName, Transform* parent) {
    // Position and rotation stay unset, which leaves the placement to Engine::Instantiate.
    return Engine::Instantiate(templateName, InstantiateOptions{parent, std::nullopt, std::nullopt, this});
}

GameObject* Container::Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    return Engine::Instantiate(source, InstantiateOptions{parent, position, rotation, this});
}

// Copies a template and injects it from a new child scope instead of this one. Returns null, after
// logging, when the scope has ended.
GameObject*
Container::InstantiateInChildScope(const Template& source,
                                   const std::function<void(ContainerBuilder&, GameObject&)>& configure,
                                   const InstantiateOptions& placement) {
    if (state_ != State::Active) {
        PlatformLog::ClassMessage(LogType::Error, kClassName,
                                  fmt::format("Cannot copy '{0}': the scope has ended.", source.name));
        return nullptr;
    }
    ChildScopeInjector injector(*this, configure);
    InstantiateOptions options = placement;
    // Replaces any injector given in `placement`. It points at a local object, so it is valid only
    // during the call below.
    options.injector = &injector;
    return Engine::Instantiate(source, options);
}

// Takes ownership and builds the lookup tables. Call it once: a second call would destroy
// registrations that the bindings and entry points still point at.
void Container::Adopt(std::vector<std::unique_ptr<Registration>> registrations) {
    registrations_ = std::move(registrations);
    for (auto& registration : registrations_) {
        // A registration without service types is resolvable as its own class, with a cast that
        // returns the address unchanged. This has to happen before the bindings are made from the
        // list.
        if (registration->serviceTypes.empty()) {
            registration->serviceTypes.push_back(
                ServiceType{registration->implementationType, [](void* object) { return object; }});
        }
        for (const ServiceType& service : registration->serviceTypes) {
            // Later registrations go to the back, which is where FindBinding looks, so of two for
            // the same type the second one answers.
            bindings_[service.type].push_back(Binding{registration.get(), service});
        }
        if (registration->lifecycle.Any()) {
            entryPoints_.push_back(registration.get());
        }
    }
}

void Container::RunBuildCallbacks(const std::vector<std::function<void(Container&)>>& callbacks) {
    for (const auto& callback : callbacks) {
        callback(*this);
    }
}

// Builds each entry point along with whatever it resolves. It has to run before
// InitializeEntryPoints, because CallEntryPoint skips a registration without a cached instance.
void Container::CreateEntryPoints() {
    // By index: a constructor that ends the scope empties the list.
    for (std::size_t i = 0; i < entryPoints_.size(); ++i) {
        Provide(*entryPoints_[i]);
    }
}

void Container::InitializeEntryPoints() {
    for (Registration* registration : entryPoints_) {
        CallEntryPoint(*registration, registration->lifecycle.initialize, "Initialize");
        // CallEntryPoint may already have released the objects and emptied the list, so the loop
        // must not advance its iterator.
        if (state_ != State::Active) {
            return; // an Initialize ended the scope
        }
    }
}

void Container::AttachToFrames() {
    // Follows the parent's runtime, so nested scopes stay on the same one; the current runtime is
    // used only when the parent has none.
    runtime_ = parent_ != nullptr && parent_->runtime_ != nullptr ? parent_->runtime_ : Runtime::Current();
    if (runtime_ == nullptr) {
        return; // a scope outside any runtime gets Initialize and Dispose only
    }
    const bool anyStart = std::any_of(entryPoints_.begin(), entryPoints_.end(),
                                      [](const Registration* r) { return r->lifecycle.start != nullptr; });
    const bool anyTick = std::any_of(entryPoints_.begin(), entryPoints_.end(),
                                     [](const Registration* r) { return r->lifecycle.tick != nullptr; });
    // The hooks hold the scope weakly: a scope that is gone simply stops being called.
    const std::weak_ptr<Container> weak = weak_from_this();
    // Needed for ticks alone too, since TickEntryPoints waits for the `started_` flag that this
    // hook sets.
    if (anyStart || anyTick) {
        // Input is the first phase of a frame, so Start comes before any Update of that frame.
        startHook_ = runtime_->AddFrameHook(FramePhase::Input, [weak] {
            if (auto scope = weak.lock()) {
                scope->StartEntryPoints();
            }
        });
    }
    if (anyTick) {
        tickHook_ = runtime_->AddFrameHook(FramePhase::Tick, [weak] {
            if (auto scope = weak.lock()) {
                scope->TickEntryPoints();
            }
        });
    }
}

void Container::DetachFromFrames() {
    RemoveFrameHook(startHook_);
    RemoveFrameHook(tickHook_);
    // Cleared only after both removals, because RemoveFrameHook needs it to reach the runtime.
    runtime_ = nullptr;
}

void Container::RemoveFrameHook(FrameHookToken& token) {
    // A runtime that already ended took its hooks with it.
    if (token && runtime_ != nullptr && Runtime::Current() == runtime_) {
        runtime_->RemoveFrameHook(token);
    }
    // The token is emptied in either case, so removing the same hook again does nothing.
    token = FrameHookToken{};
}

void Container::StartEntryPoints() {
    // Start is a one-time event, so its hook goes first, whatever the checks below decide.
    RemoveFrameHook(startHook_);
    if (started_ || state_ != State::Active) {
        return;
    }
    // Set even if no entry point has a Start, as ticks depend on it.
    started_ = true;
    for (Registration* registration : entryPoints_) {
        CallEntryPoint(*registration, registration->lifecycle.start, "Start");
        if (state_ != State::Active) {
            return; // a Start ended the scope
        }
    }
}

void Container::TickEntryPoints() {
    if (state_ != State::Active) {
        return;
    }
    if (!started_) {
        return; // built during this frame: its first Tick is in the next frame, after its Start
    }
    for (Registration* registration : entryPoints_) {
        CallEntryPoint(*registration, registration->lifecycle.tick, "Tick");
        // A Tick may dispose its own scope, and the list is then empty by the time control returns
        // here.
        if (state_ != State::Active) {
            return; // a Tick ended the scope
        }
    }
}

// Runs in registration order, unlike the release of the objects, which is newest first. No state
// check is needed: during Disposing nothing empties the list.
void Container::DisposeEntryPoints() {
    for (Registration* registration : entryPoints_) {
        CallEntryPoint(*registration, registration->lifecycle.dispose, "Dispose");
    }
}

void Container::CallEntryPoint(Registration& registration, void (*call)(void*), std::string_view operation) {
    // A null `call` means the class lacks this step; a missing singleton means the object was
    // never created.
    if (call == nullptr || !registration.singleton) {
        return;
    }
    // A non-zero depth tells Dispose that a service's code is still on the stack, so its object
    // must not be destroyed yet.
    ++callDepth_;
    // One failing service must not stop the others from running (or from being disposed).
    try {
        call(registration.singleton->object);
    } catch (const std::exception& error) {
        PlatformLog::ClassMessage(LogType::Exception, kClassName,
                                  fmt::format("{0}.{1} failed: {2}",
                                              DemangledName(registration.implementationType), operation,
                                              error.what()));
    }
    --callDepth_;
    // If a Tick calls Dispose, the depth there is 1 and the release is skipped; back here it is 0
    // and the release happens. `registration` is destroyed by it and must not be used afterwards.
    if (callDepth_ == 0 && objectHolds_ == 0 && state_ == State::Disposed) {
        ReleaseObjects(); // the call ended the scope
    }
}

// Throws instead of returning null, and tells a type that was never registered from one registered
// only under its interfaces.
void* Container::ResolveService(const std::type_info& type) {
    if (void* object = TryResolveService(type)) {
        return object;
    }
    const std::string name = DemangledName(type);
    if (const Registration* hidden = FindUnexposedImplementation(type)) {
        Fail(fmt::format("{0} is registered only as {1}; resolve it through one of those types.", name,
                         ServiceTypeNames(*hidden)));
    }
    Fail(fmt::format("{0} is not registered in this scope or its parents.", name));
}

// Null means only that no scope in the chain has a binding. An ended scope, a cycle or a failed
// creation throws.
void* Container::TryResolveService(const std::type_info& type) {
    if (state_ == State::Disposed) {
        Fail(fmt::format("Cannot resolve {0}: the scope has ended.", DemangledName(type)));
    }
    Container* owner = nullptr;
    const Binding* binding = FindBinding(type, owner);
    if (binding == nullptr) {
        return nullptr;
    }
    // Creation runs in the owning scope, so a parent's service takes its dependencies from the
    // parent, not from the child that asked. The cast then turns the implementation's address into
    // that of the service type, which can differ under multiple inheritance.
    return binding->service.cast(owner->Provide(*binding->registration));
}

// The nearest scope wins, so a child can override its parent's service. `owner` is set only when a
// binding is found.
const Container::Binding* Container::FindBinding(std::type_index type, Container*& owner) {
    for (Container* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        auto found = scope->bindings_.find(type);
        if (found != scope->bindings_.end() && !found->second.empty()) {
            owner = scope;
            return &found->second.back();
        }
    }
    return nullptr;
}

void* Container::Provide(Registration& registration) {
    if (registration.singleton) {
        const Instance& instance = *registration.singleton;
        // An empty `isAlive` means the instance needs no such check.
        if (instance.isAlive && !instance.isAlive()) {
            Fail(fmt::format("{0} registered in this scope no longer exists.",
                             DemangledName(registration.implementationType)));
        }
        return instance.object;
    }
    // Asked for again while its own factory is running, which means it depends on itself.
    if (registration.constructing) {
        Fail(CircularMessage(registration));
    }
    if (!registration.create) {
        Fail(fmt::format("Cannot create {0}: the scope has ended.",
                         DemangledName(registration.implementationType)));
    }
    Instance instance;
    {
        // The inner block ends the guard right after the factory, so the checks below run with the
        // registration no longer marked.
        ConstructionGuard guard(registration, constructing_);
        instance = registration.create(*this);
    }
    if (instance.object == nullptr) {
        Fail(fmt::format("{0} could not be created.", DemangledName(registration.implementationType)));
    }
    void* object = instance.object;
    // Added after the factory returns, so dependencies created on the way are already in the list.
    // An instance without an owner is kept alive elsewhere.
    if (instance.owner) {
        owned_.push_back(instance.owner);
    }
    // Other lifetimes are not cached and give a new object per request, yet an owned one still
    // lives in `owned_` until the scope releases its objects.
    if (registration.lifetime == Lifetime::Singleton) {
        instance.owner.reset(); // owned_ keeps it; the cache only points at it
        registration.singleton = std::move(instance);
    }
    return object;
}

// Serves the error message only: finds a class that is registered but does not expose itself as a
// service, and creates nothing.
const Registration* Container::FindUnexposedImplementation(std::type_index type) const {
    for (const Container* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        for (const auto& registration : scope->registrations_) {
            if (registration->implementationType == type && !registration->Exposes(type)) {
                return registration.get();
            }
        }
    }
    return nullptr;
}

const std::any* Container::FindParameter(std::string_view name) const {
    if (constructing_.empty()) {
        return nullptr;
    }
    // Only the innermost construction counts: while A's constructor resolves B from the same
    // scope, B's parameters are visible, and A's return once B is done. The first entry with a
    // matching name is used.
    for (const NamedParameter& parameter : constructing_.back()->parameters) {
        if (parameter.name == name) {
            return &parameter.value;
        }
    }
    return nullptr;
}

const std::any& Container::RequireParameter(std::string_view name) const {
    const std::any* value = FindParameter(name);
    if (value == nullptr) {
        const std::string owner = constructing_.empty()
                                      ? std::string("nothing under construction")
                                      : DemangledName(constructing_.back()->implementationType);
        Fail(fmt::format("Parameter '{0}' is not set for {1}.", name, owner));
    }
    return *value;
}

// Requires a construction in progress, as it reads the top of the stack without a check.
std::string Container::WrongParameterTypeMessage(std::string_view name, const std::type_info& stored,
                                                 const std::type_info& asked) const {
    return fmt::format("Parameter '{0}' of {1} holds {2}, not {3}.", name,
                       DemangledName(constructing_.back()->implementationType), DemangledName(stored),
                       DemangledName(asked));
}

// Leaves out services that merely led into the cycle: with App, A and B under construction and A
// requested again, the chain is "A -> B -> A".
std::string Container::CircularMessage(const Registration& repeated) const {
    std::string chain;
    bool inCycle = false;
    for (const Registration* registration : constructing_) {
        inCycle = inCycle || registration == &repeated;
        if (inCycle) {
            chain += DemangledName(registration->implementationType);
            chain += " -> ";
        }
    }
    chain += DemangledName(repeated.implementationType);
    return fmt::format("Circular dependency: {0}", chain);
}

// Logs before throwing, so the failure is recorded even when a caller swallows the exception.
void Container::Fail(const std::string& message) {
    PlatformLog::ClassMessage(LogType::Error, kClassName, message);
    throw ResolveError(message);
}

} // namespace Engine::DI
