#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game::TestSuite {

class GameplayTestSuiteLogItemView;

/// The lines of the console. With MaxLog lines in use, the oldest line that is not an error or an
/// exception is taken back for the next message; otherwise a new line is made from the template.
class GameplayTestSuiteLogItemsManager {
public:
    static constexpr int MaxLog = 100;

    std::string logItemPrefab; ///< template with a GameplayTestSuiteLogItemView
    Engine::Ref<Engine::Transform> parent;

    /// A hidden line at the end of the parent and of the list, for the caller to fill and show; nullptr
    /// when the template cannot be made.
    GameplayTestSuiteLogItemView* GetLogItem();
    /// Hides every line; they stay for reuse.
    void HideAll();
    /// The lines in use, oldest first.
    std::vector<GameplayTestSuiteLogItemView*> ActivePoolLog() const;

private:
    GameplayTestSuiteLogItemView* TryRecycle();

    std::vector<Engine::Ref<GameplayTestSuiteLogItemView>> activePoolLog;
    std::vector<Engine::Ref<GameplayTestSuiteLogItemView>> freeLines;
};

} // namespace Game::TestSuite
