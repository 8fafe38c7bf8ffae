#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace Game::Localization {

/// Calls back on every language change while it follows; a component follows while it is active. Stops by
/// itself when it is destroyed.
class LanguageFollower {
public:
    LanguageFollower() = default;
    LanguageFollower(const LanguageFollower&) = delete;
    LanguageFollower& operator=(const LanguageFollower&) = delete;
    ~LanguageFollower() { Stop(); }

    /// Starts following with `onChanged`, unless it follows already.
    void Follow(std::function<void()> onChanged);
    void Stop();
    bool IsFollowing() const;

private:
    Engine::ListenerToken token;
    unsigned generation = 0; ///< The localizator's reset count when the listener was added.
};

} // namespace Game::Localization
