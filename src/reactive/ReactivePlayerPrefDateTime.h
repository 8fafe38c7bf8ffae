#pragma once

#include "reactive/InvariantDateTime.h"
#include "reactive/ReactivePlayerPref.h"

#include <string>

namespace Game::Reactive {

/// A date and time kept as its invariant text ("MM/dd/yyyy HH:mm:ss"); text that does not read gives the
/// default. Untyped, the value is that text.
class ReactivePlayerPrefDateTime final : public ReactivePlayerPref<DateTime> {
public:
    using ReactivePlayerPref<DateTime>::operator=;

    ReactivePlayerPrefDateTime(std::string key, DateTime defaultValue);

    DateTime Get() const override;

protected:
    void Set(const DateTime& value) override;
    std::string ValueToText(const DateTime& value) const override;
    nlohmann::json ToUntypedValue(const DateTime& value) const override;
    bool TryReadUntyped(const nlohmann::json& untyped, DateTime& value) const override;
};

} // namespace Game::Reactive
