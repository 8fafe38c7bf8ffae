#pragma once

#include "reactive/ReactivePlayerPref.h"
#include "reactive/TimeSpanDays.h"

#include <string>

namespace Game::Reactive {

/// A span of time kept as its total days in a float, so it keeps about a second for spans of a few days.
/// Untyped, the value is its number of days.
class ReactivePlayerPrefTimeSpan final : public ReactivePlayerPref<TimeSpan> {
public:
    using ReactivePlayerPref<TimeSpan>::operator=;

    ReactivePlayerPrefTimeSpan(std::string key, TimeSpan defaultValue);

    TimeSpan Get() const override;

protected:
    void Set(const TimeSpan& value) override;
    std::string ValueToText(const TimeSpan& value) const override;
    nlohmann::json ToUntypedValue(const TimeSpan& value) const override;
    bool TryReadUntyped(const nlohmann::json& untyped, TimeSpan& value) const override;
};

} // namespace Game::Reactive
