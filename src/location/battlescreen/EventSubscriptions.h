#pragma once

#include "engine/core/Event.h"
#include "reactive/IReadOnlyReactive.h"
#include "reactive/ReactiveValue.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::Location::BattleScreen {

/// The listeners one view added to events and reactive values of longer-lived objects, removed together
/// when the view goes away (OnDestroy, or its destructor for a view hidden before it ever woke). The
/// sources must outlive the view: the scene scope frees its services only after the scene's objects.
class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { Clear(); }

    template <class... Args>
    void Add(Engine::Event<Args...>& event, std::type_identity_t<Engine::Listener<Args...>> listener) {
        const Engine::ListenerToken token = event.AddListener(std::move(listener));
        removers.emplace_back([&event, token] { event.RemoveListener(token); });
    }

    /// Listens to the value's changes; with `callNow` the listener also draws the current value at once.
    template <class T>
    void Follow(Reactive::IReadOnlyReactive<T>& source, std::type_identity_t<Engine::Listener<T>> listener,
                bool callNow = true) {
        Add(source.OnChanged(), listener);
        if (callNow) {
            listener(source.Value());
        }
    }

    /// As Follow, keeping a value that its owner may replace alive while the listener is on it.
    template <class T>
    void Follow(const std::shared_ptr<Reactive::ReactiveValue<T>>& source,
                std::type_identity_t<Engine::Listener<T>> listener, bool callNow = true) {
        if (!source) {
            return;
        }
        const Engine::ListenerToken token = source->OnChanged().AddListener(listener);
        removers.emplace_back([source, token] { source->OnChanged().RemoveListener(token); });
        if (callNow) {
            listener(source->Value());
        }
    }

    /// Removes every listener added so far.
    void Clear() {
        std::vector<std::function<void()>> pending = std::exchange(removers, {});
        for (const auto& remove : pending) {
            remove();
        }
    }

    bool Empty() const { return removers.empty(); }

private:
    std::vector<std::function<void()>> removers;
};

} // namespace Game::Location::BattleScreen
