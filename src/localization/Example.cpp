/*
 * The current language is read from Localizator on every call, so this component keeps no state of
 * its own.
 */
#include "localization/Example.h"

#include "localization/Localizator.h"

namespace Game::Localization {

void Example::ToggleLanguage() {
    Localizator::SetLanguage(Localizator::GetLanguage() == Language::Russian ? Language::English
                                                                             : Language::Russian);
}

} // namespace Game::Localization
