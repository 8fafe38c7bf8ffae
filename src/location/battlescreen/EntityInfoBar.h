#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI
namespace Game::UI {
class WorldAnchor;
}
namespace Game::Merge {
class MergeEntityShapeInfo;
}
namespace Game::Balance {
class TileShape;
}

namespace Game::Battle {
class BattleEntity;
class EntityBaseStateMachine;
class EntityHitPoints;
} // namespace Game::Battle
namespace Game::Location::BattleScreen {

class HitPointsChangeIndicator;

/// The small panel over one battle entity: outside battle its level and buff marks (and, in the shop,
/// its footprint); in battle a unit's health bar; and the floating numbers of healing (units), damage
/// (enemies) and dodges (units).
class EntityInfoBar : public Engine::Component {
public:
    static constexpr const char* DodgeText = "dodge";

    Engine::Ref<Engine::UI::Text> levelLabel;
    Engine::Ref<Engine::UI::Image> levelLabelBg;
    Engine::Ref<Engine::UI::Text> buffMarkLabel;
    Engine::Ref<Engine::UI::Image> shapePanel;
    Engine::Ref<Engine::UI::Image> hitPointsBarBg;
    Engine::Ref<Engine::UI::Image> hitPointsBarFill;
    std::string unitHitPointsBarBgSprite;
    std::string unitHitPointsBarFillSprite;
    std::string enemyHitPointsBarBgSprite;
    std::string enemyHitPointsBarFillSprite;
    Engine::Ref<HitPointsChangeIndicator> baseDamageIndicator;
    Engine::Ref<HitPointsChangeIndicator> critDamageIndicator;
    Engine::Ref<HitPointsChangeIndicator> healIndicator;
    Engine::Ref<HitPointsChangeIndicator> dodgeIndicator;
    Engine::Ref<UI::WorldAnchor> worldAnchor;

    Engine::Ref<Battle::BattleEntity> battleEntity;
    Engine::Ref<Battle::EntityBaseStateMachine> cachedEntityStateMachine;
    Engine::Ref<Battle::EntityHitPoints> cachedEntityHitPoints;
    const Merge::MergeEntityShapeInfo* cachedShapeInfo = nullptr;
    bool isUnit = false;

    void Inject(Engine::DI::Container& container) override;

    void Init(Battle::BattleEntity& entity);
    /// Units show healing (0 and up), enemies damage (0 and down); "+12", "-30!" for a critical hit.
    void ShowHitPointsChange(int value, bool isCrit, float duration);
    void ShowDodge(float duration);
    void ShowShape(const Balance::TileShape& shape);
    void HideShape();

protected:
    void Update() override;

private:
    void UpdateHitPointsBar(bool inBattle);
    void UpdateLevel(bool inBattle);
    void UpdateBuffMark(bool inBattle);
};

} // namespace Game::Location::BattleScreen
