#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "localization/Language.h"
#include "localization/LanguageFollower.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Image;
}

namespace Game::Localization {

/// Shows the picture of the current language on an image (a sign with words painted on it): the first
/// picture paired with the language, else the default one. It follows language changes while it is
/// active and updates whenever it becomes active.
class LocalizeImage : public Engine::Component {
public:
    // Designer values: pairs of a language and a picture, in the same order.
    std::vector<Language> mLanguagesInternal;
    std::vector<std::string> mSpritesInternal;
    std::string mDefaultSprite;
    /// The image it drives; the one on its own object when not set.
    Engine::Ref<Engine::UI::Image> image;

    const std::string& DefaultSprite() const { return mDefaultSprite; }
    void SetDefaultSprite(std::string sprite) { mDefaultSprite = std::move(sprite); }
    const std::vector<std::string>& Sprites() const { return mSpritesInternal; }
    const std::vector<Language>& Languages() const { return mLanguagesInternal; }

    void UpdateImage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LanguageFollower follower;
};

} // namespace Game::Localization
