/*
 * Collects registrations into a list and turns that list into one live scope, and supplies the
 * helpers that registration factories call later, on first resolution. Add appends an entry that
 * the caller then fills in; Build moves the list into a new Container, links it to its parent and
 * runs the startup steps in a fixed order. The scene helpers take the Container as an argument
 * because they run after the builder has handed its registrations over.
 */
#include "engine/di/ContainerBuilder.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace Engine::DI {

ContainerBuilder::ContainerBuilder(std::shared_ptr<Container> parent) : parent_(std::move(parent)) {}

// The returned reference stays valid while more registrations are added, and after Build moves the
// list, because the vector holds pointers and the Registration itself does not move.
Registration& ContainerBuilder::Add(std::type_index implementationType, Lifetime lifetime) {
    auto registration = std::make_unique<Registration>();
    registration->implementationType = implementationType;
    registration->lifetime = lifetime;
    registrations_.push_back(std::move(registration));
    return *registrations_.back();
}

// Counts how many times each type occurs, then registers each argument under the types counted
// once. With arguments of types {A, S} and {B, S}, the counts are A=1, B=1, S=2, so the first is
// registered as A, the second as B, and S is left unregistered.
void ContainerBuilder::RegisterArguments(const std::vector<Argument>& arguments) {
    std::map<std::type_index, int> uses;
    for (const Argument& argument : arguments) {
        for (const ServiceType& service : argument.ServiceTypes()) {
            ++uses[service.type];
        }
    }
    for (const Argument& argument : arguments) {
        Argument unique = argument;
        unique.KeepOnly([&uses](std::type_index type) { return uses[type] == 1; });
        // An argument whose every type is shared with another one cannot be asked for at all.
        if (!unique.ServiceTypes().empty()) {
            RegisterArgument(unique);
        }
    }
}

void ContainerBuilder::RegisterArgument(const Argument& argument) {
    Registration& registration = Add(argument.Type(), Lifetime::Singleton);
    Instance instance{argument.Owner(), argument.Object(), {}};
    // The factory holds a copy of the Instance, so its owner pointer lives as long as the
    // registration does.
    registration.create = [instance](Container&) { return instance; };
    for (const ServiceType& service : argument.ServiceTypes()) {
        registration.AddServiceType(service);
    }
}

void ContainerBuilder::RegisterBuildCallback(std::function<void(Container&)> callback) {
    buildCallbacks_.push_back(std::move(callback));
}

std::shared_ptr<Container> ContainerBuilder::Build() {
    if (built_) {
        throw ResolveError("A ContainerBuilder builds one scope only.");
    }
    // Set before any step that can throw: the registrations are moved out below, so a failed build
    // cannot be retried with the same builder.
    built_ = true;
    std::shared_ptr<Container> container(new Container(parent_, scene_));
    container->Adopt(std::move(registrations_));
    if (parent_) {
        auto& siblings = parent_->children_;
        // The parent holds only weak references, so entries of children already freed are dropped
        // here to keep the list from growing with each child built.
        siblings.erase(
            std::remove_if(siblings.begin(), siblings.end(), [](const auto& c) { return c.expired(); }),
            siblings.end());
        siblings.push_back(container);
    }
    // Callbacks run before entry points are created, so what they set up is in place when those
    // services are constructed.
    container->RunBuildCallbacks(buildCallbacks_);
    container->CreateEntryPoints();
    container->InitializeEntryPoints();
    container->AttachToFrames();
    return container;
}

void ContainerBuilder::ForEachSearchScene(Container& container, const std::function<bool(Scene&)>& visit) {
    // A scope with its own scene searches only that one, so the result of visit does not matter
    // here.
    if (Scene* own = container.scene()) {
        visit(*own);
        return;
    }
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    SceneManager& scenes = runtime->sceneManager();
    if (visit(scenes.activeScene())) {
        visit(scenes.persistentScene());
    }
}

GameObject& ContainerBuilder::CreateInjectedObject(Container& container, const std::string& objectName,
                                                   const std::function<void(GameObject&)>& addComponents) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        Container::Fail(fmt::format("Cannot create the object '{0}': there is no runtime.", objectName));
    }
    // Nothing on the new object wakes before the scope injected it.
    Runtime::AwakeBatch batch(*runtime);
    Scene& scene = container.scene() != nullptr ? *container.scene() : runtime->sceneManager().activeScene();
    GameObject& object = scene.CreateGameObject(objectName);
    addComponents(object);
    // Injection has to follow addComponents, since it reaches only components already on the
    // object.
    container.InjectGameObject(object);
    return object;
}

GameObject& ContainerBuilder::InstantiateForRegistration(Container& container,
                                                         const std::string& templateName) {
    GameObject* copy = container.Instantiate(templateName);
    if (copy == nullptr) {
        Container::Fail(fmt::format("Cannot create a copy of the template '{0}'.", templateName));
    }
    return *copy;
}

void ContainerBuilder::ReportEmptyComponent(const std::string& typeName) {
    PlatformLog::ClassMessage(LogType::Error, "ContainerBuilder",
                              fmt::format("RegisterComponent was given no {0}.", typeName));
}

void ContainerBuilder::ReportMissingInHierarchy(Container& container, const std::string& typeName) {
    const std::string where = container.scene() != nullptr
                                  ? fmt::format("the scene '{0}'", container.scene()->name())
                                  : "the loaded scenes";
    Container::Fail(fmt::format("No {0} found in {1}.", typeName, where));
}

void ContainerBuilder::ReportMissingTemplateComponent(GameObject& copy, const std::string& templateName,
                                                      const std::string& typeName) {
    // Must come before Fail, which does not return; otherwise the copy would stay in the scene.
    Destroy(copy);
    Container::Fail(fmt::format("The template '{0}' has no {1}.", templateName, typeName));
}

} // namespace Engine::DI
