#pragma once

#include "engine/di/Implements.h"

#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine::DI {

/// One type a registered object can be resolved as, with the pointer adjustment from the object's own class
/// to that type (needed with multiple inheritance).
struct ServiceType {
    std::type_index type;
    void* (*cast)(void* object);

    template <class T, class I>
    static ServiceType Of() {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>,
                      "a service type must be a base of the class");
        return ServiceType{typeid(I),
                           [](void* object) -> void* { return static_cast<I*>(static_cast<T*>(object)); }};
    }
};

namespace Detail {

template <class T, class... I>
void AppendServiceTypes(std::vector<ServiceType>& types, Implements<I...>) {
    (types.push_back(ServiceType::Of<T, I>()), ...);
}

} // namespace Detail

/// The types of T's `Interfaces` list (see Implements.h); empty when T declares none.
template <class T>
std::vector<ServiceType> ImplementedInterfaces() {
    std::vector<ServiceType> types;
    if constexpr (DeclaresInterfaces<T>) {
        Detail::AppendServiceTypes<T>(types, typename T::Interfaces{});
    }
    return types;
}

} // namespace Engine::DI
