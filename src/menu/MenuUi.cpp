/*
 * Fills the menu's tabs at start and turns a click on the play button into a scene load.
 */
#include "menu/MenuUi.h"

#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "menu/MenuTabView.h"

namespace Game::Menu {

void MenuUi::Inject(Engine::DI::Container& container) {
    resourcesController = container.TryResolve<Economy::ResourcesController>();
}

void MenuUi::Awake() {
    if (Engine::UI::Button* button = playButton.Get()) {
        button->onClick.AddListener(this, &MenuUi::OnPlayClick);
    }
}

// Removes the same object and method pair that Awake added, so the button keeps no listener to a
// destroyed component.
void MenuUi::OnDestroy() {
    if (Engine::UI::Button* button = playButton.Get()) {
        button->onClick.RemoveListener(this, &MenuUi::OnPlayClick);
    }
}

// Tabs are filled in list order; empty references are skipped.
void MenuUi::Start() {
    for (const Engine::Ref<MenuTabView>& tab : tabs) {
        if (MenuTabView* view = tab.Get()) {
            view->Init();
        }
    }
}

void MenuUi::OnPlayClick() {
    gameObject().scene().runtime().sceneManager().LoadScene(SceneLoaderScene);
}

// Does nothing when Inject found no resources controller.
void MenuUi::AddMenuResource() {
    if (resourcesController != nullptr) {
        resourcesController->TryAddResource("star", TestStarsAmount);
    }
}

} // namespace Game::Menu
