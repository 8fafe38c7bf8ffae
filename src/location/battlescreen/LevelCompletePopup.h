#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI
namespace Game::Balance {
class UnitIconsInfo;
}

namespace Game::Location::BattleScreen {

class IBattleScreenController;

/// A popup for a completed location that shows the first newly opened unit collection, if any; its
/// button reports the location as done. Nothing in the battle flow opens it: the end popup covers both
/// results.
class LevelCompletePopup : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> newWarriorLabel;
    Engine::Ref<Engine::GameObject> newWarriorPanel;
    Engine::Ref<Engine::UI::Image> newWarriorIcon;
    Engine::Ref<Engine::UI::Button> button;

    ~LevelCompletePopup() override;

    void Inject(Engine::DI::Container& container) override;

    void Show(const std::vector<std::string>& collections);
    void Hide();
    void OnClick();

protected:
    void OnDestroy() override;

private:
    void StopListening();

    IBattleScreenController* battle = nullptr;
    const Balance::UnitIconsInfo* unitIcons = nullptr;
};

} // namespace Game::Location::BattleScreen
