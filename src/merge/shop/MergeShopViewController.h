#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/di/Implements.h"
#include "merge/IMergeShopAreaLayout.h"
#include "merge/IMergeShopController.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Persistence {
class Storage;
}

namespace Game::Battle {
class BattleEntityController;
}

namespace Game::Merge {
class IMergeShopUnitsCounter;

class MergeCell;

/// The shop below the board: a row of always-open places that restocks fill with units the player can
/// drag onto the board. Places are cleared (with or without their saved records) and shown or hidden as
/// the location's phase asks.
class MergeShopViewController : public Engine::Component,
                                public IMergeShopController,
                                public IMergeShopAreaLayout {
public:
    using Interfaces = Engine::DI::Implements<IMergeShopController, IMergeShopAreaLayout>;

    // Designer values.
    float shopWidth = 6.0f;
    float shopHeight = 2.0f;
    std::string mergeShopCellPrefab; ///< template with a MergeCellView, one copy per place
    /// The area's visible object: a flat picture one unit wide on its local x and z axes.
    Engine::Ref<Engine::GameObject> shopAreaView;

    // Set by the board before InitShopArea.
    int shopPlacesCount = 3;
    Engine::Vector2 cellSize{1.0f, 1.0f};
    int shopRowIndex = -1;

    MergeShopViewController();
    ~MergeShopViewController() override;

    void Inject(Engine::DI::Container& container) override;

    // IMergeShopAreaLayout
    void SetShopLayout(int placesCount, Engine::Vector2 size, int rowIndex) override;
    void InitShopArea() override;

    /// The place whose Z is `placeIndex`; false (cell nullptr) when there is none.
    bool TryGetShopMergeCell(int placeIndex, MergeCell*& cell) const;

    // IMergeShopController
    const std::vector<MergeCell*>& ShopCells() const override { return places; }
    Engine::Event<BattleEntity*>& OnUnitEnterToShopEvent() override { return onUnitEnterToShopEvent; }
    Engine::Event<BattleEntity*>& OnUnitLeaveFromShopEvent() override { return onUnitLeaveFromShopEvent; }
    void RerollShop() override;
    void ClearShopArea() override;
    void ShowShop() override;
    void HideShop() override;

    /// X offset of place `index` from the shop's position.
    float PlaceOffset(int index) const;

protected:
    void OnDestroy() override;

private:
    void ClearCell(MergeCell& cell, bool withClearSlots);
    void ClearShop(bool withClearSlots);
    void ShowPlaces();
    void SetAreaVisible(bool visible);
    void DestroyPlaces();
    void OnPlacePut(BattleEntity* const& unit);
    void OnPlaceTaken(BattleEntity* const& unit);
    IMergeShopUnitsCounter* UnitsCounter();

    Engine::DI::Container* container = nullptr;
    Persistence::Storage* storage = nullptr;
    Battle::BattleEntityController* entities = nullptr;

    std::vector<std::unique_ptr<MergeCell>> ownedPlaces;
    std::vector<MergeCell*> places; ///< place order
    Engine::Event<BattleEntity*> onUnitEnterToShopEvent;
    Engine::Event<BattleEntity*> onUnitLeaveFromShopEvent;
};

} // namespace Game::Merge
