#pragma once

#include "engine/core/GameObject.h"
#include "engine/di/TypeName.h"

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Game::UI {

/// A component class named at run time: which class it is, its readable name, and how to find a
/// component of that class on an object. Modals are asked for by such a class ("the window that has a
/// SettingsModal"), and a designer reference to a modal kind is one of these.
class ComponentType {
public:
    /// The class T; components of T or of a class derived from it are found.
    template <class T>
    static ComponentType Of() {
        return ComponentType(typeid(T), [](const Engine::GameObject& object) -> Engine::Component* {
            return object.GetComponent<T>();
        });
    }

    /// The exact class of `component`; only components of exactly that class are found.
    static ComponentType OfComponent(const Engine::Component& component) {
        const std::type_index type(typeid(component));
        return ComponentType(type, [type](const Engine::GameObject& object) -> Engine::Component* {
            for (Engine::Component* candidate : object.GetComponents<Engine::Component>()) {
                if (std::type_index(typeid(*candidate)) == type) {
                    return candidate;
                }
            }
            return nullptr;
        });
    }

    std::type_index Type() const { return type; }
    std::string Name() const { return Engine::DI::DemangledName(type); }

    /// The first component of this class on `object`, or nullptr.
    Engine::Component* FindOn(const Engine::GameObject& object) const { return find(object); }

    bool operator==(const ComponentType& other) const { return type == other.type; }

private:
    using Finder = std::function<Engine::Component*(const Engine::GameObject&)>;

    ComponentType(std::type_index type, Finder find) : type(type), find(std::move(find)) {}

    std::type_index type;
    Finder find;
};

} // namespace Game::UI
