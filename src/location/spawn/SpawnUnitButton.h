#pragma once

#include "balance/EntityType.h"
#include "balance/KeyValueItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
}
namespace Game::UI {
class TooltipView;
}
namespace Engine {
class AudioClip;
namespace UI {
class Button;
class Image;
class Text;
} // namespace UI
} // namespace Engine
namespace Game::Economy {
class ResourcesController;
}
namespace Game::Merge {
class MergeGridUnitsController;
} // namespace Game::Merge
namespace Game::Persistence {
class Storage;
}
namespace Game::Services {
class ISoundPlayer;
}

namespace Game::Location::Spawn {

class SpawnUnitsPanel;

/// One button of the spawn panel, for one unit kind. A closed kind shows its opening price and is opened
/// by paying it; an opened kind shows how many of its productions are left in this wave and produces a
/// unit per press while the party has room.
class SpawnUnitButton : public Engine::Component {
public:
    using Price = std::vector<Balance::KeyValueItem>;

    // Designer values.
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Image> iconBack;
    std::string enableSpawnSprite;
    std::string disableSpawnSprite;
    Engine::Ref<Engine::UI::Text> counterLabel;
    Engine::Ref<Engine::UI::Text> priceLabel;
    Engine::Ref<Engine::GameObject> locked;
    Engine::Ref<Engine::GameObject> opened;
    Engine::Ref<Engine::GameObject> openedFirstView;   ///< price view of a closed kind
    Engine::Ref<Engine::GameObject> openedDefaultView; ///< counter view of an opened kind
    Engine::Ref<UI::TooltipView> infoTooltip;
    std::shared_ptr<const Engine::AudioClip> buttonClickClip; ///< a refused press
    std::shared_ptr<const Engine::AudioClip> spawnClip;       ///< a production

    ~SpawnUnitButton() override;

    void Inject(Engine::DI::Container& container) override;

    void Init(SpawnUnitsPanel& spawnUnitsPanel, Balance::EntityType type, int maxCount, Price price);
    void UpdateMaxCount(int maxCount);
    void RefreshCounter();
    /// The productions of this wave start again from 0 (the battle started).
    void ResetCounter();
    void HideTooltip();
    /// What a press does (also bound to the button's click).
    void OnSpawnButtonClick();

    Balance::EntityType UnitType() const { return unitType; }
    bool isOpened() const { return currentMaxCount > 0; }
    int CurrentCount() const { return currentCount; }
    int CurrentMaxCount() const { return currentMaxCount; }
    const Price& GetPrice() const { return price; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshBackground();
    bool HasEnoughResources() const;
    void BuyKind();
    void ShowTooltip(const std::string& text);
    void PlayClip(const std::shared_ptr<const Engine::AudioClip>& clip);
    void OnResourceChanged(const std::string& id, const double& amount);
    void ListenToResources(bool listen);
    void StopListening();

    Merge::MergeGridUnitsController* units = nullptr;
    Economy::ResourcesController* resources = nullptr;
    Services::ISoundPlayer* soundPlayer = nullptr;
    const Balance::BalanceContainer* balance = nullptr;
    Persistence::Storage* storage = nullptr;

    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<SpawnUnitsPanel> panel;
    Balance::EntityType unitType = Balance::EntityType::Unknown;
    Price price;
    int currentCount = 0;
    int currentMaxCount = 0;
    bool listeningToResources = false;
};

} // namespace Game::Location::Spawn
