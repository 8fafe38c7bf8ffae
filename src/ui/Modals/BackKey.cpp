/*
 * Turns an Escape press into one action, trying windows first, then the scene's steps, then the
 * fallback. Each stage reports whether it took the key, and the first that did ends the press.
 */
#include "ui/Modals/BackKey.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "ui/Modals/IModalsController.h"
#include "ui/Widgets/NoticeWindow.h"

namespace Game::UI {

void BackKey::Inject(Engine::DI::Container& container) {
    modals = container.TryResolve<IModalsController>();
}

void BackKey::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        Press();
    }
}

bool BackKey::Press() {
    if (CloseTopWindow()) {
        return true;
    }
    for (const std::function<bool()>& step : steps) {
        // An empty std::function throws when called, so unset steps are passed over.
        if (step && step()) {
            return true;
        }
    }
    if (otherwise) {
        otherwise();
        return true;
    }
    return false;
}

bool BackKey::CloseTopWindow() {
    // A notice lies over everything, modals included.
    const std::vector<NoticeWindow*> notices =
        Engine::Runtime::Require().sceneManager().FindObjectsOfType<NoticeWindow>();
    if (!notices.empty()) {
        notices.back()->Close();
        return true;
    }
    // Without a controller there are no modals to ask, and the key passes on to the steps.
    if (modals == nullptr) {
        return false;
    }
    const std::vector<IModal*> stack = modals->Stack();
    for (auto modal = stack.rbegin(); modal != stack.rend(); ++modal) {
        if ((*modal)->IsHiding()) {
            continue; // on its way out: the key goes to what lies under it
        }
        if ((*modal)->IsClosableByPlayer()) {
            (*modal)->Hide();
        }
        // The key counts as taken even when the modal stays open, which keeps the steps and the
        // fallback from running behind it.
        return true;
    }
    return false;
}

} // namespace Game::UI
