#pragma once

#include "engine/di/ServiceType.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Engine::DI {

/// An object handed to a child scope at run time (a modal's arguments), with every type it is resolved as:
/// its own class and the types of its `Interfaces` list (see Implements.h).
class Argument {
public:
    /// The scope shares ownership of the object.
    template <class T>
    static Argument Of(std::shared_ptr<T> object) {
        T* raw = object.get();
        return Argument(std::move(object), raw);
    }

    /// The object is owned elsewhere and must outlive the scope.
    template <class T>
    static Argument Of(T& object) {
        return Argument(std::shared_ptr<void>(), &object);
    }

    std::type_index Type() const { return type_; }
    const std::vector<ServiceType>& ServiceTypes() const { return serviceTypes_; }
    const std::shared_ptr<void>& Owner() const { return owner_; }
    void* Object() const { return object_; }

    /// Drops the types `keep` refuses.
    template <class Predicate>
    void KeepOnly(Predicate keep) {
        std::erase_if(serviceTypes_, [&keep](const ServiceType& service) { return !keep(service.type); });
    }

private:
    template <class T>
    Argument(std::shared_ptr<void> owner, T* object)
        : type_(typeid(T)), owner_(std::move(owner)), object_(object),
          serviceTypes_(ImplementedInterfaces<T>()) {
        serviceTypes_.insert(serviceTypes_.begin(), ServiceType::Of<T, T>());
    }

    std::type_index type_;
    std::shared_ptr<void> owner_;
    void* object_;
    std::vector<ServiceType> serviceTypes_;
};

} // namespace Engine::DI
