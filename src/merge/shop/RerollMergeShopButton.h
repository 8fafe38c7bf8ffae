#pragma once

#include "engine/core/Component.h"
#include "progress/LocationState.h"
#include "reactive/ReactiveValue.h"

#include <memory>
#include <string>

namespace Core::UI {
class ButtonView;
}

namespace Vantorix::Persistence {
class Storage;
}

namespace Game::Economy::Controller {
class ResourcesController;
}

namespace Game::Merge::Controller {
class IMergeUnitsShopController;
}

namespace Game::Merge::UI {

/// The paid reroll of the shop: shown while the location waits for the battle, clickable while the
/// wallet holds the price, and restocking the shop only once the coins were taken.
class RerollMergeShopButton : public Engine::Component {
public:
    static constexpr int RerollPrice = 5;
    static constexpr const char* PriceResource = "coin";

    void Inject(Engine::DI::Container& container) override;

    /// Pays the price and restocks; nothing when the wallet cannot pay.
    void Reroll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using PhaseValue = Vantorix::Helpers::Reactive::ReactiveValue<Data::LocationState>;

    void OnLocationStateChanged(const Data::LocationState& state);
    void OnResourceChanged(const std::string& id, const double& amount);
    void Refresh();

    Vantorix::Persistence::Storage* storage = nullptr;
    Economy::Controller::ResourcesController* resources = nullptr;
    Controller::IMergeUnitsShopController* unitsShop = nullptr;
    Core::UI::ButtonView* buttonView = nullptr;
    std::shared_ptr<PhaseValue> locationState;
};

} // namespace Game::Merge::UI
