#include "scenes/battlescreen/EntityInfoBarTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/EntityInfoBar.h"
#include "location/battlescreen/HitPointsChangeIndicator.h"
#include "ui/Widgets/UiElements.h"
#include "ui/Widgets/WorldAnchor.h"
#include "ui/Widgets/WorldAnchorScaleEffect.h"

namespace Game::Scenes {

using Location::BattleScreen::EntityInfoBar;
using Location::BattleScreen::HitPointsChangeIndicator;
using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Color;
using Engine::Vector2;

namespace {

constexpr Vector2 Centre{0.5f, 0.5f};

/// One kind of floating number: a hidden template label and the two markers it travels between.
struct IndicatorLook {
    const char* name;
    float fontSize;
    Color color;
    Vector2 start;
    Vector2 end;
};

HitPointsChangeIndicator& AddIndicator(Engine::GameObject& root, const IndicatorLook& look) {
    Engine::GameObject& object = Elements::Stretched(look.name, root.transform());
    Engine::GameObject& labelObject =
        Elements::Rect("Label", object.transform(), Centre, Centre, look.start, {260, 80});
    Color transparent = look.color;
    transparent.a = 0.0f; // fades in as it rises
    Engine::UI::Text& label = Elements::Label(labelObject, "", look.fontSize, Wrap::None, transparent);
    labelObject.SetActive(false);
    auto& indicator = object.AddComponent<HitPointsChangeIndicator>();
    indicator.hitPointsChangeIndicator = label;
    indicator.hitPointsChangeIndicatorStart =
        Elements::Rect("Start", object.transform(), Centre, Centre, look.start, {1, 1}).transform();
    indicator.hitPointsChangeIndicatorEnd =
        Elements::Rect("End", object.transform(), Centre, Centre, look.end, {1, 1}).transform();
    return indicator;
}

void BuildInfoBar(Engine::GameObject& root, const EntityInfoBarSettings& settings) {
    auto& rect = root.AddComponent<Engine::UI::RectTransform>();
    rect.SetSizeDelta({240, 160});
    auto& bar = root.AddComponent<EntityInfoBar>();

    // A unit's health in battle.
    Engine::GameObject& background =
        Elements::Rect("HitPointsBar", root.transform(), Centre, Centre, {0, 0}, {170, 30});
    bar.hitPointsBarBg = Elements::SlicedImage(background, "ui/battle/info_hp_bg", 10, 0.3f, Pointer::Passes);
    bar.hitPointsBarFill = Elements::BarFill(background, "ui/battle/info_hp_fill_unit", 5, 1.0f);
    bar.unitHitPointsBarBgSprite = "ui/battle/info_hp_bg";
    bar.unitHitPointsBarFillSprite = "ui/battle/info_hp_fill_unit";
    bar.enemyHitPointsBarBgSprite = "ui/battle/info_hp_bg";
    bar.enemyHitPointsBarFillSprite = "ui/battle/info_hp_fill_enemy";

    // Level and buffs outside battle.
    Engine::GameObject& badge =
        Elements::Rect("LevelBadge", root.transform(), Centre, Centre, {0, 0}, {76, 76});
    bar.levelLabelBg = Elements::Image(badge, "ui/battle/level_badge", Pointer::Passes);
    Engine::GameObject& level =
        Elements::Rect("LevelLabel", root.transform(), Centre, Centre, {0, 0}, {76, 76});
    bar.levelLabel = Elements::Label(level, "1", 44, Wrap::None, Color::FromRgb(0x2B1D0E));
    Engine::GameObject& buffs =
        Elements::Rect("BuffMarks", root.transform(), Centre, Centre, {0, 66}, {240, 52});
    bar.buffMarkLabel = Elements::Label(buffs, "", 44, Wrap::None);
    buffs.SetActive(false);

    // The footprint of a unit offered in the shop.
    Engine::GameObject& shape =
        Elements::Rect("ShapePanel", root.transform(), Centre, Centre, {0, 120}, {64, 64});
    bar.shapePanel = Elements::Image(shape, "", Pointer::Passes);
    shape.SetActive(false);

    const IndicatorLook looks[] = {
        {"BaseDamageIndicator", 48, Color::White(), {24, 40}, {70, 150}},
        {"CritDamageIndicator", 64, Color::FromRgb(0xFFB020), {-20, 50}, {-70, 175}},
        {"HealIndicator", 50, Color::FromRgb(0x6CF07A), {0, 36}, {0, 150}},
        {"DodgeIndicator", 44, Color::FromRgb(0x9FD8FF), {0, 36}, {0, 140}},
    };
    bar.baseDamageIndicator = AddIndicator(root, looks[0]);
    bar.critDamageIndicator = AddIndicator(root, looks[1]);
    bar.healIndicator = AddIndicator(root, looks[2]);
    bar.dodgeIndicator = AddIndicator(root, looks[3]);

    auto& anchor = root.AddComponent<UI::WorldAnchor>();
    anchor.anchorOffset = settings.anchorOffset;
    bar.worldAnchor = anchor;
    auto& scale = root.AddComponent<UI::WorldAnchorScaleEffect>();
    scale.scaleFactor = settings.scaleDistance;
    scale.rectTransform = rect;
    scale.worldAnchor = anchor;
}

} // namespace

Engine::Template EntityInfoBarTemplate(const EntityInfoBarSettings& settings) {
    return Engine::Template{"EntityInfoBar",
                            [settings](Engine::GameObject& root) { BuildInfoBar(root, settings); }};
}

} // namespace Game::Scenes
