/*
 * Runs the tile offer as a reaction to the location phase. Start loads the tables and subscribes
 * to the phase; on WaitingChoosingCells the handler draws an offer through CellsTileRewardDraw,
 * fits the tiles to the board and opens the modal, at once or by a delayed call. ChooseTile later
 * passes the picked tile to the storage area. When nothing can be offered, only a flag is set, and
 * Tick then changes the phase. Phase changes other than WaitingPlacingCells, as well as Dispose,
 * clear the flag and cancel the pending call.
 */
#include "location/tiles/ChoosingCellsController.h"

#include "balance/BalanceContainer.h"
#include "buffs/BuffsInfo.h"
#include "buffs/WaveBuffsRewardInfo.h"
#include "engine/core/Scheduler.h"
#include "engine/di/Container.h"
#include "location/tiles/CellsTilePlacement.h"
#include "location/tiles/CellsTileRewardDraw.h"
#include "location/tiles/ChooseCellsTileModal.h"
#include "location/waves/IWaveController.h"
#include "logging/Log.h"
#include "merge/IMergeCellsController.h"
#include "merge/IMergeShopTileStorageController.h"
#include "merge/ShapeInfo.h"
#include "merge/WaveShapesRewardInfo.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "reactive/ReactiveExtensions.h"
#include "ui/Modals/IModalsController.h"
#include "ui/Modals/ModalsControllerUtility.h"

#include <algorithm>
#include <fmt/format.h>
#include <string_view>

