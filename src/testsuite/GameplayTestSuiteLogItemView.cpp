/*
 * Draws one log entry as a single coloured line and reports presses on it. Init stores the whole
 * entry, derives the colour from its type and puts a fitted first line into the label; OnClick
 * hands out the stored entry, not the shortened text. Init may be called again to reuse the view
 * for another entry.
 */
#include "testsuite/GameplayTestSuiteLogItemView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "ui/Widgets/ButtonClicks.h"

namespace Game::TestSuite {

namespace {

// Counted in bytes. It bounds the text before measuring, and with it the number of measuring
// rounds in FittedLine.
constexpr std::size_t LongestShownLine = 200;
constexpr const char* Ellipsis = "\u2026";

/// Drops the last UTF-8 character of `text`.
void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // UTF-8 continuation bytes have the top bits 10, so popping goes on until a lead byte or
        // an ASCII byte is gone. For C3 A9, A9 is dropped first and C3 ends the loop.
        if ((byte & 0xC0) != 0x80) {
            return;
        }
    }
}

/// The first line of `message`, cut with an ellipsis where it would pass `width` at `fontSize`.
std::string FittedLine(const std::string& message, float width, float fontSize) {
    std::string line = message.substr(0, message.find('\n'));
    if (line.size() > LongestShownLine) {
        line.resize(LongestShownLine);
    }
    // A width of 0 or less means the width isn't known, so the line is returned unfitted.
    if (width <= 0.0f || Engine::UI::TextMeasure::Width(line, fontSize) <= width) {
        return line;
    }
    // The ellipsis is measured along with the text so that the result fits as a whole. If nothing
    // fits, the ellipsis alone remains.
    while (!line.empty() && Engine::UI::TextMeasure::Width(line + Ellipsis, fontSize) > width) {
        DropLastCharacter(line);
    }
    return line + Ellipsis;
}

} // namespace

Engine::Color GameplayTestSuiteLogItemView::LevelColor(Engine::LogType type) {
    if (IsErrorLevel(type)) {
        return {1.0f, 0.0f, 0.0f, 1.0f};
    }
    if (type == Engine::LogType::Warning) {
        return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    }
    return Engine::Color::White();
}

void GameplayTestSuiteLogItemView::Awake() {
    UI::ListenToClick(button, this, &GameplayTestSuiteLogItemView::OnClick, true);
}

void GameplayTestSuiteLogItemView::OnDestroy() {
    UI::ListenToClick(button, this, &GameplayTestSuiteLogItemView::OnClick, false);
}

void GameplayTestSuiteLogItemView::Init(const LogMessage& logMessage) {
    message = logMessage;
    color = LevelColor(message.type);
    if (Engine::UI::Text* text = label.Get()) {
        // A missing rect gives width 0, which turns fitting off.
        const auto* rect = text->rectTransform();
        text->text = FittedLine(message.message, rect == nullptr ? 0.0f : rect->rect().width, text->fontSize);
        text->color = color;
    }
    if (Engine::UI::Image* image = levelImage.Get()) {
        image->color = color;
    }
}

void GameplayTestSuiteLogItemView::OnClick() {
    OnClickLogItem.Invoke(message, color);
}

} // namespace Game::TestSuite
