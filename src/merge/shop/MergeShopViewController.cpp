/*
 * Builds the shop as a row of merge cells and keeps it in step with the calls that clear, show and
 * hide it. InitShopArea lays out the places from the values stored by SetShopLayout, so a new
 * layout takes effect only when InitShopArea runs after it. Put and taken events of the places are
 * passed on as the shop's own enter and leave events. Emptying goes through ClearCell, whose flag
 * decides whether the saved records and the units counter are updated too. RerollShop and
 * ClearShopArea update them, while HideShop and DestroyPlaces leave them alone.
 */
#include "merge/shop/MergeShopViewController.h"

#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "merge/MergeCell.h"
#include "merge/MergeCellHighlightView.h"
#include "merge/MergeCellView.h"
#include "merge/MergeSlot.h"
#include "merge/shop/IMergeShopUnitsCounter.h"
#include "persistence/Storage.h"

namespace Game::Merge {

namespace {

// Takes null, so a place without a view or marker needs no check at the call.
void SetObjectActive(Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject().SetActive(active);
    }
}

} // namespace

MergeShopViewController::MergeShopViewController() = default;

MergeShopViewController::~MergeShopViewController() = default;

// The storage and the entity controller may be null afterwards, and ClearCell checks both. The
// scope itself is kept for UnitsCounter, which needs it later.
void MergeShopViewController::Inject(Engine::DI::Container& scope) {
    container = &scope;
    storage = scope.TryResolve<Persistence::Storage>();
    entities = scope.TryResolve<Battle::BattleEntityController>();
}

void MergeShopViewController::SetShopLayout(int placesCount, Engine::Vector2 size, int rowIndex) {
    shopPlacesCount = placesCount;
    cellSize = size;
    shopRowIndex = rowIndex;
}

// Divides the width into one more step than there are places, which centres the row and leaves a
// full step at both ends. With width 6 and 3 places the step is 1.5 and the offsets are -1.5, 0
// and 1.5.
float MergeShopViewController::PlaceOffset(int index) const {
    const float step = shopWidth / static_cast<float>(shopPlacesCount + 1);
    return step * static_cast<float>(index + 1) - shopWidth / 2.0f;
}

void MergeShopViewController::InitShopArea() {
    // A repeated call must drop the old row first, or its places would stay in the list beside the
    // new ones.
    DestroyPlaces();
    SetAreaVisible(true);
    if (Engine::GameObject* area = shopAreaView.Get()) {
        // The picture lies on its local x-z plane, so the shop's height runs along z.
        area->transform().SetLocalScale({shopWidth, 1.0f, shopHeight});
    }
    const Engine::Vector3 p = transform().position();
    for (int i = 0; i < shopPlacesCount; ++i) {
        const Engine::Vector3 position{p.x + PlaceOffset(i), p.y + 0.1f, p.z};
        Merge::MergeCellView* view = nullptr;
        if (Engine::GameObject* copy = Engine::Instantiate(mergeShopCellPrefab, &transform())) {
            view = copy->GetComponent<Merge::MergeCellView>();
        }
        if (view != nullptr) {
            view->Init(shopRowIndex, i, position, cellSize);
        }
        // The place is made even when no view could be created, so the row has shopPlacesCount
        // places either way. Code that uses the view has to accept null.
        auto place = std::make_unique<MergeCell>(shopRowIndex, i, position, view, nullptr);
        place->UnlockCell().SetCellShopState();
        place->OnEntityPutToCellEvent.AddListener(this, &MergeShopViewController::OnPlacePut);
        place->OnEntityTakenFromCellEvent.AddListener(this, &MergeShopViewController::OnPlaceTaken);
        // The raw pointer stays valid because moving the unique_ptr does not move the cell. Both
        // lists must be filled and emptied together.
        places.push_back(place.get());
        ownedPlaces.push_back(std::move(place));
    }
}

// Searches by the cell's own Z instead of indexing the list, so a negative or too large index
// simply finds nothing.
bool MergeShopViewController::TryGetShopMergeCell(int placeIndex, MergeCell*& cell) const {
    for (MergeCell* place : places) {
        if (place->Z() == placeIndex) {
            cell = place;
            return true;
        }
    }
    cell = nullptr;
    return false;
}

