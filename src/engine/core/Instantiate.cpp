/*
 * Turns a template into a live object in a scene. The name lookup ends in the overload that takes
 * a template, which creates the root, lets the builder fill it, places it and has it injected. All
 * of that happens inside one awake batch, so the order of the steps decides what components find
 * when they wake.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/IObjectInjector.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

#include <fmt/format.h>

namespace Engine {

GameObject* Instantiate(const Template& source, const InstantiateOptions& options) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        PlatformLog::Error(
            fmt::format("Instantiate: no engine runtime exists to copy '{0}' into", source.name));
        return nullptr;
    }
    Scene& scene = options.parent != nullptr ? options.parent->gameObject().scene()
                                             : runtime->sceneManager().activeScene();
    Ref<GameObject> copy;
    {
        // The batch must close before the return below, so it has a block of its own.
        Runtime::AwakeBatch batch(*runtime);
        copy = &scene.CreateGameObject(source.name, options.parent);
        try {
            if (source.build) {
                source.build(*copy);
            }
            // Placement comes after the builder, so a position given in the options replaces one
            // the builder set.
            if (options.position) {
                copy->transform().SetPosition(*options.position);
            }
            if (options.rotation) {
                copy->transform().SetRotation(*options.rotation);
            }
            IObjectInjector* injector = options.injector;
            if (injector == nullptr) {
                injector =
                    scene.objectInjector() != nullptr ? scene.objectInjector() : runtime->objectInjector();
            }
            if (injector != nullptr && copy) {
                injector->InjectGameObject(*copy);
            }
        } catch (const std::exception& e) {
            // A half-built copy never wakes: it goes before any of its components ran a hook.
            PlatformLog::Exception(
                fmt::format("Instantiate: copying '{0}' failed: {1}", source.name, e.what()));
            DestroyImmediate(copy.Get());
        }
    }
    // Read through the handle once the batch has closed: the result is null if the catch block, or
    // code that ran as the copy woke, destroyed it.
    return copy.Get();
}

GameObject* Instantiate(std::string_view templateName, const InstantiateOptions& options) {
    // The shared pointer keeps the template alive while it is being copied, even if the builder
    // causes it to be unregistered.
    const std::shared_ptr<const Template> source = Templates::Find(templateName);
    if (!source) {
        PlatformLog::Error(fmt::format("Instantiate: no template named '{0}'", templateName));
        return nullptr;
    }
    return Instantiate(*source, options);
}

} // namespace Engine
