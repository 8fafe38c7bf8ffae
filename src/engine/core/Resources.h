#pragma once

#include "engine/core/ResourceRegistry.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// The loadable resources of the current runtime. Registering without a runtime logs an error; loading
/// without one gives nullptr.
class Resources {
public:
    template <class T>
    static void Register(std::string name, std::shared_ptr<T> resource) {
        if (ResourceRegistry* registry = Registry(true)) {
            registry->Register<T>(std::move(name), std::move(resource));
        }
    }

    /// The resource of type T named `name`, or nullptr when there is none.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        const ResourceRegistry* registry = Registry(false);
        return registry == nullptr ? nullptr : registry->Load<T>(name);
    }

private:
    static ResourceRegistry* Registry(bool reportMissing);
};

} // namespace Engine
