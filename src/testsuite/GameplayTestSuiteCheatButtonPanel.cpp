/*
 * Turns a list of tabs into tab buttons and pages of cheat buttons, and shows one page at a time.
 * Init and UpdateButtons rebuild everything through Build, which drops the old views and adds each
 * tab, and then select a tab through the same handler that the tab buttons call. `tabButtons` and
 * `buttonContainers` run in parallel by tab index, while `buttonsByTitle` covers the buttons of
 * all tabs. Build leaves every new page hidden, so a tab switch has to follow it.
 */
#include "testsuite/GameplayTestSuiteCheatButtonPanel.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformLog.h"
#include "testsuite/GameplayTestSuiteButton.h"
#include "testsuite/GameplayTestSuiteButtonsContainer.h"
#include "testsuite/GameplayTestSuiteTabButton.h"

namespace Game::TestSuite {

namespace {

// Copies a template and returns its view of type T, or null when there is no copy or it carries no
// such component. In the second case the copy is destroyed, so no stray object stays under the
// parent.
template <class T>
T* InstantiateWith(const std::string& prefab, Engine::Transform* parent) {
    Engine::GameObject* copy = Engine::Instantiate(prefab, parent);
    if (copy == nullptr) {
        return nullptr;
    }
    T* view = copy->GetComponent<T>();
    if (view == nullptr) {
        Engine::PlatformLog::Error("VantorixGameplayTestSuite: the template '" + prefab +
                                   "' lacks its view.");
        Engine::Destroy(copy);
    }
    return view;
}

/// Out of the layout at once, gone at the end of the frame.
void Remove(Engine::Component* view) {
    if (view != nullptr) {
        view->gameObject().SetActive(false);
        Engine::Destroy(view->gameObject());
    }
}

} // namespace

void GameplayTestSuiteCheatButtonPanel::Init(const std::vector<TabButtonInfo>& tabs) {
    Build(tabs);
    OnSwitchTabHandler(0);
    isInited = true;
}

void GameplayTestSuiteCheatButtonPanel::UpdateButtons(const std::vector<TabButtonInfo>& tabs) {
    // Saved before Build, because DestroyViews resets `shownTab` to -1. With tab 2 shown, a new
    // list of four tabs keeps 2, while a list of two falls back to 0.
    const int shown = shownTab;
    Build(tabs);
    OnSwitchTabHandler(shown >= 0 && shown < static_cast<int>(tabs.size()) ? shown : 0);
    isInited = true;
}

void GameplayTestSuiteCheatButtonPanel::Build(const std::vector<TabButtonInfo>& tabs) {
    DestroyViews();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        AddTab(tabs[i], static_cast<int>(i));
    }
    if (Engine::GameObject* empty = emptyLabel.Get()) {
        empty->SetActive(tabs.empty());
    }
}

void GameplayTestSuiteCheatButtonPanel::AddTab(const TabButtonInfo& tab, int index) {
    if (auto* tabButton =
            InstantiateWith<GameplayTestSuiteTabButton>(tabButtonPrefab, tabButtonsParent.Get())) {
        tabButton->Init(tab.name, index);
        tabButton->SetAlpha(noPressedButtonAlfa);
        tabButton->OnSwitchTabButton.AddListener(this,
                                                 &GameplayTestSuiteCheatButtonPanel::OnSwitchTabHandler);
        tabButtons.emplace_back(tabButton);
    } else {
        // An empty reference holds the place, so that an index means the same tab in both vectors.
        tabButtons.emplace_back();
    }
    auto* container = InstantiateWith<GameplayTestSuiteButtonsContainer>(buttonContainerPrefab,
                                                                         buttonContainersParent.Get());
    buttonContainers.emplace_back(container);
    if (container == nullptr) {
        return;
    }
    container->gameObject().SetActive(false);
    for (const ButtonInfo& info : tab.testButtonsByTab) {
        // Titles are unique across all tabs, not just within one, because FindButton looks up by
        // title alone; the first button stays.
        if (buttonsByTitle.contains(info.titleText)) {
            Engine::PlatformLog::Warning("VantorixGameplayTestSuite: the button title '" + info.titleText +
                                         "' is registered twice; the second button is left out.");
            continue;
        }
        auto* button = InstantiateWith<GameplayTestSuiteButton>(buttonPrefab, &container->ButtonsParent());
        if (button == nullptr) {
            continue;
        }
        button->Init(info.titleText, info.ButtonCallback);
        buttonsByTitle.emplace(info.titleText, button);
    }
    container->Arrange();
}

void GameplayTestSuiteCheatButtonPanel::OnSwitchTabHandler(const int& index) {
    // An index outside the pages becomes -1, which matches none of them, so all are hidden; this
    // is what Init's 0 gives for an empty list.
    shownTab = index >= 0 && index < static_cast<int>(buttonContainers.size()) ? index : -1;
    for (std::size_t i = 0; i < buttonContainers.size(); ++i) {
        const bool shown = static_cast<int>(i) == shownTab;
        if (GameplayTestSuiteButtonsContainer* container = buttonContainers[i].Get()) {
            container->gameObject().SetActive(shown);
        }
        if (GameplayTestSuiteTabButton* tabButton = tabButtons[i].Get()) {
            tabButton->SetAlpha(shown ? pressedButtonAlfa : noPressedButtonAlfa);
        }
    }
}

GameplayTestSuiteButton* GameplayTestSuiteCheatButtonPanel::FindButton(const std::string& title) const {
    const auto found = buttonsByTitle.find(title);
    return found == buttonsByTitle.end() ? nullptr : found->second.Get();
}

void GameplayTestSuiteCheatButtonPanel::DestroyViews() {
    for (const auto& tabButton : tabButtons) {
        if (GameplayTestSuiteTabButton* view = tabButton.Get()) {
            // Unhooked by hand, since the tab button lives until the end of the frame and could
            // still raise its event.
            view->OnSwitchTabButton.RemoveListener(this,
                                                   &GameplayTestSuiteCheatButtonPanel::OnSwitchTabHandler);
            Remove(view);
        }
    }
    for (const auto& container : buttonContainers) {
        Remove(container.Get());
    }
    tabButtons.clear();
    buttonContainers.clear();
    buttonsByTitle.clear();
    shownTab = -1;
}

// Lets go of the tab buttons' events so that they do not call a destroyed panel; the views
// themselves are not removed here.
void GameplayTestSuiteCheatButtonPanel::OnDestroy() {
    for (const auto& tabButton : tabButtons) {
        if (GameplayTestSuiteTabButton* view = tabButton.Get()) {
            view->OnSwitchTabButton.RemoveListener(this,
                                                   &GameplayTestSuiteCheatButtonPanel::OnSwitchTabHandler);
        }
    }
}

} // namespace Game::TestSuite
