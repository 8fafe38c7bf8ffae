#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Engine {

class Component;
class GameObject;

/// Which component methods an animation event may call by name. A component type registers its handler
/// once (`Register<AttackAnimationHandler>("AttackOccurredEventHandle", &AttackAnimationHandler::...)`);
/// when a clip's event fires, every component of the animator's object whose type registered that name is
/// called (components of derived types too). Registering the same name for the same type again changes
/// nothing.
class AnimationEventRegistry {
public:
    /// Calls the method when the component is of the registered type; returns whether it was.
    using Handler = std::function<bool(Component&)>;

    template <class T>
    static void Register(std::string functionName, void (T::*method)()) {
        Add(std::move(functionName), typeid(T), [method](Component& component) {
            auto* typed = dynamic_cast<T*>(&component);
            if (typed != nullptr) {
                (typed->*method)();
            }
            return typed != nullptr;
        });
    }

    /// Calls the handlers named `functionName` on the components of `object`, in component order.
    /// Returns how many components received the call.
    static int Dispatch(GameObject& object, std::string_view functionName);

    /// Forgets every registration (tests).
    static void Clear();

private:
    static void Add(std::string functionName, std::type_index type, Handler handler);
};

} // namespace Engine
