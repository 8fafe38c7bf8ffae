#pragma once

#include "engine/core/Event.h"
#include "reactive/IReadWriteReactive.h"
#include "reactive/ReactiveEquality.h"
#include "reactive/ReactiveValueText.h"
#include "reactive/UntypedValue.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace Game::Reactive {

/// One observable value. Assigning a different value (ReactiveEquals) raises `OnChange(old, new)` while
/// the old value is still stored, stores it, then raises `OnChanged(new)`; assigning an equal value does
/// nothing. The untyped setter stores without comparing and without events (loading uses it).
///
/// Not copyable or movable: listeners, and records that track their members, hold on to this object.
template <class T>
class ReactiveValue : public IReadWriteReactive<T> {
public:
    ReactiveValue() = default;
    explicit ReactiveValue(T initialValue) : value(std::move(initialValue)) {}

    ReactiveValue(const ReactiveValue&) = delete;
    ReactiveValue& operator=(const ReactiveValue&) = delete;

    const T& Value() const override { return value; }

    void SetValue(const T& newValue) override {
        if (ReactiveEquals(value, newValue)) {
            return;
        }
        OnChange.Invoke(value, newValue);
        value = newValue;
        onChanged.Invoke(value);
    }

    ReactiveValue& operator=(const T& newValue) {
        SetValue(newValue);
        return *this;
    }

    operator const T&() const { return value; } // NOLINT: reads as the value, like the value itself

    Engine::Event<T>& OnChanged() override { return onChanged; }

    nlohmann::json GetValueUntyped() const override { return ToUntyped(value); }

    /// Throws std::invalid_argument, changing nothing, when `untyped` holds no T.
    void SetValueUntyped(const nlohmann::json& untyped) override { value = FromUntyped<T>(untyped); }

    std::string ToString() const { return ValueText(value); }

private:
    T value{};
    Engine::Event<T> onChanged;

public:
    /// Old value, new value; raised before the new value is stored.
    Engine::Event<T, T> OnChange;
};

} // namespace Game::Reactive
