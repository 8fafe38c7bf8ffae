#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// Names one listener added to an event, for removal. Tokens are unique in the process, so a token
/// never removes a listener of another event by accident. A default token names nothing.
struct ListenerToken {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(const ListenerToken&, const ListenerToken&) = default;
};

namespace Detail {

/// What makes two listeners "the same": a bound (target object, member function) pair, or, for a free
/// callable, the token it was given when it was wrapped.
class ListenerIdentity {
public:
    static ListenerIdentity Fresh() {
        static std::atomic<std::uint64_t> lastToken{0};
        ListenerIdentity identity;
        identity.token = lastToken.fetch_add(1, std::memory_order_relaxed) + 1;
        return identity;
    }

    template <class Target, class Method>
    static ListenerIdentity Bound(const Target* target, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        static_assert(sizeof(Method) <= MethodBytes, "member function pointer larger than expected");
        ListenerIdentity identity = Fresh();
        identity.target = target;
        identity.methodType = &typeid(Method);
        std::memcpy(identity.method.data(), &method, sizeof(Method));
        return identity;
    }

    ListenerToken Token() const { return ListenerToken{token}; }
    bool IsBound() const { return methodType != nullptr; }

    /// Bound identities compare by target and method; free ones by token.
    bool SameAs(const ListenerIdentity& other) const {
        if (IsBound() != other.IsBound()) {
            return false;
        }
        if (!IsBound()) {
            return token == other.token;
        }
        return target == other.target && *methodType == *other.methodType && method == other.method;
    }

private:
    static constexpr std::size_t MethodBytes = 2 * sizeof(void*);

    const void* target = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, MethodBytes> method{};
    std::uint64_t token = 0;
};

} // namespace Detail

/// A callable with an identity, the unit an event holds. Built from (target, member function) it equals
/// every other listener built from the same pair, so a listener made at removal time removes the one made
/// when it was added (name the target through the same pointer type both times: a base and a derived
/// pointer to one object may differ). Built from a free callable it equals only its own copies (compare
/// by Token()).
template <class... Args>
class Listener {
public:
    using Function = std::function<void(const Args&...)>;

    Listener() = default;

    /// Implicit on purpose, so that a lambda passes wherever a listener is asked for.
    template <class Callable>
    requires(!std::same_as<std::remove_cvref_t<Callable>, Listener> &&
             std::is_invocable_v<Callable&, const Args&...>)
        Listener(Callable&& callable) // NOLINT(google-explicit-constructor)
        : function(std::forward<Callable>(callable)), identity(Detail::ListenerIdentity::Fresh()) {}

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Target*, const Args&...>
    Listener(Target* target, Method method)
        : function([target, method](const Args&... args) { std::invoke(method, target, args...); }),
          identity(Detail::ListenerIdentity::Bound(target, method)) {}

    /// A listener that calls `callable` but is the same as the one `identity` came from.
    static Listener WithIdentity(Function callable, const Detail::ListenerIdentity& identity) {
        Listener listener;
        listener.function = std::move(callable);
        listener.identity = identity;
        return listener;
    }

    void operator()(const Args&... args) const { function(args...); }
    explicit operator bool() const { return static_cast<bool>(function); }

    ListenerToken Token() const { return identity.Token(); }
    bool SameAs(const Listener& other) const { return identity.SameAs(other.identity); }
    const Detail::ListenerIdentity& Identity() const { return identity; }

private:
    Function function;
    Detail::ListenerIdentity identity;
};

/// A listener without arguments: base listeners, change reactions.
using Action = Listener<>;

/// The argument-free face of every event: base listeners hear every raise whatever its arguments. Untyped
/// code (change tracking of records) holds events through this interface.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;
    virtual ~EventBase() = default;

    virtual ListenerToken AddBaseListener(Action action) = 0;
    /// Removes every base listener that is the same as `action`; true when one was removed.
    virtual bool RemoveBaseListener(const Action& action) = 0;
    virtual bool RemoveBaseListener(ListenerToken token) = 0;

    template <class Target, class Method>
    ListenerToken AddBaseListener(Target* target, Method method) {
        return AddBaseListener(Action(target, method));
    }
    template <class Target, class Method>
    bool RemoveBaseListener(Target* target, Method method) {
        return RemoveBaseListener(Action(target, method));
    }
};

