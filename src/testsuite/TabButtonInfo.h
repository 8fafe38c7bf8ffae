#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game::TestSuite {

/// One cheat button as code registered it.
struct ButtonInfo {
    std::string tabName;
    std::string titleText;
    std::function<void()> ButtonCallback;
};

/// One tab of the cheat panel with its buttons in the order they were added.
struct TabButtonInfo {
    std::string name;
    std::vector<ButtonInfo> testButtonsByTab;
};

} // namespace Game::TestSuite
