#include "reactive/ReactivePlayerPrefString.h"

#include "engine/platform/PlayerPrefs.h"

#include <utility>

namespace Game::Reactive {

ReactivePlayerPrefString::ReactivePlayerPrefString(std::string key, std::string defaultValue)
    : ReactivePlayerPref(std::move(key), std::move(defaultValue)) {}

std::string ReactivePlayerPrefString::Get() const {
    return Engine::PlayerPrefs::GetString(Key(), DefaultValue());
}

void ReactivePlayerPrefString::Set(const std::string& value) {
    Engine::PlayerPrefs::SetString(Key(), value);
}

bool ReactivePlayerPrefString::TryReadUntyped(const nlohmann::json& untyped, std::string& value) const {
    // The store cannot hold an absent text; the nearest it keeps is the empty one.
    if (untyped.is_null()) {
        value.clear();
        return true;
    }
    return TryFromUntyped(untyped, value);
}

} // namespace Game::Reactive
