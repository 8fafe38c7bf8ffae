/*
 * Puts the picture for the current language on an image, when the component is enabled and again
 * on language changes until it is disabled.
 */
#include "localization/LocalizeImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "localization/Localizator.h"

namespace Game::Localization {

void LocalizeImage::UpdateImage() {
    if (!image) {
        image = gameObject().GetComponent<Engine::UI::Image>();
        if (!image) {
            return;
        }
    }
    const Language language = Localizator::GetLanguage();
    // The shorter list sets the limit, so entries without a partner in the other list are ignored.
    for (std::size_t i = 0; i < mLanguagesInternal.size() && i < mSpritesInternal.size(); ++i) {
        if (mLanguagesInternal[i] == language) {
            image->sprite = mSpritesInternal[i];
            return;
        }
    }
    image->sprite = mDefaultSprite;
}

void LocalizeImage::OnEnable() {
    follower.Follow([this] { UpdateImage(); });
    UpdateImage();
}

void LocalizeImage::OnDisable() {
    follower.Stop();
}

} // namespace Game::Localization
