/*
 * Shows a title on a cheat button and runs its callback on a click. Awake and OnDestroy add and
 * remove the same listener, so the button does not call a destroyed view.
 */
#include "testsuite/GameplayTestSuiteButton.h"

#include "engine/platform/PlatformLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/ButtonClicks.h"

#include <exception>

namespace Game::TestSuite {

void GameplayTestSuiteButton::Awake() {
    UI::ListenToClick(button, this, &GameplayTestSuiteButton::OnClick, true);
}

void GameplayTestSuiteButton::OnDestroy() {
    UI::ListenToClick(button, this, &GameplayTestSuiteButton::OnClick, false);
}

void GameplayTestSuiteButton::Init(const std::string& buttonTitle, std::function<void()> callback) {
    title = buttonTitle;
    buttonCallback = std::move(callback);
    if (Engine::UI::Text* text = label.Get()) {
        text->text = title;
    }
}

void GameplayTestSuiteButton::OnClick() {
    // Calling an empty std::function throws, so without this check a button with no callback would
    // log a failure.
    if (!buttonCallback) {
        return;
    }
    // A std::exception is logged with the title and goes no further than this press.
    try {
        buttonCallback();
    } catch (const std::exception& exception) {
        Engine::PlatformLog::Exception("VantorixGameplayTestSuite: the button '" + title +
                                       "' failed: " + exception.what());
    }
}

} // namespace Game::TestSuite
