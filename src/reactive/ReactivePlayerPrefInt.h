#pragma once

#include "reactive/ReactivePlayerPref.h"

#include <string>

namespace Game::Reactive {

/// An integer kept as the store's integer entry.
class ReactivePlayerPrefInt final : public ReactivePlayerPref<int> {
public:
    using ReactivePlayerPref<int>::operator=;

    ReactivePlayerPrefInt(std::string key, int defaultValue);

    int Get() const override;

protected:
    void Set(const int& value) override;
};

} // namespace Game::Reactive
