#pragma once

#include "engine/di/IDisposable.h"
#include "engine/di/IStartable.h"
#include "progress/LocationState.h"
#include "reactive/ReactiveValue.h"

#include <memory>

namespace Engine::DI {
class Container;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::Merge {

class IMergeShopController;
class IMergeUnitsShopController;

/// Shows, hides, clears and restocks the shop as the location's phase changes. Its first reaction may
/// restock the shop, so the scope must start it after the units controller (which builds the board).
class MergeShopAppearanceController final : public Engine::DI::IStartable, public Engine::DI::IDisposable {
public:
    explicit MergeShopAppearanceController(Engine::DI::Container& container);
    ~MergeShopAppearanceController() override;
    MergeShopAppearanceController(const MergeShopAppearanceController&) = delete;
    MergeShopAppearanceController& operator=(const MergeShopAppearanceController&) = delete;

    /// Takes the progress record and follows its phase, reacting to the current one at once.
    void Start() override;
    /// Stops following the phase.
    void Dispose() override;

private:
    using PhaseValue = Reactive::ReactiveValue<Progress::LocationState>;

    void OnLocationStateChanged(const Progress::LocationState& state);

    Persistence::Storage* storage = nullptr;
    IMergeShopController& shop;
    IMergeUnitsShopController& unitsShop;
    /// The phase value listened to; the record may replace its values when it is reset.
    std::shared_ptr<PhaseValue> locationState;
};

} // namespace Game::Merge
