#pragma once

#include "reactive/IReactive.h"

#include <nlohmann/json.hpp>

namespace Game::Reactive {

/// A reactive object whose value can be read. The untyped read gives the value as JSON (see UntypedValue.h
/// for which types have an untyped form).
template <class T = void>
class IReadOnlyReactive;

template <>
class IReadOnlyReactive<void> : public virtual IReactive<> {
public:
    virtual nlohmann::json GetValueUntyped() const = 0;
};

template <class T>
class IReadOnlyReactive : public virtual IReadOnlyReactive<>, public virtual IReactive<T> {
public:
    /// The current value. Objects that compute their value keep the last one read, so the reference stays
    /// good until the next read of the same object.
    virtual const T& Value() const = 0;
};

} // namespace Game::Reactive
