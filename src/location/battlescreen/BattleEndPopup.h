#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "location/battlescreen/EventSubscriptions.h"

#include <string>

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI
namespace Game::Persistence {
class Storage;
}
namespace Game::Progress {
class ProgressSlot;
}
namespace Game::Location::Waves {
class IFlyingResources;
}

namespace Game::Location::BattleScreen {

class IBattleScreenController;

/// The popup that closes a location run, won or lost: the waves completed, whether that is a new best,
/// and the stars earned. Showing it pays the buffered stars into the wallet, reports the result to the
/// location flow and stores a new best (the stored best changes exactly when the popup says "New best!");
/// its button leaves the location.
class BattleEndPopup : public Engine::Component {
public:
    static constexpr const char* StarResource = "star";
    static constexpr float CenterPanelDrop = 250.0f;
    static constexpr float CenterPanelRestHeight = 24.0f;
    static constexpr float CenterPanelMoveDuration = 0.5f;

    Engine::Ref<Engine::GameObject> winMarker;
    Engine::Ref<Engine::UI::Text> header;
    Engine::Ref<Engine::UI::Text> wavesCount;
    Engine::Ref<Engine::UI::Text> starsAmount;
    /// Where the stars paid start their rise: a point with no text above it within the rise (the star count
    /// when not set).
    Engine::Ref<Engine::UI::RectTransform> starsFlightStart;
    Engine::Ref<Engine::UI::Text> wavesLabel;
    Engine::Ref<Engine::UI::RectTransform> centerPanel;
    Engine::Ref<Engine::GameObject> bestRecordPanel;
    Engine::Color recordColor{1.0f, 0.84f, 0.25f, 1.0f};
    Engine::Color noRecordColor = Engine::Color::White();
    Engine::Ref<Engine::UI::Image> topPanelImage;
    std::string winTopSprite;
    std::string defeatTopSprite;
    Engine::Ref<Engine::UI::Image> centerPanelImage;
    std::string winCenterSprite;
    std::string defeatCenterSprite;
    /// The popup's button; a click leaves the location.
    Engine::Ref<Engine::UI::Button> button;

    bool isBattleWin = false;
    bool isNewRecord = false;
    float stars = 0.0f;

    ~BattleEndPopup() override;

    void Inject(Engine::DI::Container& container) override;

    void Show(bool battleWin);
    void Hide();
    void OnClick();
    /// The waves completed in this run: all up to the current one on a win, those before it on a loss.
    int GetWavesCount() const;
    /// Whether this run's result beats the best one stored. A result is the location and the waves completed
    /// there (GetWavesCount): a later location, or more waves of the same one, is better; a run that won no
    /// wave is never a best. The first result with a wave beats the empty best of a new game. Remembers the
    /// result it compared, for Show to store.
    bool IsNewRecord();
    float GetStarsCount() const;

protected:
    void OnDestroy() override;

private:
    void OnShowBattleResult(const bool& battleWin);
    void PayStars();
    /// The stars paid rise from the popup's star row once the panel has dropped in.
    void ShowStarsFlying();
    void DropInCenterPanel();
    void StopListening();

    IBattleScreenController* battle = nullptr;
    Persistence::Storage* storage = nullptr;
    Progress::ProgressSlot* progressSlot = nullptr;
    Waves::IFlyingResources* flyingResources = nullptr;
    int comparedLocation = 0;
    int comparedWave = 0;
    EventSubscriptions subscriptions;
};

} // namespace Game::Location::BattleScreen
