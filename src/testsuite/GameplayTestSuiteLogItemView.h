#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "testsuite/LogMessage.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Game::TestSuite {

/// One line of the console: the message's first line (cut with an ellipsis where it would pass the line) in
/// the colour of its level; a press reports the whole message with its colour.
class GameplayTestSuiteLogItemView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> label;
    Engine::Ref<Engine::UI::Image> levelImage;
    Engine::Ref<Engine::UI::Button> button;

    Engine::Event<LogMessage, Engine::Color> OnClickLogItem;

    /// Red for errors, asserts and exceptions, yellow for warnings, white for plain messages.
    static Engine::Color LevelColor(Engine::LogType type);

    void Init(const LogMessage& logMessage);
    const LogMessage& Message() const { return message; }
    Engine::Color Color() const { return color; }
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    LogMessage message;
    Engine::Color color = Engine::Color::White();
};

} // namespace Game::TestSuite
