/*
 * Registers a listener on an event and then calls it straight away with starting values, so a
 * subscriber needs no separate first read. The AddListener overloads go through Attach first,
 * replay afterwards and hand back the token Attach gave them; they differ in whether the starting
 * values come as loose arguments, a vector or a map. The base-listener pair works on the untyped
 * event and replays nothing. The class holds no state.
 */
#pragma once

#include "engine/core/Event.h"

#include <map>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::Reactive {

/// Listener helpers that also feed the new listener the values it would have heard so far. An absent
/// event (nullptr) is skipped and the listener is still called; an empty listener is added to nothing and
/// not called.
class ExtensionsEvent {
public:
    // type_identity keeps the listener out of template deduction: the argument types come from the
    // event, and a lambda can then convert to Listener<Args...>.
    template <class... Args>
    using Call = std::type_identity_t<Engine::Listener<Args...>>;

    template <class A>
    static Engine::ListenerToken AddListener(Engine::Event<A>* event, Call<A> call,
                                             const std::type_identity_t<A>& initialValue) {
        // Attaching comes before the first call, so a listener that raises the event from inside
        // that call is already registered.
        const Engine::ListenerToken token = Attach(event, call);
        // Attach gives an empty token for a missing event and for an empty listener alike, so the
        // listener has to be tested again here.
        if (call) {
            call(initialValue);
        }
        return token;
    }

    template <class A, class B>
    static Engine::ListenerToken AddListener(Engine::Event<A, B>* event, Call<A, B> call,
                                             const std::type_identity_t<A>& first,
                                             const std::type_identity_t<B>& second) {
        const Engine::ListenerToken token = Attach(event, call);
        if (call) {
            call(first, second);
        }
        return token;
    }

    template <class A, class B, class C>
    static Engine::ListenerToken
    AddListener(Engine::Event<A, B, C>* event, Call<A, B, C> call, const std::type_identity_t<A>& first,
                const std::type_identity_t<B>& second, const std::type_identity_t<C>& third) {
        const Engine::ListenerToken token = Attach(event, call);
        if (call) {
            call(first, second, third);
        }
        return token;
    }

    /// Calls the listener once per value, in order.
    template <class A>
    static Engine::ListenerToken AddListener(Engine::Event<A>* event, Call<A> call,
                                             const std::vector<A>& initialValues) {
        const Engine::ListenerToken token = Attach(event, call);
        if (call) {
            // The caller's vector is walked in place, so the listener must not add to it or remove
            // from it. With {3, 5} the listener hears 3, then 5; with an empty vector it is
            // attached without being called.
            for (const A& value : initialValues) {
                call(value);
            }
        }
        return token;
    }

    // A and B are deduced from both the event and the vector, so the types must match exactly: an
    // Event<int, float> does not take pairs of int and double.
    template <class A, class B>
    static Engine::ListenerToken AddListener(Engine::Event<A, B>* event, Call<A, B> call,
                                             const std::vector<std::pair<A, B>>& initialValues) {
        const Engine::ListenerToken token = Attach(event, call);
        if (call) {
            for (const auto& [first, second] : initialValues) {
                call(first, second);
            }
        }
        return token;
    }

    /// Calls the listener once per key-value pair, in the map's order.
    template <class A, class B, class Compare, class Allocator>
    static Engine::ListenerToken AddListener(Engine::Event<A, B>* event, Call<A, B> call,
                                             const std::map<A, B, Compare, Allocator>& initialValues) {
        const Engine::ListenerToken token = Attach(event, call);
        if (call) {
            // The map is read in place too; the listener must not erase the entry it is being
            // called with.
            for (const auto& [key, value] : initialValues) {
                call(key, value);
            }
        }
        return token;
    }

    template <class A, class B, class C>
    static Engine::ListenerToken AddListener(Engine::Event<A, B, C>* event, Call<A, B, C> call,
                                             const std::vector<std::tuple<A, B, C>>& initialValues) {
        const Engine::ListenerToken token = Attach(event, call);
        if (call) {
            for (const auto& [first, second, third] : initialValues) {
                call(first, second, third);
            }
        }
        return token;
    }

    static Engine::ListenerToken AddBaseListener(Engine::EventBase* event, const Engine::Action& action) {
        if (event == nullptr || !action) {
            return {};
        }
        return event->AddBaseListener(action);
    }

    // An absent event gives false; otherwise the answer is the event's own.
    static bool RemoveBaseListener(Engine::EventBase* event, const Engine::Action& action) {
        return event != nullptr && event->RemoveBaseListener(action);
    }

private:
    template <class... Args>
    static Engine::ListenerToken Attach(Engine::Event<Args...>* event,
                                        const Engine::Listener<Args...>& call) {
        if (event == nullptr || !call) {
            return {};
        }
        return event->AddListener(call);
    }
};

} // namespace Game::Reactive