namespace Game::Location::Tiles {

using Logging::Log;
using Logging::LogTag;
using Progress::LocationState;
using Reactive::ReactiveExtensions;

namespace {

/// The table of the balance, or `standIn` (created on first need) with an error when the balance lacks it.
template <class TTable>
const TTable& TableOrStandIn(const Balance::BalanceContainer* balance, std::unique_ptr<TTable>& standIn,
                             std::string_view name) {
    if (const TTable* table = balance == nullptr ? nullptr : balance->Get<TTable>()) {
        return *table;
    }
    Log::TraceError(LogTag::Merge,
                    fmt::format("{0} not found: the tile offer uses the default tile and buff.", name));
    standIn = std::make_unique<TTable>();
    return *standIn;
}

} // namespace

ChoosingCellsController::ChoosingCellsController(Engine::DI::Container& container)
    : balance(container.TryResolve<Balance::BalanceContainer>()),
      storage(container.TryResolve<Persistence::Storage>()),
      waves(container.Resolve<Waves::IWaveController>()), modals(container.Resolve<UI::IModalsController>()),
      tileStorage(container.Resolve<Merge::IMergeShopTileStorageController>()),
      board(container.TryResolve<Merge::IMergeCellsController>()) {}

ChoosingCellsController::~ChoosingCellsController() {
    // The delayed call captures this, so it must not outlive the controller; the same goes for the
    // subscription.
    pendingArrival.Cancel();
    StopListening();
}

void ChoosingCellsController::Start() {
    TakeTables();
    // Drops a subscription left by an earlier Start, so the handler is not registered twice.
    StopListening();
    auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    if (progress == nullptr) {
        Log::TraceError(LogTag::Merge, "ProgressSlot not found!");
        return;
    }
    locationState = progress->LocationState;
    // The phase the scene starts in shows its offer at once; later ones wait for the wave's banner.
    offerArrivalDelay = 0.0f;
    // The handler runs inside this call for the current phase and reads the delay of 0 set above;
    // the lasting delay is set only afterwards.
    ReactiveExtensions::SubscribeAndCall<LocationState>(*locationState, this,
                                                        &ChoosingCellsController::OnLocationStateHandler);
    offerArrivalDelay = OfferArrivalDelay;
}

void ChoosingCellsController::Tick() {
    if (!moveOnPending) {
        return;
    }
    // Cleared before SetValue, since the phase change can run the handler again from inside that
    // call.
    moveOnPending = false;
    if (locationState && locationState->Value() == LocationState::WaitingChoosingCells) {
        locationState->SetValue(LocationState::CellsPlaced);
    }
}

void ChoosingCellsController::Dispose() {
    moveOnPending = false;
    pendingArrival.Cancel();
    StopListening();
}

void ChoosingCellsController::TakeTables() {
    const auto& shapes = TableOrStandIn(balance, ownShapes, "ShapeInfo");
    const auto& shapeRewards = TableOrStandIn(balance, ownShapeRewards, "WaveShapesRewardInfo");
    buffs = &TableOrStandIn(balance, ownBuffs, "BuffsInfo");
    const auto& buffRewards = TableOrStandIn(balance, ownBuffRewards, "WaveBuffsRewardInfo");
    draw = std::make_unique<CellsTileRewardDraw>(shapes, shapeRewards, *buffs, buffRewards);
}

void ChoosingCellsController::StopListening() {
    if (!locationState) {
        return;
    }
    ReactiveExtensions::Unsubscribe<LocationState>(*locationState, this,
                                                   &ChoosingCellsController::OnLocationStateHandler);
    locationState.reset();
}

void ChoosingCellsController::OnLocationStateHandler(const LocationState& state) {
    // The chosen tile lies in the storage area during this phase, so clearing the area here would
    // remove it before it is placed.
    if (state == LocationState::WaitingPlacingCells) {
        return;
    }
    moveOnPending = false;
    pendingArrival.Cancel();
    tileStorage.DespawnStorageArea();
    if (state == LocationState::WaitingChoosingCells) {
        ShowOffer();
    }
}

void ChoosingCellsController::ShowOffer() {
    std::optional<std::vector<CellsTileOfferEntry>> offer = DrawOffer();
    if (!offer) {
        return;
    }
    if (offerArrivalDelay <= 0.0f) {
        OpenOffer(*offer);
        return;
    }
    // Drawn now, shown once the wave's banner is over: the window never covers it.
    pendingArrival = Engine::DelayedCall(offerArrivalDelay, [this, drawn = std::move(*offer)] {
        // A change to WaitingPlacingCells leaves the handler before the cancel, so the phase is
        // checked once more here.
        if (locationState && locationState->Value() == LocationState::WaitingChoosingCells) {
            OpenOffer(drawn);
        }
    });
}

void ChoosingCellsController::OpenOffer(const std::vector<CellsTileOfferEntry>& offer) {
    Tiles::ChooseCellsTileModal* modal =
        UI::ModalsControllerUtility::Show<Tiles::ChooseCellsTileModal>(modals);
    if (modal == nullptr) {
        return; // the modals controller said why
    }
    modal->Init(offer);
}

// Each path that returns nothing also sets moveOnPending; a new early exit has to do so too, or
// the location would stay in WaitingChoosingCells without a window.
std::optional<std::vector<CellsTileOfferEntry>> ChoosingCellsController::DrawOffer() {
    const std::optional<CellsTilePlacement> placement = Placement();
    if (placement && !placement->HasLockedCell()) {
        Log::Trace(LogTag::Merge,
                   "Every board cell is open: there is no tile to place, the location moves on.");
        moveOnPending = true;
        return std::nullopt;
    }
    const Waves::IWaveController::BattleWaveInfo* wave = waves.GetPreviousWave();
    if (wave == nullptr) {
        Log::TraceError(LogTag::Merge, "No wave was won before: there is no tile to offer.");
        moveOnPending = true;
        return std::nullopt;
    }
    std::vector<CellsTileOfferEntry> offer = BuildOffer(wave->WaveRewards());
    if (offer.empty()) {
        Log::TraceError(LogTag::Merge, "The won wave has no tile rewards: there is no tile to offer.");
        moveOnPending = true;
        return std::nullopt;
    }
    return offer;
}

std::vector<CellsTileOfferEntry>
ChoosingCellsController::BuildOffer(const std::vector<WaveRewardInfo>& rewards) const {
    std::vector<CellsTileOfferEntry> offer;
    if (!draw) {
        return offer;
    }
    const std::optional<CellsTilePlacement> placement = Placement();
    // Five rewards give three cards, two give two, and none gives an empty offer.
    const std::size_t count = std::min(rewards.size(), static_cast<std::size_t>(MaxRewardCount));
    for (std::size_t i = 0; i < count; ++i) {
        // Both draws use the shared generator, so swapping them would change the results for a
        // given random sequence.
        const Buffs::EntityBuffType buff = draw->GetRandomBuffType(rewards[i].BuffRewardId());
        CellsTileRewardDraw::TileDraw drawn = draw->DrawTile(rewards[i].ShapeRewardId());
        Balance::TileShape tile = placement
                                      ? FitToBoard(std::move(drawn), rewards[i].ShapeRewardId(), *placement)
                                      : std::move(drawn.tile);
        std::string desc = buffs->GetBuff(Buffs::ToString(buff)).DescText();
        offer.push_back({std::move(tile), buff, std::move(desc)});
    }
    return offer;
}

std::optional<CellsTilePlacement> ChoosingCellsController::Placement() const {
    // An empty board has no locked cell either, so without this check DrawOffer would take a board
    // not yet built for a fully opened one and skip the offer.
    if (board == nullptr || !CellsTilePlacement(*board).IsBoardBuilt()) {
        return std::nullopt;
    }
    return std::optional<CellsTilePlacement>(std::in_place, *board);
}

// Uses no random numbers, so replacing a tile does not disturb later draws.
Balance::TileShape ChoosingCellsController::FitToBoard(CellsTileRewardDraw::TileDraw drawn,
                                                       std::string_view rewardId,
                                                       const CellsTilePlacement& placement) const {
    if (placement.CanPlace(drawn.tile)) {
        return std::move(drawn.tile);
    }
    if (drawn.entry && drawn.entry->Mirroring()) {
        // The list starts with the unmirrored shape, so a tile that was mirrored at random may
        // also return to its plain form.
        for (Balance::TileShape& mirror : draw->TileShapesOf(*drawn.entry)) {
            if (placement.CanPlace(mirror)) {
                return std::move(mirror);
            }
        }
    }
    const std::vector<Balance::TileShape> group = draw->TileShapesOf(rewardId);
    const Balance::TileShape* largest = placement.LargestPlaceable(group);
    // Copied because largest points into group, which ends with this function. The default tile is
    // not tested itself; on the way from DrawOffer a locked cell has already been found.
    Balance::TileShape replacement = largest != nullptr ? *largest : draw->DefaultTileShape();
    Log::TraceWarning(LogTag::Merge,
                      fmt::format("The tile '{0}' fits nowhere on the locked cells of the board: '{1}' is "
                                  "offered instead.",
                                  drawn.tile.Id(), replacement.Id()));
    return replacement;
}

// Sets up the storage area before handing it the tile. The phase is not changed here.
void ChoosingCellsController::ChooseTile(const Balance::TileShape& cellsTile,
                                         Buffs::EntityBuffType buffType) {
    tileStorage.InitStorageArea();
    tileStorage.InitCellsTile(cellsTile, buffType);
}

} // namespace Game::Location::Tiles
