#pragma once

#include "reactive/ReactivePlayerPref.h"

#include <string>

namespace Game::Reactive {

/// A float kept as the store's floating entry.
class ReactivePlayerPrefFloat final : public ReactivePlayerPref<float> {
public:
    using ReactivePlayerPref<float>::operator=;

    ReactivePlayerPrefFloat(std::string key, float defaultValue);

    float Get() const override;

protected:
    void Set(const float& value) override;
};

} // namespace Game::Reactive
