#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/Modals/ComponentType.h"

#include <optional>

namespace Engine::UI {
class Button;
class Toggle;
} // namespace Engine::UI

namespace Game::UI {
class IModalsController;
class ModalsInfo;

/// Opens a modal from a button (on every click) or a toggle (when it is switched on) on the same object.
/// The modal is named by its content class, which picks the template from ModalsInfo.
class ShowModalButton : public Engine::Component {
public:
    /// The content class of the modal to open.
    std::optional<ComponentType> modal;

    void Inject(Engine::DI::Container& container) override;

    /// Opens a new copy of the modal's template.
    void Show();
    /// Opens it when `show` is true.
    void Show(bool show);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick() { Show(); }

    ModalsInfo* modalsInfo = nullptr;
    IModalsController* modals = nullptr;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Toggle> toggle;
};

} // namespace Game::UI
