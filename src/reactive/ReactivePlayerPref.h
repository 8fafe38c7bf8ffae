#pragma once

#include "engine/core/Event.h"
#include "engine/platform/PlatformLog.h"
#include "reactive/IReadWriteReactive.h"
#include "reactive/ReactiveEquality.h"
#include "reactive/ReactiveTypeName.h"
#include "reactive/ReactiveValueText.h"
#include "reactive/UntypedValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace Game::Reactive {

/// A reactive value kept in the player preferences (Engine::PlayerPrefs) under `key`: every read asks the
/// store and every write goes to it at once; nothing is kept here. Assigning a value different from the
/// stored one writes it and raises OnChanged(value); there is no old/new event.
///
/// An instance is a thin handle: making one touches nothing, and two handles with the same key share the
/// stored value but not their OnChanged listeners.
template <class T>
class ReactivePlayerPref : public IReadWriteReactive<T> {
public:
    ReactivePlayerPref(const ReactivePlayerPref&) = delete;
    ReactivePlayerPref& operator=(const ReactivePlayerPref&) = delete;
    ~ReactivePlayerPref() override = default;

    const std::string& Key() const { return key; }
    const T& DefaultValue() const { return defaultValue; }

    /// The stored value, or the default while the store holds nothing usable.
    virtual T Get() const = 0;

    /// The stored value; the reference stays good until the next read of this handle.
    const T& Value() const override {
        lastRead = Get();
        return lastRead;
    }

    void SetValue(const T& value) override {
        if (ReactiveEquals(Get(), value)) {
            return;
        }
        Set(value);
        onChanged.Invoke(value);
    }

    ReactivePlayerPref& operator=(const T& value) {
        SetValue(value);
        return *this;
    }

    operator T() const { return Get(); } // NOLINT: reads as the value, like the value itself

    bool IsDefault() const { return ReactiveEquals(Get(), defaultValue); }

    Engine::Event<T>& OnChanged() override { return onChanged; }

    nlohmann::json GetValueUntyped() const override { return ToUntypedValue(Get()); }

    /// A T goes through SetValue (compared, announced); anything else is refused with an error.
    void SetValueUntyped(const nlohmann::json& untyped) override {
        T value = defaultValue;
        if (!TryReadUntyped(untyped, value)) {
            Engine::PlatformLog::Error(
                fmt::format("Trying to set {0} to {1}", UntypedText(untyped), ReactiveTypeName<T>()));
            return;
        }
        SetValue(value);
    }

    /// "key=value", the value in its default text.
    std::string ToString() const { return fmt::format("{0}={1}", key, ValueToText(Get())); }

protected:
    ReactivePlayerPref(std::string key, T defaultValue)
        : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    /// Writes `value` to the store.
    virtual void Set(const T& value) = 0;

    virtual std::string ValueToText(const T& value) const {
        if constexpr (HasValueText<T>) {
            return ValueText(value);
        } else {
            return {};
        }
    }
    virtual nlohmann::json ToUntypedValue(const T& value) const { return ToUntyped(value); }
    virtual bool TryReadUntyped(const nlohmann::json& untyped, T& value) const {
        return TryFromUntyped(untyped, value);
    }

private:
    const std::string key;
    const T defaultValue;
    Engine::Event<T> onChanged;
    mutable T lastRead{}; ///< Only what Value() hands out by reference; never read back.
};

} // namespace Game::Reactive
