#pragma once

#include "balance/UnitsOnLocationsInfo.h"
#include "engine/core/Component.h"
#include "engine/core/DelayedCallHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "localization/LanguageFollower.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
}
namespace Engine {
class Transform;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine
namespace Game::Location::Waves {
class BattleController;
}
namespace Game::Battle {
class BattleSlot;
class CollectionData;
} // namespace Game::Battle
namespace Game::Merge {
class IMergeUnitsController;
}
namespace Game::Persistence {
class Storage;
}
namespace Game::UI {
class TooltipView;
}

namespace Game::Location::Spawn {

class SpawnUnitButton;

/// The row of buttons with which the player adds units to the board, one per unit kind of the location,
/// with the party bar above it and the tutorial's two pointers. Fills the collection levels of a new run,
/// follows the unit counters of the board and hides the buttons while a battle runs.
class SpawnUnitsPanel : public Engine::Component {
public:
    static constexpr float InitDelay = 0.2f;
    static constexpr const char* FirstOpenedKind = "Spider";

    // Designer values.
    Engine::Ref<Engine::UI::Image> partyLimitProgressBar;
    Engine::Ref<Engine::UI::Text> partyLabel;
    Engine::Color defaultPartyColor = Engine::Color::White();
    Engine::Color maxPartyColor = Engine::Color::Red();
    /// The pointing hands (their first child bobs): over a spawn button, and over the limits button.
    Engine::Ref<UI::TooltipView> spawnTooltip;
    Engine::Ref<UI::TooltipView> upgradeTooltip;

    /// The objects of the pointing hands; nullptr when not set.
    Engine::Transform* SpawnPointer() const;
    Engine::Transform* UpgradePointer() const;
    std::string spawnUnitButtonPrefab; ///< name of a template whose root has a SpawnUnitButton
    Engine::Ref<Engine::Transform> butttonsContainer;

    /// Raised with the units controller's UnitsCount whenever it changes.
    Engine::Event<int> OnUnitsCountChangedEvent;
    Engine::Event<> OnInitedEvent;

    ~SpawnUnitsPanel() override;

    void Inject(Engine::DI::Container& container) override;

    bool IsSpawnAvailable() const { return isSpawnAvailable; }
    int UnitsCount() const { return unitsCount; }
    bool IsInited() const { return isInited; }
    const std::vector<Engine::Ref<SpawnUnitButton>>& SpawnUnitButtons() const { return spawnUnitButtons; }

    void ShowSpawnTooltip(const std::string& collection);
    void HideSpawnTooltip();
    void ShowUpgradeTooltip();
    void HideUpgradeTooltip();
    void HideAllButtonsTooltips();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillCollections(Battle::BattleSlot& battleSlot,
                         const Balance::UnitsOnLocationsInfo::LocationUnitsInfo* kinds);
    void CreateButtons(int location, const Balance::UnitsOnLocationsInfo::LocationUnitsInfo* kinds,
                       const Battle::BattleSlot* battleSlot);
    void OnUnitsCountHandler(const int& count);
    void OnMaxUnitCountHandler(const int& maxCount);
    void OnSpawnedUnitsCountHandler(const int& spawned);
    void UpdatePartyBar(int spawned, int maxCount);
    void OnCollectionLevelChanged(const Battle::CollectionData& entry);
    void OnResetUnitsCountHandler();
    void OnBattleStartHandler();
    void OnBattleEndHandler(const bool& isBattleWin);
    void StopListening();

    Engine::DI::Container* container = nullptr;
    Merge::IMergeUnitsController* units = nullptr;
    const Balance::BalanceContainer* balance = nullptr;
    Persistence::Storage* storage = nullptr;
    Waves::BattleController* battle = nullptr;

    std::vector<Engine::Ref<SpawnUnitButton>> spawnUnitButtons;
    /// The entries listened to; they live in the battle record, which outlives the scene.
    std::vector<std::shared_ptr<Battle::CollectionData>> listenedCollections;
    Engine::DelayedCallHandle initCall;
    /// Writes the party caption again in a newly chosen language.
    Localization::LanguageFollower languageFollower;
    bool isSpawnAvailable = false;
    int unitsCount = 0;
    bool isInited = false;
};

} // namespace Game::Location::Spawn
