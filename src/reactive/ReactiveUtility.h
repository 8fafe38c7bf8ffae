#pragma once

#include "engine/core/Event.h"
#include "reactive/IReadOnlyReactive.h"
#include "reactive/ReactiveTraits.h"
#include "reactive/UntypedValue.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>

namespace Game::Reactive {

namespace Detail {

template <class T>
std::type_identity<T> ProbeReactiveValueType(const IReadOnlyReactive<T>*);
std::type_identity<void> ProbeReactiveValueType(const void*);

/// Hooks or unhooks one change reaction on every reactive member a record lists in VisitMembers.
class ReactiveMemberVisitor {
public:
    ReactiveMemberVisitor(const Engine::Action& reaction, bool listen) : reaction(reaction), listen(listen) {}

    template <class Member>
    void operator()(std::string_view /*name*/, Member& member) const {
        Apply(member);
    }

private:
    template <class Member>
    void Apply(Member& member) const {
        if constexpr (std::is_base_of_v<IReactive<>, Member>) {
            Engine::EventBase& changed = static_cast<IReactive<>&>(member).OnChanged();
            if (listen) {
                changed.AddBaseListener(reaction);
            } else {
                changed.RemoveBaseListener(reaction);
            }
        } else if constexpr (IsPointerLike<Member>) {
            if (member) {
                Apply(*member);
            }
        }
    }

    const Engine::Action& reaction;
    bool listen;
};

} // namespace Detail

/// The value type `T` of the first IReadOnlyReactive<T> (or IReadWriteReactive<T>) that `Type` implements;
/// `void` when it implements none. `has_value` tells the two apart.
template <class Type>
struct GetReactiveValueType {
    using type = typename decltype(Detail::ProbeReactiveValueType(static_cast<const Type*>(nullptr)))::type;
    static constexpr bool has_value = !std::is_void_v<type>;
};

template <class Type>
using ReactiveValueTypeOf = typename GetReactiveValueType<Type>::type;

/// Operations over the reactive members of records.
///
/// A record lists its members once:
///     template <class Visitor> void VisitMembers(Visitor&& visit) { visit("name", member); ... }
/// Members that are reactive objects, or pointers to them, take part; empty pointers and other members are
/// skipped. Members not listed are not seen.
class ReactiveUtility {
public:
    /// Adds (`listen` true) or removes (`listen` false) `changeReaction` as a base listener on the change
    /// event of every reactive member of `container`. Give a reaction bound to (object, method) so that a
    /// reaction built again later removes it: Engine::Action(this, &Record::OnMemberChanged).
    template <class Container>
    static void ListenAllReactiveFields(Container& container, const Engine::Action& changeReaction,
                                        bool listen) {
        container.VisitMembers(Detail::ReactiveMemberVisitor(changeReaction, listen));
    }

    /// Makes every reactive member's change raise `self.OnChanged(self.Value())`. Returns the reaction so
    /// that ListenAllReactiveFields(self, reaction, false) can undo it.
    template <class Self>
    static Engine::Action WrapAllReactiveFields(Self& self) {
        Engine::Action reaction([&self] { self.OnChanged().Invoke(self.Value()); });
        ListenAllReactiveFields(self, reaction, true);
        return reaction;
    }

    /// Attaches a listener that receives the event's argument as an untyped value; remove it by token.
    template <class Argument>
    static Engine::ListenerToken AddListener(Engine::Event<Argument>& event,
                                             std::function<void(const nlohmann::json&)> call) {
        return event.AddListener(
            [call = std::move(call)](const Argument& argument) { call(ToUntyped(argument)); });
    }

    template <class First, class Second>
    static Engine::ListenerToken
    AddListener(Engine::Event<First, Second>& event,
                std::function<void(const nlohmann::json&, const nlohmann::json&)> call) {
        return event.AddListener([call = std::move(call)](const First& first, const Second& second) {
            call(ToUntyped(first), ToUntyped(second));
        });
    }

    template <class... Arguments>
    static bool RemoveListener(Engine::Event<Arguments...>& event, Engine::ListenerToken token) {
        return event.RemoveListener(token);
    }
};

} // namespace Game::Reactive
