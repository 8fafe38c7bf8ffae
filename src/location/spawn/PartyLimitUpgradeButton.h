#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "localization/LanguageFollower.h"

#include <string>

namespace Game::Economy {
class ResourcesController;
}
namespace Game::Merge {
class MergeGridUnitsController;
}
namespace Game::UI {
class ButtonView;
}

namespace Game::Location::Spawn {

/// The button beside the party bar that raises the party limit by one level of the merge-limit line for
/// its price in coins. Its price label shows the next level's price ("Max" once the line is at its end);
/// it is green and pressable while the wallet pays it.
class PartyLimitUpgradeButton : public Engine::Component {
public:
    static constexpr const char* PriceResource = "coin";

    // Designer values.
    Engine::Ref<UI::ButtonView> buttonView;

    ~PartyLimitUpgradeButton() override;

    void Inject(Engine::DI::Container& container) override;

    /// Buys the next level when the wallet pays it.
    void OnUpgradeClick();
    bool CanUpgrade() const;
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnResourceChanged(const std::string& id, const double& amount);
    void StopListening();

    Merge::MergeGridUnitsController* units = nullptr;
    Economy::ResourcesController* resources = nullptr;
    bool listening = false;
    /// Writes the "Max" price again in a newly chosen language.
    Localization::LanguageFollower languageFollower;
};

} // namespace Game::Location::Spawn
