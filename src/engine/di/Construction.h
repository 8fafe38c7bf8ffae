#pragma once

#include <concepts>
#include <memory>

namespace Engine::DI {

class Container;

/// A class that takes its collaborators from the scope in its constructor: `explicit Foo(Container& c)`.
template <class T>
concept ConstructibleFromContainer = std::constructible_from<T, Container&>;

/// A class (or component) that receives its collaborators after construction: `void Inject(Container& c)`.
template <class T>
concept Injectable = requires(T& object, Container& container) {
    object.Inject(container);
};

template <class T>
concept ContainerCreatable = ConstructibleFromContainer<T> || std::default_initializable<T>;

/// Creates a T for a scope: from the scope when T has such a constructor, otherwise default-constructed and
/// then handed to its `Inject` hook when it has one.
template <class T>
requires ContainerCreatable<T> std::shared_ptr<T> Construct(Container& container) {
    if constexpr (ConstructibleFromContainer<T>) {
        return std::make_shared<T>(container);
    } else {
        auto object = std::make_shared<T>();
        if constexpr (Injectable<T>) {
            object->Inject(container);
        }
        return object;
    }
}

} // namespace Engine::DI
