#pragma once

#include "engine/di/Lifetime.h"
#include "engine/di/ServiceType.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine::DI {

class Container;

/// An object a registration produced. `object` points at the registered class.
struct Instance {
    std::shared_ptr<void> owner; ///< Empty when someone else owns the object (a scene, the caller).
    void* object = nullptr;
    std::function<bool()>
        isAlive; ///< Empty when the object lives as long as the scope; set for scene objects.
};

/// The lifecycle interfaces a registered class implements, as calls on its object; null when not implemented.
struct LifecycleCalls {
    void (*initialize)(void*) = nullptr;
    void (*start)(void*) = nullptr;
    void (*tick)(void*) = nullptr;
    void (*dispose)(void*) = nullptr;

    bool Any() const {
        return initialize != nullptr || start != nullptr || tick != nullptr || dispose != nullptr;
    }
};

struct NamedParameter {
    std::string name;
    std::any value;
};

/// Everything a scope knows about one registration. Built by ContainerBuilder, owned by the scope.
struct Registration {
    std::type_index implementationType = typeid(void);
    Lifetime lifetime = Lifetime::Singleton;
    std::vector<ServiceType> serviceTypes;
    std::vector<NamedParameter> parameters;
    std::function<Instance(Container&)> create;
    LifecycleCalls lifecycle;

    std::optional<Instance> singleton; ///< The object once created (singletons only).
    bool constructing = false;         ///< True while `create` runs, to catch circular construction.

    bool Exposes(std::type_index type) const {
        for (const ServiceType& service : serviceTypes) {
            if (service.type == type) {
                return true;
            }
        }
        return false;
    }

    void AddServiceType(const ServiceType& service) {
        if (!Exposes(service.type)) {
            serviceTypes.push_back(service);
        }
    }
};

} // namespace Engine::DI
