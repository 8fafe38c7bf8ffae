#pragma once

#include "engine/core/Component.h"
#include "progress/LocationState.h"
#include "reactive/ReactiveValue.h"

#include <memory>
#include <string>

namespace Game::UI {
class ButtonView;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::Economy {
class ResourcesController;
}

namespace Game::Merge {
class IMergeUnitsShopController;

/// The paid reroll of the shop: shown while the location waits for the battle, clickable while the
/// wallet holds the price (the shop table's "Reroll price"), and restocking the shop only once the coins
/// were taken.
class RerollMergeShopButton : public Engine::Component {
public:
    static constexpr const char* PriceResource = "coin";

    /// The coins a reroll costs.
    int RerollPrice() const { return rerollPrice; }

    void Inject(Engine::DI::Container& container) override;

    /// Pays the price and restocks; nothing when the wallet cannot pay.
    void Reroll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using PhaseValue = Reactive::ReactiveValue<Progress::LocationState>;

    void OnLocationStateChanged(const Progress::LocationState& state);
    void OnResourceChanged(const std::string& id, const double& amount);
    void Refresh();

    Persistence::Storage* storage = nullptr;
    Economy::ResourcesController* resources = nullptr;
    IMergeUnitsShopController* unitsShop = nullptr;
    UI::ButtonView* buttonView = nullptr;
    std::shared_ptr<PhaseValue> locationState;
    int rerollPrice = 0;
};

} // namespace Game::Merge
