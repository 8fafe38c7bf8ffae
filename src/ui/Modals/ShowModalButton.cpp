/*
 * Connects a button or toggle on the same object to the opening of one modal. Inject supplies the
 * template list and the controller, Awake picks the control and adds the listener, and OnDestroy
 * removes it again. Clicks and switch-ons both end in Show(), which looks up the template and
 * passes it to the controller.
 */
#include "ui/Modals/ShowModalButton.h"

#include "engine/di/Container.h"
#include "engine/di/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "logging/Log.h"
#include "ui/Modals/IModalsController.h"
#include "ui/Modals/ModalsInfo.h"

#include <fmt/format.h>

namespace Game::UI {

void ShowModalButton::Inject(Engine::DI::Container& container) {
    modalsInfo = &container.Resolve<ModalsInfo>();
    modals = &container.Resolve<IModalsController>();
}

void ShowModalButton::Awake() {
    // The choice is read here once: with no modal set by now, no listener is added, and setting
    // one later does not connect the control.
    if (!modal) {
        return;
    }
    Engine::UI::Selectable* control = GetComponent<Engine::UI::Selectable>();
    if (control == nullptr) {
        return;
    }
    if (auto* clickable = dynamic_cast<Engine::UI::Button*>(control)) {
        button = clickable;
        clickable->onClick.AddListener(this, &ShowModalButton::OnClick);
        return;
    }
    if (auto* switchable = dynamic_cast<Engine::UI::Toggle*>(control)) {
        toggle = switchable;
        // The cast selects the bool overload, since the name Show alone is ambiguous.
        switchable->onValueChanged.AddListener(
            this, static_cast<void (ShowModalButton::*)(bool)>(&ShowModalButton::Show));
        return;
    }
    Logging::Log::TraceWarning(
        Logging::LogTag::UI, this,
        fmt::format("{0} type is not supported", Engine::DI::DemangledName(typeid(*control))));
}

void ShowModalButton::OnDestroy() {
    if (Engine::UI::Button* clickable = button.Get()) {
        clickable->onClick.RemoveListener(this, &ShowModalButton::OnClick);
    }
    if (Engine::UI::Toggle* switchable = toggle.Get()) {
        switchable->onValueChanged.RemoveListener(
            this, static_cast<void (ShowModalButton::*)(bool)>(&ShowModalButton::Show));
    }
}

void ShowModalButton::Show() {
    std::shared_ptr<const Engine::Template> modalPrefab;
    // An unset modal is tested first, so it is not dereferenced; the last test also fills
    // modalPrefab.
    if (!modal || modalsInfo == nullptr || modals == nullptr || !modalsInfo->TryGet(*modal, modalPrefab)) {
        Logging::Log::TraceError(
            Logging::LogTag::UI, this,
            fmt::format("Cannot show modal of type '{0}'", modal ? modal->Name() : std::string()));
        return;
    }
    // Passing the template asks for a new copy, whereas the overload that takes just the type may
    // return a window already open.
    modals->Show(*modalPrefab, *modal);
}

void ShowModalButton::Show(bool show) {
    if (show) {
        Show();
    }
}

} // namespace Game::UI
