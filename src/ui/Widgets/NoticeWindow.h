#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Game::UI {

/// A message the player must see whatever scene is on: a window over everything (a canvas above every other
/// and a shade that keeps taps off what lies under it) with a title, the message, a line of detail and an
/// "OK" button that closes it. It survives scene loads until it is closed. Built in code, so any service can
/// show one without a modal controller of its own (the run-wide scope has none).
class NoticeWindow final : public Engine::Component {
public:
    static constexpr int SortingOrder = 32000; ///< above the debug console and every modal
    static constexpr const char* ObjectName = "NoticeWindow";

    /// A new window with these texts (`buttonText` labels the button that closes it); several can be open at
    /// once, the newest on top.
    static NoticeWindow& Show(const std::string& title, const std::string& message, const std::string& detail,
                              const std::string& buttonText);

    /// Closes the window (at the end of the frame).
    void Close();

    Engine::Ref<Engine::UI::Text> titleLabel;
    Engine::Ref<Engine::UI::Text> messageLabel;
    Engine::Ref<Engine::UI::Text> detailLabel;
    Engine::Ref<Engine::UI::Button> okButton;
    Engine::Ref<Engine::UI::Text> okLabel;
};

} // namespace Game::UI
