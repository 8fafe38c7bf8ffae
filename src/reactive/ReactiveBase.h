#pragma once

#include "engine/core/Event.h"
#include "reactive/IReadOnlyReactive.h"
#include "reactive/ReactiveTypeName.h"
#include "reactive/ReactiveUtility.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

namespace Game::Reactive {

/// Base of composite records that are observable as a whole: a change of any reactive member the record
/// lists in VisitMembers raises the record's own OnChanged with the record.
///
/// Members are hooked by WrapReactiveMembers(), which the derived record calls at the end of its
/// constructor (its members do not exist yet while this base is being built). Members replaced later are
/// not hooked. Records are not copyable: their members' listeners point at them.
///
///     class MergeEntityState : public ReactiveBase<MergeEntityState> {
///     public:
///         MergeEntityState() { WrapReactiveMembers(); }
///         ReactiveValue<int> level;
///         template <class Visitor> void VisitMembers(Visitor&& visit) { visit("level", level); }
///     };
template <class T>
class ReactiveBase : public IReadOnlyReactive<T> {
public:
    ReactiveBase(const ReactiveBase&) = delete;
    ReactiveBase& operator=(const ReactiveBase&) = delete;

    Engine::Event<T>& OnChanged() override { return onChanged; }

    /// The record itself.
    const T& Value() const override { return static_cast<const T&>(*this); }

    /// Records have no untyped value of their own unless T has a JSON form (to_json).
    nlohmann::json GetValueUntyped() const override {
        if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
            return nlohmann::json(Value());
        } else {
            throw std::logic_error(ReactiveTypeName<T>() + " has no untyped form");
        }
    }

protected:
    ReactiveBase() = default;
    ~ReactiveBase() override = default;

    /// Hooks every listed reactive member; calling it again hooks each one still only once.
    void WrapReactiveMembers() {
        const Engine::Action reaction(this, &ReactiveBase::RaiseChanged);
        ReactiveUtility::ListenAllReactiveFields(static_cast<T&>(*this), reaction, false);
        ReactiveUtility::ListenAllReactiveFields(static_cast<T&>(*this), reaction, true);
    }

private:
    void RaiseChanged() { onChanged.Invoke(Value()); }

    Engine::Event<T> onChanged;
};

} // namespace Game::Reactive
