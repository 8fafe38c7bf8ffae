#pragma once

#include "reactive/IReadOnlyReactive.h"

#include <nlohmann/json.hpp>

namespace Game::Reactive {

/// A reactive object whose value can also be assigned. The typed setter follows the object's change rule;
/// what the untyped setter does is the object's own (a reactive value stores without comparing and without
/// events, a player preference goes through the typed rule).
template <class T = void>
class IReadWriteReactive;

template <>
class IReadWriteReactive<void> : public virtual IReadOnlyReactive<> {
public:
    virtual void SetValueUntyped(const nlohmann::json& value) = 0;
};

template <class T>
class IReadWriteReactive : public virtual IReadWriteReactive<>, public virtual IReadOnlyReactive<T> {
public:
    virtual void SetValue(const T& value) = 0;
};

} // namespace Game::Reactive