/// An event with ordered listeners of zero or more arguments.
///
/// - Listeners are called in the order they were added; typed and base listeners share that one order.
/// - A listener added or removed while the event is being raised takes effect from the next raise: the
///   raise walks the list as it was when it began, so a listener removed meanwhile is still called in
///   that raise, and one added meanwhile is not.
/// - Adding the same listener twice makes it be called twice; removal by (target, method) removes every
///   copy, removal by token the one it names.
/// - A listener that throws ends the raise: the exception leaves Invoke, the listeners after it are not
///   called in that raise, and the event keeps every listener and stays usable.
/// - The event may be destroyed by one of its own listeners; the running raise finishes over its
///   snapshot. Whatever else that listener destroyed is the owner's concern.
/// - Main thread only.
template <class... Args>
class Event final : public EventBase {
public:
    using ListenerType = Listener<Args...>;

    Event() = default;

    ListenerToken AddListener(ListenerType listener) {
        const ListenerToken token = listener.Token();
        if (listener) {
            MutableEntries().push_back(Entry{std::move(listener), false});
        }
        return token;
    }

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerToken AddListener(Target* target,
                                                                                 Method method) {
        return AddListener(ListenerType(target, method));
    }

    /// Removes every typed listener that is the same as `listener`; true when one was removed.
    bool RemoveListener(const ListenerType& listener) {
        return RemoveWhere(
            [&](const Entry& entry) { return !entry.base && entry.listener.SameAs(listener); });
    }

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
    bool RemoveListener(Target* target, Method method) {
        return RemoveListener(ListenerType(target, method));
    }

    bool RemoveListener(ListenerToken token) {
        return RemoveWhere(
            [&](const Entry& entry) { return !entry.base && entry.listener.Token() == token; });
    }

    using EventBase::AddBaseListener;
    using EventBase::RemoveBaseListener;

    ListenerToken AddBaseListener(Action action) override {
        const ListenerToken token = action.Token();
        if (action) {
            MutableEntries().push_back(Entry{WrapBase(std::move(action)), true});
        }
        return token;
    }

    bool RemoveBaseListener(const Action& action) override {
        return RemoveWhere([&](const Entry& entry) {
            return entry.base && entry.listener.Identity().SameAs(action.Identity());
        });
    }

    bool RemoveBaseListener(ListenerToken token) override {
        return RemoveWhere([&](const Entry& entry) { return entry.base && entry.listener.Token() == token; });
    }

    void RemoveAllListeners() { entries.reset(); }

    std::size_t ListenerCount() const { return entries ? entries->size() : 0; }

    /// Raises the event: calls every listener present when the raise began, in order.
    void Invoke(const Args&... args) {
        const std::shared_ptr<const std::vector<Entry>> snapshot = entries;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.listener(args...);
        }
    }

    void operator()(const Args&... args) { Invoke(args...); }

private:
    struct Entry {
        ListenerType listener;
        bool base = false;
    };

    /// A base listener stored as a typed one that ignores the arguments but keeps the action's identity.
    class BaseCall {
    public:
        explicit BaseCall(Action action) : action(std::move(action)) {}
        void operator()(const Args&...) const { action(); }

    private:
        Action action;
    };

    static ListenerType WrapBase(Action action) {
        const Detail::ListenerIdentity identity = action.Identity();
        return ListenerType::WithIdentity(BaseCall(std::move(action)), identity);
    }

    /// The list is shared with running raises; it is copied before a change while one holds it.
    std::vector<Entry>& MutableEntries() {
        if (!entries) {
            entries = std::make_shared<std::vector<Entry>>();
        } else if (entries.use_count() > 1) {
            entries = std::make_shared<std::vector<Entry>>(*entries);
        }
        return *entries;
    }

    template <class Predicate>
    bool RemoveWhere(Predicate matches) {
        if (!entries) {
            return false;
        }
        bool any = false;
        for (const Entry& entry : *entries) {
            any = any || matches(entry);
        }
        if (!any) {
            return false;
        }
        std::vector<Entry>& list = MutableEntries();
        std::erase_if(list, matches);
        return true;
    }

    std::shared_ptr<std::vector<Entry>> entries;
};

} // namespace Engine
