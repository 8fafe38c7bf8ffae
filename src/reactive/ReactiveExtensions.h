#pragma once

#include "engine/core/Event.h"
#include "reactive/IReadOnlyReactive.h"

#include <type_traits>

namespace Game::Reactive {

/// Subscription helpers for views: subscribe to a reactive source, optionally drawing its current value
/// at once, and unsubscribe when going away. Bound listeners (target, method) are removed by naming the
/// same pair; lambdas by the token Subscribe returned.
class ReactiveExtensions {
public:
    template <class T>
    using Source = IReadOnlyReactive<T>;
    template <class T>
    using Action = std::type_identity_t<Engine::Listener<T>>;

    template <class T>
    static Engine::ListenerToken Subscribe(Source<T>& source, Action<T> action) {
        return source.OnChanged().AddListener(std::move(action));
    }

    template <class T, class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    static Engine::ListenerToken Subscribe(Source<T>& source, Target* target, Method method) {
        return Subscribe(source, Engine::Listener<T>(target, method));
    }

    /// Subscribes, then calls `action` once with the current value.
    template <class T>
    static Engine::ListenerToken SubscribeAndCall(Source<T>& source, Action<T> action) {
        const Engine::ListenerToken token = source.OnChanged().AddListener(action);
        if (action) {
            action(source.Value());
        }
        return token;
    }

    template <class T, class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    static Engine::ListenerToken SubscribeAndCall(Source<T>& source, Target* target, Method method) {
        return SubscribeAndCall(source, Engine::Listener<T>(target, method));
    }

    template <class T>
    static bool Unsubscribe(Source<T>& source, const Action<T>& action) {
        return source.OnChanged().RemoveListener(action);
    }

    template <class T, class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    static bool Unsubscribe(Source<T>& source, Target* target, Method method) {
        return source.OnChanged().RemoveListener(target, method);
    }

    template <class T>
    static bool Unsubscribe(Source<T>& source, Engine::ListenerToken token) {
        return source.OnChanged().RemoveListener(token);
    }
};

} // namespace Game::Reactive
