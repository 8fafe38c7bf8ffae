#include "reactive/ReactivePlayerPrefFloat.h"

#include "engine/platform/PlayerPrefs.h"

#include <utility>

namespace Vantorix::Helpers::Reactive {

ReactivePlayerPrefFloat::ReactivePlayerPrefFloat(std::string key, float defaultValue)
    : ReactivePlayerPref(std::move(key), defaultValue) {}

float ReactivePlayerPrefFloat::Get() const {
    return Engine::PlayerPrefs::GetFloat(Key(), DefaultValue());
}

void ReactivePlayerPrefFloat::Set(const float& value) {
    Engine::PlayerPrefs::SetFloat(Key(), value);
}

} // namespace Vantorix::Helpers::Reactive
