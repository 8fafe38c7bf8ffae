/*
 * Passes an int to and from PlayerPrefs unconverted; the default is handed over at each read, and
 * reading does not write it.
 */
#include "reactive/ReactivePlayerPrefInt.h"

#include "engine/platform/PlayerPrefs.h"

#include <utility>

namespace Game::Reactive {

ReactivePlayerPrefInt::ReactivePlayerPrefInt(std::string key, int defaultValue)
    : ReactivePlayerPref(std::move(key), defaultValue) {}

int ReactivePlayerPrefInt::Get() const {
    return Engine::PlayerPrefs::GetInt(Key(), DefaultValue());
}

void ReactivePlayerPrefInt::Set(const int& value) {
    Engine::PlayerPrefs::SetInt(Key(), value);
}

} // namespace Game::Reactive
