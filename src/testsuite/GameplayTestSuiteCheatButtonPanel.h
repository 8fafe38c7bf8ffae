#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "testsuite/TabButtonInfo.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Game::TestSuite {

class GameplayTestSuiteButton;
class GameplayTestSuiteButtonsContainer;
class GameplayTestSuiteTabButton;

/// The cheat window: a row of tab buttons and, under it, the page of the chosen tab with its buttons.
/// Built from the registered tabs; built again whenever they are given anew, so that the buttons always run
/// the callbacks registered last (a scene change replaces them) and tabs added later get their pages.
class GameplayTestSuiteCheatButtonPanel : public Engine::Component {
public:
    std::string tabButtonPrefab;       ///< template with a GameplayTestSuiteTabButton
    std::string buttonPrefab;          ///< template with a GameplayTestSuiteButton
    std::string buttonContainerPrefab; ///< template with a GameplayTestSuiteButtonsContainer
    Engine::Ref<Engine::Transform> tabButtonsParent;
    Engine::Ref<Engine::Transform> buttonContainersParent;
    /// Shown instead of the pages while no tab is registered.
    Engine::Ref<Engine::GameObject> emptyLabel;
    float pressedButtonAlfa = 0.8f;
    float noPressedButtonAlfa = 0.6f;

    /// Makes the views of `tabs`, showing the first tab.
    void Init(const std::vector<TabButtonInfo>& tabs);
    /// Makes the views again from `tabs`; the tab shown stays when it still exists.
    void UpdateButtons(const std::vector<TabButtonInfo>& tabs);
    /// Shows page `index` and marks its tab button.
    void OnSwitchTabHandler(const int& index);

    bool IsInited() const { return isInited; }
    int ShownTab() const { return shownTab; }
    const std::vector<Engine::Ref<GameplayTestSuiteTabButton>>& TabButtons() const { return tabButtons; }
    const std::vector<Engine::Ref<GameplayTestSuiteButtonsContainer>>& ButtonContainers() const {
        return buttonContainers;
    }
    /// The button with this title, or nullptr.
    GameplayTestSuiteButton* FindButton(const std::string& title) const;

protected:
    void OnDestroy() override;

private:
    void Build(const std::vector<TabButtonInfo>& tabs);
    void DestroyViews();
    void AddTab(const TabButtonInfo& tab, int index);

    std::vector<Engine::Ref<GameplayTestSuiteTabButton>> tabButtons;
    std::vector<Engine::Ref<GameplayTestSuiteButtonsContainer>> buttonContainers;
    std::map<std::string, Engine::Ref<GameplayTestSuiteButton>> buttonsByTitle;
    bool isInited = false;
    int shownTab = -1;
};

} // namespace Game::TestSuite
