/*
 * Keeps a switch in the integer entries of PlayerPrefs, converting on the way in and out.
 */
#include "reactive/ReactivePlayerPrefBool.h"

#include "engine/platform/PlayerPrefs.h"

#include <utility>

namespace Game::Reactive {

ReactivePlayerPrefBool::ReactivePlayerPrefBool(std::string key, bool defaultValue)
    : ReactivePlayerPref(std::move(key), defaultValue) {}

bool ReactivePlayerPrefBool::Get() const {
    // The default is turned into 1 or 0 as well.
    return Engine::PlayerPrefs::GetInt(Key(), DefaultValue() ? 1 : 0) != 0;
}

void ReactivePlayerPrefBool::Set(const bool& value) {
    Engine::PlayerPrefs::SetInt(Key(), value ? 1 : 0);
}

} // namespace Game::Reactive
