/*
 * Keeps one listener on the language event and remembers the localizator's generation with it; the
 * token counts as live only while that generation is current.
 */
#include "localization/LanguageFollower.h"

#include "localization/Localizator.h"

namespace Game::Localization {

bool LanguageFollower::IsFollowing() const {
    return static_cast<bool>(token) && generation == Localizator::Generation();
}

void LanguageFollower::Follow(std::function<void()> onChanged) {
    if (IsFollowing()) {
        return;
    }
    Engine::Event<>& changed = Localizator::OnLanguageChanged();
    generation = Localizator::Generation();
    token = changed.AddListener([onChanged = std::move(onChanged)] { onChanged(); });
}

void LanguageFollower::Stop() {
    // A token from an earlier generation is just dropped, without a removal call.
    if (IsFollowing()) {
        Localizator::RemoveLanguageListener(token);
    }
    token = {};
}

} // namespace Game::Localization
