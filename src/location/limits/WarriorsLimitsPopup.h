#pragma once

#include "engine/core/Component.h"
#include "engine/core/DelayedCallHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
namespace UI {
class RectTransform;
}
} // namespace Engine
namespace Game::Persistence {
class Storage;
}

namespace Game::Location::Limits {

class WarriorLimitsPanel;

/// The unit limits popup: one WarriorLimitsPanel per unit kind of the run, built anew at every opening
/// and destroyed when the popup is closed.
class WarriorsLimitsPopup : public Engine::Component {
public:
    static constexpr float ResourcesLayoutDelay = 0.1f;

    // Designer values.
    std::string panelPrefab; ///< name of a template whose root has a WarriorLimitsPanel
    Engine::Ref<Engine::Transform> panelsParent;
    Engine::Ref<Engine::UI::RectTransform> resourcesPanel; ///< laid out again after opening

    Engine::Event<bool> OnPopupActivityChangedEvent;
    /// A panel's purchase: the kind and its new level.
    Engine::Event<std::string, int> OnLevelUpEvent;

    ~WarriorsLimitsPopup() override;

    void Inject(Engine::DI::Container& container) override;

    void Show();
    void Hide();
    /// Hides the popup and destroys its panels (bound to the close button).
    void OnCloseClick();

    bool IsActive() const { return isActive; }
    const std::vector<Engine::Ref<WarriorLimitsPanel>>& Panels() const { return warriorLimitsPanels; }

protected:
    void OnDestroy() override;

private:
    void OnPanelLevelUp(const std::string& collection, const int& level);
    void DestroyPanels();

    Engine::DI::Container* container = nullptr;
    Persistence::Storage* storage = nullptr;
    std::vector<Engine::Ref<WarriorLimitsPanel>> warriorLimitsPanels;
    Engine::DelayedCallHandle layoutCall;
    bool isActive = false;
};

} // namespace Game::Location::Limits
