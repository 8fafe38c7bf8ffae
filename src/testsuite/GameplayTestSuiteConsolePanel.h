#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "testsuite/GameplayTestSuiteLogItemsManager.h"
#include "testsuite/LogMessage.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Button;
}

namespace Game::TestSuite {

class GameplayTestSuiteConsole;
class GameplayTestSuiteLogInfoViewPopup;
class GameplayTestSuiteLogItemView;

/// The console window: one line per captured entry, newest at the bottom, `visibleLines` of them at a
/// time (the older and newer buttons move the window; a new entry brings the newest back into view when
/// the newest was shown). A line opens the entry's info view; the clear button empties console and lines,
/// the copy button puts every entry into the clipboard.
class GameplayTestSuiteConsolePanel : public Engine::Component {
public:
    GameplayTestSuiteLogItemsManager itemsManager;
    Engine::Ref<GameplayTestSuiteLogInfoViewPopup> logInfoViewPopup;
    Engine::Ref<Engine::UI::Button> clearButton;
    Engine::Ref<Engine::UI::Button> copyButton;
    Engine::Ref<Engine::UI::Button> olderButton;
    Engine::Ref<Engine::UI::Button> newerButton;
    int visibleLines = 18;

    /// Shows a line for every entry the console holds, then one for each new entry.
    void Init(const std::shared_ptr<GameplayTestSuiteConsole>& console);
    bool IsInited() const { return !console.expired(); }

    void ClearLogs();
    void CopyLogs();
    void ScrollOlder();
    void ScrollNewer();
    /// The lines in view, top to bottom.
    std::vector<GameplayTestSuiteLogItemView*> ShownLines() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNewLogReceived(const LogMessage& message);
    void AddLine(const LogMessage& message);
    void OnClickLogItem(const LogMessage& message, const Engine::Color& color);
    void ShowWindow();

    std::weak_ptr<GameplayTestSuiteConsole> console;
    int scrollOffset = 0; ///< lines between the newest entry and the lowest line shown
};

} // namespace Game::TestSuite
