/*
 * Keeps a time span in PlayerPrefs as a float count of days, so 36 hours is stored as 1.5.
 */
#include "reactive/ReactivePlayerPrefTimeSpan.h"

#include "engine/platform/PlayerPrefs.h"

#include <utility>

namespace Game::Reactive {

ReactivePlayerPrefTimeSpan::ReactivePlayerPrefTimeSpan(std::string key, TimeSpan defaultValue)
    : ReactivePlayerPref(std::move(key), defaultValue) {}

TimeSpan ReactivePlayerPrefTimeSpan::Get() const {
    // The default is narrowed to float like a stored value, so both come back with the same
    // precision.
    const float days = Engine::PlayerPrefs::GetFloat(Key(), static_cast<float>(TotalDays(DefaultValue())));
    return TimeSpanFromDays(days);
}

void ReactivePlayerPrefTimeSpan::Set(const TimeSpan& value) {
    Engine::PlayerPrefs::SetFloat(Key(), static_cast<float>(TotalDays(value)));
}

std::string ReactivePlayerPrefTimeSpan::ValueToText(const TimeSpan& value) const {
    return FormatTimeSpan(value);
}

nlohmann::json ReactivePlayerPrefTimeSpan::ToUntypedValue(const TimeSpan& value) const {
    return TotalDays(value);
}

bool ReactivePlayerPrefTimeSpan::TryReadUntyped(const nlohmann::json& untyped, TimeSpan& value) const {
    if (!untyped.is_number()) {
        return false;
    }
    // Read as a double; the narrowing to float happens only when Set stores it.
    value = TimeSpanFromDays(untyped.get<double>());
    return true;
}

} // namespace Game::Reactive
