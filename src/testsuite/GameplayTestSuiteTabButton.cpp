/*
 * Ties a button widget to a tab index: Init stores the index and the label text, and a click
 * passes that index to the listeners of OnSwitchTabButton, so they need no reference to the button
 * itself.
 */
#include "testsuite/GameplayTestSuiteTabButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/ButtonClicks.h"

namespace Game::TestSuite {

void GameplayTestSuiteTabButton::Awake() {
    UI::ListenToClick(button, this, &GameplayTestSuiteTabButton::OnClick, true);
}

void GameplayTestSuiteTabButton::OnDestroy() {
    UI::ListenToClick(button, this, &GameplayTestSuiteTabButton::OnClick, false);
}

void GameplayTestSuiteTabButton::Init(const std::string& name, int tabIndex) {
    index = tabIndex;
    if (Engine::UI::Text* text = label.Get()) {
        text->text = name;
    }
}

void GameplayTestSuiteTabButton::SetAlpha(float alpha) {
    if (Engine::UI::Image* picture = image.Get()) {
        picture->color.a = alpha;
    }
}

// A missing image reads as fully transparent, in keeping with SetAlpha, which does nothing without
// one.
float GameplayTestSuiteTabButton::Alpha() const {
    const Engine::UI::Image* picture = image.Get();
    return picture == nullptr ? 0.0f : picture->color.a;
}

void GameplayTestSuiteTabButton::OnClick() {
    OnSwitchTabButton.Invoke(index);
}

} // namespace Game::TestSuite
