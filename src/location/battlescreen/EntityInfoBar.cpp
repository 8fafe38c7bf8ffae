/*
 * Keeps one entity's bar in step with its state. Init binds the entity, caches its parts and does
 * a first refresh; after that Update sets the health bar, level and buff marks, and LateUpdate
 * places the head panel on screen. Whether the entity is in battle decides which parts are
 * visible, and whether it is a unit decides if it has a health bar and which floating numbers it
 * accepts. The footprint and the floating numbers change on request, not per frame.
 */
#include "location/battlescreen/EntityInfoBar.h"

#include "balance/BalanceContainer.h"
#include "battle/BattleEntity.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityHitPoints.h"
#include "battle/UnitStateMachine.h"
#include "battle/effects/EntityGiantViewController.h"
#include "buffs/EntityBuffViewController.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/HitPointsChangeIndicator.h"
#include "location/battlescreen/SpriteNaturalSize.h"
#include "merge/MergeEntityShapeInfo.h"
#include "ui/Widgets/WorldAnchor.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Location::BattleScreen {

namespace {

// Accepts null and calls SetActive only on a real change, since the update methods run this every
// frame.
void Show(const Engine::Component* component, bool visible) {
    if (component != nullptr && component->gameObject().activeSelf() != visible) {
        component->gameObject().SetActive(visible);
    }
}

} // namespace

void EntityInfoBar::Inject(Engine::DI::Container& container) {
    const auto* balance = container.TryResolve<Balance::BalanceContainer>();
    // Balance data is optional here; without it ShowShape leaves the footprint hidden.
    cachedShapeInfo = balance == nullptr ? nullptr : balance->Get<Merge::MergeEntityShapeInfo>();
}

// Must run before the bar shows anything: until an entity is bound, Update and PlaceHeadPanel
// return early. The entity and its cached parts are set before the refresh at the end, which reads
// them.
void EntityInfoBar::Init(Battle::BattleEntity& entity) {
    battleEntity = &entity;
    cachedEntityStateMachine = entity.StateMachine();
    cachedEntityHitPoints = entity.HitPoints();
    // The presence of a UnitStateMachine is what marks a unit; anything else is treated as an
    // enemy.
    isUnit = entity.GetComponent<Battle::UnitStateMachine>() != nullptr;
    Engine::Transform* model = entity.transform().Find(Battle::EntityGiantViewController::ModelChildName);
    // Stays null when the model child or its renderer is missing, and HeadPoint then measures from
    // the entity's root.
    cachedPicture = model == nullptr ? nullptr : model->gameObject().GetComponent<Engine::SpriteRenderer>();
    if (UI::WorldAnchor* anchor = worldAnchor.Get()) {
        anchor->SetAnchor(&entity.transform());
    }
    if (!isUnit) {
        Show(hitPointsBarBg.Get(), false);
    }
    // Right from the frame the entity appears in (a merged unit shows its new level at once).
    Update();
    PlaceHeadPanel();
}

void EntityInfoBar::Update() {
    if (!battleEntity) {
        return;
    }
    const Battle::EntityBaseStateMachine* machine = cachedEntityStateMachine.Get();
    // An entity without a state machine counts as out of battle, so its level stays visible.
    const bool inBattle = machine != nullptr && machine->EntityInBattle();
    UpdateHitPointsBar(inBattle);
    UpdateLevel(inBattle);
    UpdateBuffMark(inBattle);
}

void EntityInfoBar::UpdateHitPointsBar(bool inBattle) {
    Engine::UI::Image* background = hitPointsBarBg.Get();
    Engine::UI::Image* fill = hitPointsBarFill.Get();
    if (!isUnit) {
        Show(background, false);
        Show(fill, false);
        return;
    }
    if (background != nullptr) {
        background->sprite = unitHitPointsBarBgSprite;
    }
    if (fill != nullptr) {
        fill->sprite = unitHitPointsBarFillSprite;
    }
    Show(background, inBattle);
    Show(fill, inBattle);
    if (!inBattle || fill == nullptr) {
        return;
    }
    const Battle::EntityHitPoints* hitPoints = cachedEntityHitPoints.Get();
    const float maximum = hitPoints == nullptr ? 0.0f : hitPoints->MaxHitPoints();
    // With 30 of 120 points the fill is 0.25, and 150 of 120 is capped at 1. Missing hit points
    // give a maximum of 0, which yields an empty bar and avoids both the null pointer and a
    // division by zero.
    fill->fillAmount = maximum > 0.0f ? std::min(hitPoints->CurrentHitPoints() / maximum, 1.0f) : 0.0f;
}

void EntityInfoBar::LateUpdate() {
    PlaceHeadPanel();
}

Engine::Vector3 EntityInfoBar::HeadPoint(const Engine::Camera& camera) const {
    const Engine::Transform& root = battleEntity->transform();
    const Engine::SpriteRenderer* picture = cachedPicture.Get();
    if (picture == nullptr) {
        return root.position() + Engine::Vector3::Up() * headClearance;
    }
    // Pictures stand as billboards on the camera's axes: their top lies along the camera's up axis.
    const Engine::Transform& model = picture->transform();
    // The part of the picture above its pivot, in world units. A size of 2 with pivot 0.25 and
    // scale 1.5 gives 2 * 0.75 * 1.5 = 2.25; a clearance of 0.15 then puts the point 2.4 above the
    // model's position.
    const float height = picture->size.y * (1.0f - picture->pivot.y) * model.lossyScale().y;
    return model.position() + camera.transform().up() * (height + headClearance);
}

