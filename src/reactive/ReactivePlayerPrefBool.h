#pragma once

#include "reactive/ReactivePlayerPref.h"

#include <string>

namespace Game::Reactive {

/// A switch kept as the integer 1 (true) or 0 (false); any non-zero integer reads as true.
class ReactivePlayerPrefBool final : public ReactivePlayerPref<bool> {
public:
    using ReactivePlayerPref<bool>::operator=;

    ReactivePlayerPrefBool(std::string key, bool defaultValue);

    bool Get() const override;

protected:
    void Set(const bool& value) override;
};

} // namespace Game::Reactive
