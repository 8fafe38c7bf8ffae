#pragma once

#include "app/Progress/LocationState.h"
#include "balance/BattleWavesInfo.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IStartable.h"
#include "engine/di/Implements.h"
#include "merge/IChoosingCellsController.h"
#include "merge/tiles/CellsTileOfferEntry.h"

#include <memory>
#include <optional>
#include <vector>

namespace Core::Balance {
class BalanceContainer;
}

namespace Core::Modals {
class IModalsController;
}

namespace Engine::DI {
class Container;
}

namespace Vantorix::Helpers::Reactive {
template <class T>
class ReactiveValue;
}

namespace Vantorix::Persistence {
class Storage;
}

namespace Game::Battle::Controller {
class IWaveController;
}

namespace Game::Buffs::Balance {
class BuffsInfo;
class WaveBuffsRewardInfo;
} // namespace Game::Buffs::Balance

namespace Game::Merge::Data {
class ShapeInfo;
class WaveShapesRewardInfo;
} // namespace Game::Merge::Data

namespace Game::Merge::Controller {

class CellsTileRewardDraw;
class IMergeShopTileStorageController;

/// The tile offer after a won wave: whenever the location enters WaitingChoosingCells it draws up to three
/// cards from the wave's rewards and shows them in the choice modal; the chosen tile goes to the storage
/// area below the board. Every other phase except WaitingPlacingCells clears the storage area.
class ChoosingCellsController final : public IChoosingCellsController,
                                      public Engine::DI::IStartable,
                                      public Engine::DI::IDisposable {
public:
    using Interfaces = Engine::DI::Implements<IChoosingCellsController>;
    using WaveRewardInfo = ::Core::Balance::BattleWavesInfo::WaveRewardInfo;

    static constexpr int MaxRewardCount = 3;

    explicit ChoosingCellsController(Engine::DI::Container& container);
    ~ChoosingCellsController() override;
    ChoosingCellsController(const ChoosingCellsController&) = delete;
    ChoosingCellsController& operator=(const ChoosingCellsController&) = delete;

    /// Takes the tables and the progress record and follows the location phase, reacting to the current
    /// one at once.
    void Start() override;
    void Dispose() override;

    void ChooseTile(const Data::TileShape& cellsTile, Buffs::Data::EntityBuffType buffType) override;

    /// One entry per reward, at most MaxRewardCount, in reward order; for each the buff is drawn before
    /// the tile. Valid once started.
    std::vector<Data::CellsTileOfferEntry> BuildOffer(const std::vector<WaveRewardInfo>& rewards) const;

private:
    void TakeTables();
    void OnLocationStateHandler(const Game::Data::LocationState& state);
    void ShowOffer();
    void StopListening();

    ::Core::Balance::BalanceContainer* balance = nullptr;
    Vantorix::Persistence::Storage* storage = nullptr;
    Battle::Controller::IWaveController& waves;
    ::Core::Modals::IModalsController& modals;
    IMergeShopTileStorageController& tileStorage;

    /// The value listened to: the progress record may replace its member, this keeps the one listened to.
    std::shared_ptr<Vantorix::Helpers::Reactive::ReactiveValue<Game::Data::LocationState>> locationState;
    std::unique_ptr<CellsTileRewardDraw> draw;
    /// Stand-ins for tables the balance does not have, so a draw still gives the default tile and buff.
    std::unique_ptr<Data::ShapeInfo> ownShapes;
    std::unique_ptr<Data::WaveShapesRewardInfo> ownShapeRewards;
    std::unique_ptr<Buffs::Balance::BuffsInfo> ownBuffs;
    std::unique_ptr<Buffs::Balance::WaveBuffsRewardInfo> ownBuffRewards;
    const Buffs::Balance::BuffsInfo* buffs = nullptr;
};

} // namespace Game::Merge::Controller