void EntityInfoBar::PlaceHeadPanel() {
    Engine::Transform* panel = headPanel.Get();
    const UI::WorldAnchor* anchor = worldAnchor.Get();
    const Engine::Camera* camera = anchor == nullptr ? nullptr : anchor->Camera();
    if (panel == nullptr || camera == nullptr || !battleEntity) {
        return;
    }
    // Projects the same anchored point the bar follows, so the difference from the head point is
    // the panel's offset within the bar.
    const Engine::Vector3 feet =
        camera->WorldToScreenPoint(battleEntity->transform().TransformPoint(anchor->AnchorOffset()));
    Engine::Vector3 head = camera->WorldToScreenPoint(HeadPoint(*camera));
    const float scale = transform().lossyScale().x;
    // The scale is a divisor below, so zero must not get through. On this return the panel keeps
    // its last position.
    if (feet.z <= 0.0f || head.z <= 0.0f || scale <= 0.0f) {
        return; // behind the camera
    }
    // The panel's content stays inside the screen, however far the fighter walks to an edge.
    const float width = camera->pixelWidth();
    const float height = camera->pixelHeight();
    const float left = headPanelPadding.left * scale;
    const float right = width - headPanelPadding.right * scale;
    const float bottom = headPanelPadding.bottom * scale;
    const float top = height - headPanelPadding.top * scale;
    // With padding 60 and scale 2 the left limit is 120 pixels, so a head at 50 moves to 120. If
    // the paddings are wider than the screen, left exceeds right, which std::clamp does not allow,
    // and the panel is centred instead.
    head.x = left <= right ? std::clamp(head.x, left, right) : width * 0.5f;
    head.y = bottom <= top ? std::clamp(head.y, bottom, top) : height * 0.5f;
    // Converts screen pixels to the bar's own units: a head at 300 and feet at 260 with scale 2
    // give a local x of 20.
    panel->SetLocalPosition({(head.x - feet.x) / scale, (head.y - feet.y) / scale, 0.0f});
}

void EntityInfoBar::UpdateLevel(bool inBattle) {
    const int level = battleEntity->Level();
    if (Engine::UI::Text* label = levelLabel.Get()) {
        label->text = fmt::format("{0}", level);
    }
    if (Engine::UI::Image* badge = levelLabelBg.Get(); badge != nullptr && !levelColors.empty()) {
        // Level 1 maps to entry 0, and so does a level of 0 or less, which would otherwise wrap to
        // a huge unsigned index. With three colours, level 5 gives index 4 and is capped at 2.
        const std::size_t index = static_cast<std::size_t>(std::max(level, 1) - 1);
        badge->color = levelColors[std::min(index, levelColors.size() - 1)];
    }
    Show(levelLabel.Get(), !inBattle);
    Show(levelLabelBg.Get(), !inBattle);
}

void EntityInfoBar::UpdateBuffMark(bool inBattle) {
    Engine::UI::Text* mark = buffMarkLabel.Get();
    if (mark == nullptr) {
        return;
    }
    const Buffs::EntityBuffViewController* holder = battleEntity->Buff();
    if (holder == nullptr) {
        Show(mark, false);
        return;
    }
    // Marks show outside battle only, and the text is built just when it will be seen.
    const bool visible = holder->HasBuffs() && !inBattle;
    Show(mark, visible);
    if (visible) {
        mark->text = holder->GetBuffsString();
    }
}

void EntityInfoBar::ShowHitPointsChange(int value, bool isCrit, float duration) {
    // Drops damage to units and healing of enemies; zero passes for both.
    if ((isUnit && value < 0) || (!isUnit && value > 0)) {
        return;
    }
    const std::string text = Engine::Text::FormatSignedWhole(value) + (isCrit ? "!" : "");
    // Values above zero go to the heal indicator even when critical; otherwise the critical flag
    // picks the damage indicator. A critical -30 on an enemy shows "-30!" there.
    HitPointsChangeIndicator* indicator =
        value > 0 ? healIndicator.Get() : (isCrit ? critDamageIndicator.Get() : baseDamageIndicator.Get());
    if (indicator != nullptr) {
        indicator->ShowIndicator(text, duration);
    }
}

void EntityInfoBar::ShowDodge(float duration) {
    if (!isUnit) {
        return;
    }
    if (HitPointsChangeIndicator* indicator = dodgeIndicator.Get()) {
        indicator->ShowIndicator(Localization::Localizator::Get(Localization::TextKeys::BattleDodge),
                                 duration);
    }
}

void EntityInfoBar::ShowShape(const Balance::TileShape& shape) {
    Engine::UI::Image* panel = shapePanel.Get();
    if (panel == nullptr) {
        return;
    }
    // Hidden first, so a shape with no sprite does not leave the previous footprint on view.
    Show(panel, false);
    const std::optional<std::string> sprite =
        cachedShapeInfo == nullptr ? std::nullopt : cachedShapeInfo->GetShapeSprite(shape);
    if (!sprite) {
        return;
    }
    panel->sprite = *sprite;
    // Fits the panel to the sprite's own size, as footprints may differ in proportions. If the
    // size is not known, the rectangle keeps its current one.
    if (const std::optional<Engine::Vector2> size = SpriteNaturalSize::Get(*sprite)) {
        if (auto* rect = panel->GetComponent<Engine::UI::RectTransform>()) {
            rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, size->x);
            rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, size->y);
        }
    }
    Show(panel, true);
}

void EntityInfoBar::HideShape() {
    Show(shapePanel.Get(), false);
}

} // namespace Game::Location::BattleScreen
