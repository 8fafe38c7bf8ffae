/*
 * Supplies line views for log entries and reuses them where it can. GetLogItem first tries a line
 * in use once the limit is reached, then a free one left by HideAll, and makes a new one last.
 * Lines in use stand in `activePoolLog` from oldest to newest.
 */
#include "testsuite/GameplayTestSuiteLogItemsManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "testsuite/GameplayTestSuiteLogItemView.h"

#include <algorithm>

namespace Game::TestSuite {

GameplayTestSuiteLogItemView* GameplayTestSuiteLogItemsManager::GetLogItem() {
    // Destroyed views go first: TryRecycle reads each line's message through its reference, and
    // dead ones would count towards the limit.
    std::erase_if(activePoolLog, [](const auto& line) { return !line; });
    GameplayTestSuiteLogItemView* line = TryRecycle();
    if (line == nullptr && !freeLines.empty()) {
        // A free view may have been destroyed meanwhile; Get then gives nullptr and a new one is
        // made below.
        line = freeLines.back().Get();
        freeLines.pop_back();
    }
    if (line == nullptr) {
        Engine::GameObject* copy = Engine::Instantiate(logItemPrefab, parent.Get());
        line = copy == nullptr ? nullptr : copy->GetComponent<GameplayTestSuiteLogItemView>();
        if (line == nullptr) {
            return nullptr;
        }
    }
    line->gameObject().SetActive(false);
    // Keeps the order under the parent the same as in the list, also for a reused line that stood
    // further up.
    line->transform().SetAsLastSibling();
    activePoolLog.emplace_back(line);
    return line;
}

GameplayTestSuiteLogItemView* GameplayTestSuiteLogItemsManager::TryRecycle() {
    if (activePoolLog.size() < static_cast<std::size_t>(MaxLog)) {
        return nullptr;
    }
    const auto found = std::find_if(activePoolLog.begin(), activePoolLog.end(),
                                    [](const auto& line) { return !IsKeptWhenFull(line->Message().type); });
    // When every line in use has to be kept, the caller gets a further line, so the list can grow
    // past MaxLog.
    if (found == activePoolLog.end()) {
        return nullptr;
    }
    GameplayTestSuiteLogItemView* line = found->Get();
    // Taken out here because GetLogItem adds it again at the end; otherwise it would be listed
    // twice.
    activePoolLog.erase(found);
    return line;
}

// Live views move to `freeLines`, while references to destroyed ones are dropped.
void GameplayTestSuiteLogItemsManager::HideAll() {
    for (const auto& line : activePoolLog) {
        if (GameplayTestSuiteLogItemView* view = line.Get()) {
            view->gameObject().SetActive(false);
            freeLines.emplace_back(view);
        }
    }
    activePoolLog.clear();
}

std::vector<GameplayTestSuiteLogItemView*> GameplayTestSuiteLogItemsManager::ActivePoolLog() const {
    std::vector<GameplayTestSuiteLogItemView*> lines;
    for (const auto& line : activePoolLog) {
        if (GameplayTestSuiteLogItemView* view = line.Get()) {
            lines.push_back(view);
        }
    }
    return lines;
}

} // namespace Game::TestSuite
