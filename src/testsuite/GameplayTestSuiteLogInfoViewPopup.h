#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "testsuite/LogMessage.h"

#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::TestSuite {

/// The whole of one console entry: its message, its stack and its level colour, with a button that copies
/// message and stack to the clipboard and one that closes the view.
class GameplayTestSuiteLogInfoViewPopup : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> messageLabel;
    Engine::Ref<Engine::UI::Text> stackTraceLabel;
    Engine::Ref<Engine::UI::Image> levelImage;
    Engine::Ref<Engine::UI::Button> copyButton;
    Engine::Ref<Engine::UI::Button> closeButton;

    void Show(const LogMessage& logMessage, Engine::Color color);
    void Hide();
    /// The message, a blank and the stack, as the copy button puts them into the clipboard.
    std::string CopyText() const;
    void CopyToClipboard();
    const LogMessage& Message() const { return message; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LogMessage message;
};

} // namespace Game::TestSuite
