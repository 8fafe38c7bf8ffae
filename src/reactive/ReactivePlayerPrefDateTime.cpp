/*
 * Keeps a date and time in PlayerPrefs as text, with one formatter serving the store, ToString and
 * the untyped form.
 */
#include "reactive/ReactivePlayerPrefDateTime.h"

#include "engine/platform/PlayerPrefs.h"

#include <utility>

namespace Game::Reactive {

ReactivePlayerPrefDateTime::ReactivePlayerPrefDateTime(std::string key, DateTime defaultValue)
    : ReactivePlayerPref(std::move(key), defaultValue) {}

DateTime ReactivePlayerPrefDateTime::Get() const {
    return ParseInvariantDateTime(Engine::PlayerPrefs::GetString(Key(), "")).value_or(DefaultValue());
}

void ReactivePlayerPrefDateTime::Set(const DateTime& value) {
    // Get must be able to parse this text again, or the handle would read as its default.
    Engine::PlayerPrefs::SetString(Key(), FormatInvariantDateTime(value));
}

std::string ReactivePlayerPrefDateTime::ValueToText(const DateTime& value) const {
    return FormatInvariantDateTime(value);
}

nlohmann::json ReactivePlayerPrefDateTime::ToUntypedValue(const DateTime& value) const {
    return FormatInvariantDateTime(value);
}

// Writes `value` only after the parse succeeds, so a refused input leaves it as the caller set it.
bool ReactivePlayerPrefDateTime::TryReadUntyped(const nlohmann::json& untyped, DateTime& value) const {
    if (!untyped.is_string()) {
        return false;
    }
    const std::optional<DateTime> parsed = ParseInvariantDateTime(untyped.get<std::string>());
    if (!parsed) {
        return false;
    }
    value = *parsed;
    return true;
}

} // namespace Game::Reactive
