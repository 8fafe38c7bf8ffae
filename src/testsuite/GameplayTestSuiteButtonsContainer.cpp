/*
 * Lays out the children of a page as a grid, row by row from the top left corner. Arrange places
 * the children present at the time of the call, so it has to run again after buttons are added.
 */
#include "testsuite/GameplayTestSuiteButtonsContainer.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Game::TestSuite {

Engine::Transform& GameplayTestSuiteButtonsContainer::ButtonsParent() const {
    Engine::Transform* parent = buttonsParent.Get();
    return parent != nullptr ? *parent : transform();
}

void GameplayTestSuiteButtonsContainer::Arrange() const {
    const Engine::Transform& parent = ButtonsParent();
    // At least one column, since `perRow` is a divisor below.
    const std::size_t perRow = static_cast<std::size_t>(std::max(1, columns));
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        Engine::Transform* child = parent.GetChild(i);
        auto* rect =
            child == nullptr ? nullptr : child->gameObject().GetComponent<Engine::UI::RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        const auto column = static_cast<float>(i % perRow);
        const auto row = static_cast<float>(i / perRow);
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta(cellSize);
        // With the defaults, child 4 is in column 1 of row 1 and lands at {320, -130}; y is
        // negative because rows go down.
        rect->SetAnchoredPosition({column * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y)});
    }
}

} // namespace Game::TestSuite
