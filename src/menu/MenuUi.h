#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Engine::UI {
class Button;
}

namespace Game::Economy {
class ResourcesController;
}

namespace Game::Menu {

class MenuTabView;

/// The menu between location runs: fills its tabs before the first frame; its play button starts the
/// current location through the transit scene.
class MenuUi : public Engine::Component {
public:
    static constexpr std::string_view SceneLoaderScene = "SceneLoader";
    static constexpr double TestStarsAmount = 100.0;

    std::vector<Engine::Ref<MenuTabView>> tabs;
    /// The big play button; its click is OnPlayClick.
    Engine::Ref<Engine::UI::Button> playButton;

    void Inject(Engine::DI::Container& container) override;

    /// The play button: loads "SceneLoader", which starts the current location.
    void OnPlayClick();
    /// The test button: 100 more stars.
    void AddMenuResource();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Economy::ResourcesController* resourcesController = nullptr;
};

} // namespace Game::Menu
