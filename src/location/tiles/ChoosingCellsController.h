#pragma once

#include "balance/BattleWavesInfo.h"
#include "engine/core/DelayedCallHandle.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IStartable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Implements.h"
#include "location/tiles/CellsTileOfferEntry.h"
#include "location/tiles/CellsTilePlacement.h"
#include "location/tiles/CellsTileRewardDraw.h"
#include "merge/IChoosingCellsController.h"
#include "progress/LocationState.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
}

namespace Game::UI {
class IModalsController;
}

namespace Engine::DI {
class Container;
}

namespace Game::Reactive {
template <class T>
class ReactiveValue;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::Location::Waves {
class IWaveController;
}

namespace Game::Buffs {
class BuffsInfo;
class WaveBuffsRewardInfo;
} // namespace Game::Buffs

namespace Game::Merge {
class ShapeInfo;
class WaveShapesRewardInfo;
class IMergeCellsController;
class IMergeShopTileStorageController;
} // namespace Game::Merge
namespace Game::Location::Tiles {

/// The tile offer after a won wave: whenever the location enters WaitingChoosingCells it draws up to three
/// cards from the wave's rewards and shows them in the choice modal; the chosen tile goes to the storage
/// area below the board. Every other phase except WaitingPlacingCells clears the storage area.
///
/// Only tiles that can be dropped somewhere are offered, because the location waits for the tile to be
/// placed: a drawn tile that fits nowhere gives way to one of its mirror images (where its entry may be
/// mirrored), else to the largest tile of the same reward group that fits, else to the 1×1 tile. When
/// there is nothing to offer (no locked cell left, no reward) the location moves on to CellsPlaced as if a
/// tile had been placed, in the next tick rather than inside the phase change that is still being raised.
///
/// After a wave won in this scene the offer is drawn at once but its window arrives OfferArrivalDelay
/// seconds later, when the wave's banner ("Wave 1 completed!", shown for as long) is over; a scene that
/// starts in the choice shows it at once.
class ChoosingCellsController final : public Merge::IChoosingCellsController,
                                      public Engine::DI::IStartable,
                                      public Engine::DI::ITickable,
                                      public Engine::DI::IDisposable {
public:
    using Interfaces = Engine::DI::Implements<Merge::IChoosingCellsController>;
    using WaveRewardInfo = Balance::BattleWavesInfo::WaveRewardInfo;

    static constexpr int MaxRewardCount = 3;
    static constexpr float OfferArrivalDelay = 3.0f; ///< Seconds of game time.

    explicit ChoosingCellsController(Engine::DI::Container& container);
    ~ChoosingCellsController() override;
    ChoosingCellsController(const ChoosingCellsController&) = delete;
    ChoosingCellsController& operator=(const ChoosingCellsController&) = delete;

    /// Takes the tables and the progress record and follows the location phase, reacting to the current
    /// one at once.
    void Start() override;
    /// Moves the location on when the last phase change found nothing to offer.
    void Tick() override;
    void Dispose() override;

    void ChooseTile(const Balance::TileShape& cellsTile, Buffs::EntityBuffType buffType) override;

    /// One entry per reward, at most MaxRewardCount, in reward order; for each the buff is drawn before
    /// the tile, and the tile is one that fits the board (when the scope has a board). Valid once started.
    std::vector<CellsTileOfferEntry> BuildOffer(const std::vector<WaveRewardInfo>& rewards) const;

private:
    void TakeTables();
    void OnLocationStateHandler(const Progress::LocationState& state);
    void ShowOffer();
    /// The offer of the wave just won; nothing (and the location moves on) when there is none to show.
    std::optional<std::vector<CellsTileOfferEntry>> DrawOffer();
    void OpenOffer(const std::vector<CellsTileOfferEntry>& offer);
    /// The board's placements; none without a board, or before the board has cells.
    std::optional<CellsTilePlacement> Placement() const;
    /// The drawn tile when it fits the board, else the placeable tile that replaces it.
    Balance::TileShape FitToBoard(CellsTileRewardDraw::TileDraw drawn, std::string_view rewardId,
                                  const CellsTilePlacement& placement) const;
    void StopListening();

    Balance::BalanceContainer* balance = nullptr;
    Persistence::Storage* storage = nullptr;
    Waves::IWaveController& waves;
    UI::IModalsController& modals;
    Merge::IMergeShopTileStorageController& tileStorage;
    /// Absent in a scope without a board; tiles are then offered as drawn.
    const Merge::IMergeCellsController* board = nullptr;

    /// The value listened to: the progress record may replace its member, this keeps the one listened to.
    std::shared_ptr<Reactive::ReactiveValue<Progress::LocationState>> locationState;
    std::unique_ptr<CellsTileRewardDraw> draw;
    /// Stand-ins for tables the balance does not have, so a draw still gives the default tile and buff.
    std::unique_ptr<Merge::ShapeInfo> ownShapes;
    std::unique_ptr<Merge::WaveShapesRewardInfo> ownShapeRewards;
    std::unique_ptr<Buffs::BuffsInfo> ownBuffs;
    std::unique_ptr<Buffs::WaveBuffsRewardInfo> ownBuffRewards;
    const Buffs::BuffsInfo* buffs = nullptr;
    /// Set when the phase change found nothing to offer; the next tick moves the location on.
    bool moveOnPending = false;
    float offerArrivalDelay = 0.0f;
    Engine::DelayedCallHandle pendingArrival;
};

} // namespace Game::Location::Tiles
