/*
 * Shows one log entry in full and copies it on request. Show stores the entry and fills the
 * widgets, and the copy button later works from that stored entry rather than from the labels.
 */
#include "testsuite/GameplayTestSuiteLogInfoViewPopup.h"

#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/ButtonClicks.h"

namespace Game::TestSuite {

void GameplayTestSuiteLogInfoViewPopup::Awake() {
    UI::ListenToClick(copyButton, this, &GameplayTestSuiteLogInfoViewPopup::CopyToClipboard, true);
    UI::ListenToClick(closeButton, this, &GameplayTestSuiteLogInfoViewPopup::Hide, true);
}

void GameplayTestSuiteLogInfoViewPopup::OnDestroy() {
    UI::ListenToClick(copyButton, this, &GameplayTestSuiteLogInfoViewPopup::CopyToClipboard, false);
    UI::ListenToClick(closeButton, this, &GameplayTestSuiteLogInfoViewPopup::Hide, false);
}

void GameplayTestSuiteLogInfoViewPopup::Show(const LogMessage& logMessage, Engine::Color color) {
    // An own copy, so the view keeps its entry when the line that was pressed is reused for
    // another message.
    message = logMessage;
    if (Engine::UI::Text* text = messageLabel.Get()) {
        text->text = message.message;
        text->color = color;
    }
    if (Engine::UI::Text* text = stackTraceLabel.Get()) {
        text->text = message.stackTrace;
    }
    if (Engine::UI::Image* image = levelImage.Get()) {
        image->color = color;
    }
    // Activated last, when the widgets already hold the new entry; those not assigned are skipped.
    gameObject().SetActive(true);
}

void GameplayTestSuiteLogInfoViewPopup::Hide() {
    gameObject().SetActive(false);
}

// The blank is added even when the stack is empty, so "A" alone gives "A ".
std::string GameplayTestSuiteLogInfoViewPopup::CopyText() const {
    return message.message + " " + message.stackTrace;
}

void GameplayTestSuiteLogInfoViewPopup::CopyToClipboard() {
    Engine::Clipboard::SetText(CopyText());
}

} // namespace Game::TestSuite
