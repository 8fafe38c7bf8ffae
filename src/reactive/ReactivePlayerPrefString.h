#pragma once

#include "reactive/ReactivePlayerPref.h"

#include <string>

namespace Game::Reactive {

/// A text kept as the store's string entry. An untyped null is taken as the empty text.
class ReactivePlayerPrefString final : public ReactivePlayerPref<std::string> {
public:
    using ReactivePlayerPref<std::string>::operator=;

    ReactivePlayerPrefString(std::string key, std::string defaultValue);

    std::string Get() const override;

protected:
    void Set(const std::string& value) override;
    bool TryReadUntyped(const nlohmann::json& untyped, std::string& value) const override;
};

} // namespace Game::Reactive
