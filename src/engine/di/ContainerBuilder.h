#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/di/Argument.h"
#include "engine/di/Construction.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/Lifetime.h"
#include "engine/di/Registration.h"
#include "engine/di/RegistrationBuilder.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::DI {

/// Collects the registrations of one scope, then builds it.
///
/// Build order: the scope takes the registrations, runs the build callbacks in the order added, creates the
/// entry point services not created yet (in registration order), then calls Initialize on them in
/// registration order. Start follows before the next frame, Tick every frame, Dispose when the scope ends.
class ContainerBuilder {
public:
    ContainerBuilder() = default;
    /// A builder for a child scope of `parent`.
    explicit ContainerBuilder(std::shared_ptr<Container> parent);

    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    /// A class the scope creates (see Construction.h for how), once per scope by default. A class that
    /// implements an entry point interface is always one object per scope, created at the build.
    template <class T>
    requires ContainerCreatable<T> RegistrationBuilder<T> Register(Lifetime lifetime = Lifetime::Singleton) {
        static_assert(
            !std::derived_from<T, Component>,
            "components live on scene objects: use RegisterComponent, RegisterComponentInHierarchy, "
            "RegisterComponentOnNewGameObject or RegisterComponentFromTemplate");
        Registration& registration = Add(typeid(T), lifetime);
        registration.create = [](Container& container) {
            std::shared_ptr<T> object = Construct<T>(container);
            T* raw = object.get();
            return Instance{std::move(object), raw, {}};
        };
        registration.lifecycle = LifecycleOf<T>();
        if (registration.lifecycle.Any()) {
            registration.lifetime = Lifetime::Singleton; // an entry point is one object per scope
        }
        return RegistrationBuilder<T>(registration);
    }

    /// An existing object; the scope shares its ownership.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        T* raw = instance.get();
        return AddInstance<T>(Instance{std::move(instance), raw, {}});
    }

    /// An existing object owned elsewhere; it must outlive the scope.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T& instance) {
        return AddInstance<T>(Instance{{}, &instance, {}});
    }

    /// A component that already exists in a scene. Resolving it after its object was destroyed fails.
    /// The scope does not inject it: scene objects are injected by the scope of their scene.
    template <class T>
    requires std::derived_from<T, Component> RegistrationBuilder<T> RegisterComponent(Ref<T> component) {
        if (!component) {
            ReportEmptyComponent(TypeName<T>());
        }
        return AddInstance<T>(ComponentInstance(std::move(component)));
    }

    template <class T>
    requires std::derived_from<T, Component> RegistrationBuilder<T> RegisterComponent(T& component) {
        return RegisterComponent(Ref<T>(component));
    }

    /// A designer reference may be empty: resolving it then fails, and the registration logs an error.
    template <class T>
    requires std::derived_from<T, Component> RegistrationBuilder<T> RegisterComponent(T* component) {
        return RegisterComponent(Ref<T>(component));
    }

    /// The first T (inactive objects included) among the objects of the scope's scene, looked up on first
    /// resolution; without a scene, in the active scene and then the one that survives scene loads.
    template <class T>
    requires std::derived_from<T, Component> RegistrationBuilder<T> RegisterComponentInHierarchy() {
        Registration& registration = Add(typeid(T), Lifetime::Singleton);
        registration.create = [](Container& container) {
            return ComponentInstance(Ref<T>(FindInHierarchy<T>(container)));
        };
        return RegistrationBuilder<T>(registration);
    }

    /// On first resolution: a new object named `objectName` in the scope's scene (else the active one)
    /// with a new T on it, injected from this scope before it wakes.
    template <class T>
    requires std::derived_from<T, Component> && std::default_initializable<T> RegistrationBuilder<T>
    RegisterComponentOnNewGameObject(std::string objectName) {
        Registration& registration = Add(typeid(T), Lifetime::Singleton);
        registration.create = [objectName](Container& container) {
            GameObject& object = CreateInjectedObject(container, objectName,
                                                      [](GameObject& target) { target.AddComponent<T>(); });
            return ComponentInstance(Ref<T>(object.GetComponent<T>()));
        };
        return RegistrationBuilder<T>(registration);
    }

    /// On first resolution: a copy of the template `templateName`, injected from this scope before it
    /// wakes; the registration is the copy's first T.
    template <class T>
    requires std::derived_from<T, Component> RegistrationBuilder<T>
    RegisterComponentFromTemplate(std::string templateName) {
        Registration& registration = Add(typeid(T), Lifetime::Singleton);
        registration.create = [templateName](Container& container) {
            GameObject& copy = InstantiateForRegistration(container, templateName);
            T* component = copy.GetComponent<T>();
            if (component == nullptr) {
                ReportMissingTemplateComponent(copy, templateName, TypeName<T>());
            }
            return ComponentInstance(Ref<T>(component));
        };
        return RegistrationBuilder<T>(registration);
    }

    /// Objects handed over at run time, each registered under its class and interfaces except the types that
    /// another argument of the same list also has (those would be ambiguous).
    void RegisterArguments(const std::vector<Argument>& arguments);

    /// One object handed over at run time, registered under every type it has.
    void RegisterArgument(const Argument& argument);

    /// Called with the new scope right after the build, in the order added.
    void RegisterBuildCallback(std::function<void(Container&)> callback);

    /// The scene whose objects the scope looks components up in (a child scope inherits its parent's).
    void SetScene(Scene& scene) { scene_ = &scene; }

    /// Builds the scope. A builder builds once.
    std::shared_ptr<Container> Build();

private:
    Registration& Add(std::type_index implementationType, Lifetime lifetime);

    template <class T>
    RegistrationBuilder<T> AddInstance(Instance instance) {
        Registration& registration = Add(typeid(T), Lifetime::Singleton);
        registration.create = [instance](Container&) { return instance; };
        return RegistrationBuilder<T>(registration);
    }

    template <class T>
    static Instance ComponentInstance(Ref<T> component) {
        return Instance{{}, component.Raw(), [component] { return static_cast<bool>(component); }};
    }

    template <class T>
    static T* FindInHierarchy(Container& container) {
        T* found = nullptr;
        ForEachSearchScene(container, [&found](Scene& scene) {
            found = scene.FindObjectOfType<T>(true);
            return found == nullptr;
        });
        if (found == nullptr) {
            ReportMissingInHierarchy(container, TypeName<T>());
        }
        return found;
    }

    /// Calls `visit` on the scenes a hierarchy lookup searches, in order, while it returns true.
    static void ForEachSearchScene(Container& container, const std::function<bool(Scene&)>& visit);
    static GameObject& CreateInjectedObject(Container& container, const std::string& objectName,
                                            const std::function<void(GameObject&)>& addComponents);
    static GameObject& InstantiateForRegistration(Container& container, const std::string& templateName);
    static void ReportEmptyComponent(const std::string& typeName);
    [[noreturn]] static void ReportMissingInHierarchy(Container& container, const std::string& typeName);
    /// Destroys the useless copy, then fails.
    [[noreturn]] static void ReportMissingTemplateComponent(GameObject& copy, const std::string& templateName,
                                                            const std::string& typeName);

    std::shared_ptr<Container> parent_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Registration>> registrations_;
    std::vector<std::function<void(Container&)>> buildCallbacks_;
    bool built_ = false;
};

} // namespace Engine::DI
