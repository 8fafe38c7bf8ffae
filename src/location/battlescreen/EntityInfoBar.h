#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class SpriteRenderer;
} // namespace Engine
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
///
/// The bar's object follows the entity's feet (its world anchor); the level badge, the buff marks and
/// the footprint sit beside the feet, so that they never cover a head on the board. `headPanel` (the
/// health bar and the floating numbers) is placed every late frame just over the top of the entity's
/// own picture, and kept inside the screen by `headPanelPadding` (how far its content reaches from its
/// centre: left, right, bottom, top, in the bar's units), so a fighter at the edge keeps its numbers in
/// sight.
class EntityInfoBar : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> headPanel;
    float headClearance = 0.15f; ///< World units between the top of the picture and the health bar.
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
    };
    Padding headPanelPadding;
    /// The tint of the level badge by level (the first entry for level 1); the last one beyond.
    std::vector<Engine::Color> levelColors;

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
    void LateUpdate() override;

private:
    void UpdateHitPointsBar(bool inBattle);
    void UpdateLevel(bool inBattle);
    void UpdateBuffMark(bool inBattle);
    void PlaceHeadPanel();
    /// The world point just over the top of the entity's picture, as the camera draws it.
    Engine::Vector3 HeadPoint(const Engine::Camera& camera) const;

    Engine::Ref<Engine::SpriteRenderer> cachedPicture;
};

} // namespace Game::Location::BattleScreen
