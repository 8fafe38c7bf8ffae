/*
 * Passes a float to and from PlayerPrefs unconverted; the base's SetValue reads through Get first
 * and calls Set only for a different value.
 */
#include "reactive/ReactivePlayerPrefFloat.h"

#include "engine/platform/PlayerPrefs.h"

#include <utility>

namespace Game::Reactive {

ReactivePlayerPrefFloat::ReactivePlayerPrefFloat(std::string key, float defaultValue)
    : ReactivePlayerPref(std::move(key), defaultValue) {}

float ReactivePlayerPrefFloat::Get() const {
    return Engine::PlayerPrefs::GetFloat(Key(), DefaultValue());
}

void ReactivePlayerPrefFloat::Set(const float& value) {
    Engine::PlayerPrefs::SetFloat(Key(), value);
}

} // namespace Game::Reactive
