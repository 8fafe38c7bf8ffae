/*
 * Keeps a list of line views in step with a console and shows a window of them. Init makes lines
 * for the entries already held and then listens for new ones; each entry passes through AddLine,
 * which takes a view from the items manager, and ShowWindow then decides which views are active.
 * `scrollOffset` is the one piece of scroll state, and ShowWindow brings it back into range. The
 * console is held weakly, so each use locks it first and does nothing with it once it is gone.
 */
#include "testsuite/GameplayTestSuiteConsolePanel.h"

#include "engine/ui/Button.h"
#include "testsuite/GameplayTestSuiteConsole.h"
#include "testsuite/GameplayTestSuiteLogInfoViewPopup.h"
#include "testsuite/GameplayTestSuiteLogItemView.h"
#include "ui/Widgets/ButtonClicks.h"

#include <algorithm>

namespace Game::TestSuite {

void GameplayTestSuiteConsolePanel::Awake() {
    UI::ListenToClick(clearButton, this, &GameplayTestSuiteConsolePanel::ClearLogs, true);
    UI::ListenToClick(copyButton, this, &GameplayTestSuiteConsolePanel::CopyLogs, true);
    UI::ListenToClick(olderButton, this, &GameplayTestSuiteConsolePanel::ScrollOlder, true);
    UI::ListenToClick(newerButton, this, &GameplayTestSuiteConsolePanel::ScrollNewer, true);
}

// Takes back what Awake and Init registered; a button added to Awake needs its counterpart here.
// The console may outlive this panel, so its listener has to go too.
void GameplayTestSuiteConsolePanel::OnDestroy() {
    UI::ListenToClick(clearButton, this, &GameplayTestSuiteConsolePanel::ClearLogs, false);
    UI::ListenToClick(copyButton, this, &GameplayTestSuiteConsolePanel::CopyLogs, false);
    UI::ListenToClick(olderButton, this, &GameplayTestSuiteConsolePanel::ScrollOlder, false);
    UI::ListenToClick(newerButton, this, &GameplayTestSuiteConsolePanel::ScrollNewer, false);
    if (const auto source = console.lock()) {
        source->OnNewLogReceived.RemoveListener(this, &GameplayTestSuiteConsolePanel::OnNewLogReceived);
    }
}

void GameplayTestSuiteConsolePanel::Init(const std::shared_ptr<GameplayTestSuiteConsole>& source) {
    // The former console is left before the new one is stored, otherwise its entries would go on
    // adding lines here. A null source ends here, with the panel not inited.
    if (const auto previous = console.lock()) {
        previous->OnNewLogReceived.RemoveListener(this, &GameplayTestSuiteConsolePanel::OnNewLogReceived);
    }
    console = source;
    if (!source) {
        return;
    }
    for (const LogMessage& message : source->LogMessages()) {
        AddLine(message);
    }
    source->OnNewLogReceived.AddListener(this, &GameplayTestSuiteConsolePanel::OnNewLogReceived);
    // AddLine leaves its lines hidden, so one pass at the end makes the window visible after all
    // lines exist.
    ShowWindow();
}

void GameplayTestSuiteConsolePanel::OnNewLogReceived(const LogMessage& message) {
    AddLine(message);
    if (scrollOffset > 0) {
        // The offset counts from the newest line, so one more line below means one more step: 5
        // becomes 6. At 0 it stays 0 and the window follows the newest entry.
        ++scrollOffset; // the lines looked at stay in view
    }
    ShowWindow();
}

void GameplayTestSuiteConsolePanel::AddLine(const LogMessage& message) {
    GameplayTestSuiteLogItemView* line = itemsManager.GetLogItem();
    // Without a view the entry simply has no line; the console still holds it.
    if (line == nullptr) {
        return;
    }
    line->Init(message);
    // A reused view still carries this listener from its earlier use. Removing it first keeps a
    // single one, so a press opens the info view once.
    line->OnClickLogItem.RemoveListener(this, &GameplayTestSuiteConsolePanel::OnClickLogItem);
    line->OnClickLogItem.AddListener(this, &GameplayTestSuiteConsolePanel::OnClickLogItem);
}

void GameplayTestSuiteConsolePanel::OnClickLogItem(const LogMessage& message, const Engine::Color& color) {
    if (GameplayTestSuiteLogInfoViewPopup* info = logInfoViewPopup.Get()) {
        info->Show(message, color);
    }
}

void GameplayTestSuiteConsolePanel::ClearLogs() {
    if (const auto source = console.lock()) {
        source->ClearLogs();
    }
    // HideAll deactivates the views itself, so no ShowWindow is needed afterwards.
    itemsManager.HideAll();
    scrollOffset = 0;
}

void GameplayTestSuiteConsolePanel::CopyLogs() {
    if (const auto source = console.lock()) {
        source->CopyLogsToClipboard();
    }
}

// Moves by half a window, 9 lines for 18, and by at least one, since 1 / 2 would give 0. Going
// past the oldest line is cut back by ShowWindow.
void GameplayTestSuiteConsolePanel::ScrollOlder() {
    scrollOffset += std::max(1, visibleLines / 2);
    ShowWindow();
}

void GameplayTestSuiteConsolePanel::ScrollNewer() {
    scrollOffset = std::max(0, scrollOffset - std::max(1, visibleLines / 2));
    ShowWindow();
}

// With 30 lines, 18 visible and an offset of 9, the largest offset is 12, `last` is 21 and `first`
// is 3, so indices 3 to 20 are active. With no more lines than fit, the offset falls to 0 and all
// are shown. A `visibleLines` below 1 counts as 1.
void GameplayTestSuiteConsolePanel::ShowWindow() {
    const std::vector<GameplayTestSuiteLogItemView*> lines = itemsManager.ActivePoolLog();
    const int count = static_cast<int>(lines.size());
    const int shown = std::max(1, visibleLines);
    scrollOffset = std::clamp(scrollOffset, 0, std::max(0, count - shown));
    const int last = count - scrollOffset; // one past the lowest line shown
    const int first = std::max(0, last - shown);
    for (int i = 0; i < count; ++i) {
        lines[static_cast<std::size_t>(i)]->gameObject().SetActive(i >= first && i < last);
    }
}

// Reads the active flags that ShowWindow set last rather than working out the window again.
std::vector<GameplayTestSuiteLogItemView*> GameplayTestSuiteConsolePanel::ShownLines() const {
    std::vector<GameplayTestSuiteLogItemView*> shown;
    for (GameplayTestSuiteLogItemView* line : itemsManager.ActivePoolLog()) {
        if (line->gameObject().activeSelf()) {
            shown.push_back(line);
        }
    }
    return shown;
}

} // namespace Game::TestSuite
