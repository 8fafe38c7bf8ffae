#pragma once

#include "engine/core/FramePhase.h"
#include "engine/core/IObjectInjector.h"
#include "engine/core/Instantiate.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/di/Registration.h"
#include "engine/di/ResolveError.h"
#include "engine/di/TypeName.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
class Runtime;
class Scene;
class Transform;
} // namespace Engine

namespace Engine::DI {

class ContainerBuilder;

/// A scope of the dependency-injection container: the objects its registrations produce, reached by type.
///
/// Lookup starts in this scope and walks up to the parents; the newest registration of a type wins inside
/// one scope. A singleton lives in the scope that registered it and is built from that scope, so a parent's
/// service never sees the registrations of a child. Services that implement an entry point interface
/// (IInitializable, IStartable, ITickable, IDisposable) are created when the scope is built and called in
/// registration order: Initialize during the build, Start at the beginning of the next frame (before any
/// Update), Tick in the frame's Tick phase, Dispose when the scope ends. Ending a scope ends its children
/// first, then disposes its services and releases the objects it owns, newest first.
///
/// A scope is also an object injector: it hands itself to the `Inject` hook of every component of an object
/// and its children, and copies of templates made through it are injected before they wake.
class Container : public std::enable_shared_from_this<Container>, public IObjectInjector {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() override;

    /// The object registered as T. Throws ResolveError (after logging it) when there is none.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveService(typeid(T)));
    }

    /// The object registered as T, or nullptr when no scope up the chain registered T.
    /// A registration that exists but fails to build still throws.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(TryResolveService(typeid(T)));
    }

    /// The named parameter of the registration being constructed right now in this scope.
    /// Throws ResolveError when it is missing or holds another type.
    template <class V>
    const V& Parameter(std::string_view name) const {
        const std::any& value = RequireParameter(name);
        const V* typed = std::any_cast<V>(&value);
        if (typed == nullptr) {
            Fail(WrongParameterTypeMessage(name, value.type(), typeid(V)));
        }
        return *typed;
    }

    /// As Parameter, but nullptr when the parameter is missing or holds another type.
    template <class V>
    const V* TryParameter(std::string_view name) const {
        const std::any* value = FindParameter(name);
        return value == nullptr ? nullptr : std::any_cast<V>(value);
    }

    /// A child scope that sees every registration of this one plus those `configure` adds. It ends when
    /// this scope ends at the latest; the caller owns it and may end it earlier with Dispose().
    std::shared_ptr<Container> CreateChild(const std::function<void(ContainerBuilder&)>& configure = {});

    /// Calls `Inject(*this)` on every component of `root` and of its descendants (inactive ones too).
    /// A component whose injection throws is logged and the others are still injected.
    void InjectGameObject(GameObject& root) override;

    /// A copy of the template, injected from this scope before it wakes; nullptr (logged) when the template
    /// does not exist or there is no runtime.
    GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

    /// A copy of `source` injected from a new child scope of this one, for copies that receive extra
    /// instances (a modal and its arguments). `configure` fills the child; it gets the copy, built but not
    /// yet awake, so the copy's own components can be registered too. The child scope ends when the copy is
    /// destroyed, or with this scope. Returns nullptr (logged) when the copy cannot be made.
    GameObject* InstantiateInChildScope(const Template& source,
                                        const std::function<void(ContainerBuilder&, GameObject&)>& configure,
                                        const InstantiateOptions& placement = {});

    /// Ends the scope (see the class comment). Further resolutions fail. Safe to call twice.
    void Dispose();

    /// Keeps the scope's services in memory after Dispose until the returned hold is dropped. A scene scope
    /// disposes while the scene's views still exist and frees its services only after the views' OnDestroy
    /// ran, so neither side ever reaches an object that is gone.
    std::shared_ptr<void> HoldObjects();

    /// Runs when the scope ends, after its children ended and before its services are disposed.
    void AddDisposeAction(std::function<void()> action);

    bool IsDisposed() const { return state_ == State::Disposed; }
    Container* Parent() const { return parent_.get(); }
    /// The scene whose objects this scope looks components up in; nullptr for a scope of no scene.
    Scene* scene() const { return scene_; }

private:
    friend class ContainerBuilder;

    enum class State { Active, Disposing, Disposed };

    struct Binding {
        Registration* registration;
        ServiceType service;
    };

    Container(std::shared_ptr<Container> parent, Scene* scene);

    void Adopt(std::vector<std::unique_ptr<Registration>> registrations);
    void RunBuildCallbacks(const std::vector<std::function<void(Container&)>>& callbacks);
    void CreateEntryPoints();
    void InitializeEntryPoints();
    void StartEntryPoints();
    void TickEntryPoints();
    void DisposeEntryPoints();
    void AttachToFrames();
    void DetachFromFrames();
    void RemoveFrameHook(FrameHookToken& token);
    /// Lets go of every object and registration; the last step of Dispose.
    void ReleaseObjects();
    void CallEntryPoint(Registration& registration, void (*call)(void*), std::string_view operation);

    void* ResolveService(const std::type_info& type);
    void* TryResolveService(const std::type_info& type);
    const Binding* FindBinding(std::type_index type, Container*& owner);
    void* Provide(Registration& registration);
    const Registration* FindUnexposedImplementation(std::type_index type) const;

    const std::any* FindParameter(std::string_view name) const;
    const std::any& RequireParameter(std::string_view name) const;
    std::string WrongParameterTypeMessage(std::string_view name, const std::type_info& stored,
                                          const std::type_info& asked) const;
    std::string CircularMessage(const Registration& repeated) const;
    [[noreturn]] static void Fail(const std::string& message);

    std::shared_ptr<Container> parent_;
    std::vector<std::weak_ptr<Container>> children_;
    std::vector<std::unique_ptr<Registration>> registrations_;
    std::unordered_map<std::type_index, std::vector<Binding>> bindings_;
    std::vector<Registration*> constructing_;  ///< Innermost last.
    std::vector<std::shared_ptr<void>> owned_; ///< In creation order; released newest first.
    std::vector<Registration*> entryPoints_;   ///< In registration order.
    std::vector<std::function<void()>> disposeActions_;
    Scene* scene_;
    Runtime* runtime_ = nullptr;
    FrameHookToken startHook_;
    FrameHookToken tickHook_;
    int callDepth_ = 0;   ///< Entry point calls running; an ended scope releases its objects when it is 0.
    int objectHolds_ = 0; ///< Holds from HoldObjects(); an ended scope releases its objects when it is 0.
    bool started_ = false;
    State state_ = State::Active;
};

} // namespace Engine::DI