void MergeShopViewController::OnPlacePut(BattleEntity* const& unit) {
    onUnitEnterToShopEvent.Invoke(unit);
}

void MergeShopViewController::OnPlaceTaken(BattleEntity* const& unit) {
    onUnitLeaveFromShopEvent.Invoke(unit);
}

// Resolved at each use instead of being stored by Inject. A missing or disposed scope gives null,
// which ClearCell takes as no counter to tell.
IMergeShopUnitsCounter* MergeShopViewController::UnitsCounter() {
    if (container == nullptr || container->IsDisposed()) {
        return nullptr;
    }
    return container->TryResolve<IMergeShopUnitsCounter>();
}

void MergeShopViewController::ClearCell(MergeCell& cell, bool withClearSlots) {
    MergeCell* root = nullptr;
    // The unit is taken out before it is despawned, so the cell does not go on holding a destroyed
    // entity. The root cell handed back is not needed here.
    BattleEntity* unit = cell.TakeObjectFromCell(root);
    if (unit != nullptr) {
        // Reached only for an occupied place, so clearing an empty one neither touches the record
        // nor lowers the count.
        if (withClearSlots) {
            if (auto* slot = storage == nullptr ? nullptr : storage->Get<MergeSlot>()) {
                slot->RemoveCell(shopRowIndex, cell.Z());
            }
            if (IMergeShopUnitsCounter* counter = UnitsCounter()) {
                counter->OnShopUnitRemoved();
            }
        }
        if (entities != nullptr) {
            entities->DespawnEntity(unit);
        } else {
            Engine::Destroy(unit->gameObject());
        }
    }
    // Done for empty places as well, so after ClearShop the whole row is hidden until ShowPlaces
    // runs.
    SetObjectActive(cell.CellViewObject(), false);
    SetObjectActive(cell.CellHighlightObject(), false);
}

void MergeShopViewController::ClearShop(bool withClearSlots) {
    for (MergeCell* place : places) {
        ClearCell(*place, withClearSlots);
    }
}

// Brings back the floors only; highlight objects hidden by ClearCell stay hidden.
void MergeShopViewController::ShowPlaces() {
    for (MergeCell* place : places) {
        SetObjectActive(place->CellViewObject(), true);
    }
}

void MergeShopViewController::SetAreaVisible(bool visible) {
    if (Engine::GameObject* area = shopAreaView.Get()) {
        area->SetActive(visible);
    }
}

// ShowPlaces has to follow ClearShop, which hides the floors it empties. No new units are put in
// here.
void MergeShopViewController::RerollShop() {
    ClearShop(true);
    ShowPlaces();
    SetAreaVisible(true);
}

void MergeShopViewController::ClearShopArea() {
    ClearShop(true);
    SetAreaVisible(false);
}

void MergeShopViewController::ShowShop() {
    SetAreaVisible(true);
    ShowPlaces();
}

// Despawns the units but keeps their saved records and the count, unlike ClearShopArea.
void MergeShopViewController::HideShop() {
    ClearShop(false);
    SetAreaVisible(false);
}

// Does nothing on the first InitShopArea, when the list is still empty. The views and markers are
// reached through the cells, so they are destroyed while the cells still exist.
void MergeShopViewController::DestroyPlaces() {
    ClearShop(false);
    for (MergeCell* place : places) {
        place->OnEntityPutToCellEvent.RemoveListener(this, &MergeShopViewController::OnPlacePut);
        place->OnEntityTakenFromCellEvent.RemoveListener(this, &MergeShopViewController::OnPlaceTaken);
        if (Merge::MergeCellView* view = place->CellViewObject()) {
            Engine::Destroy(view->gameObject());
        }
        if (Merge::MergeCellHighlightView* marker = place->CellHighlightObject()) {
            Engine::Destroy(marker->gameObject());
        }
    }
    // The raw pointers go before their owners, so the list never holds pointers to freed cells.
    places.clear();
    ownedPlaces.clear();
}

void MergeShopViewController::OnDestroy() {
    DestroyPlaces();
}

} // namespace Game::Merge
