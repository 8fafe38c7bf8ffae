/*
 * Lays out the bar shown at a battle entity and hands its parts to the EntityInfoBar component.
 * The template keeps a copy of the settings and runs BuildInfoBar on the root it is given. That
 * places the badge and side marks around the root's centre, then a head panel with the health bar
 * and the floating numbers, and last the world anchor and the scale effect that refers to it.
 */
#include "scenes/battlescreen/EntityInfoBarTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/EntityInfoBar.h"
#include "location/battlescreen/HitPointsChangeIndicator.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/UiElements.h"
#include "ui/Widgets/WorldAnchor.h"
#include "ui/Widgets/WorldAnchorScaleEffect.h"

#include <vector>

namespace Game::Scenes {

using Location::BattleScreen::EntityInfoBar;
using Location::BattleScreen::HitPointsChangeIndicator;
using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Color;
using Engine::Vector2;

namespace {

using namespace Game::UI::Pivots;

/// One kind of floating number: a hidden template label and the two markers it travels between.
struct IndicatorLook {
    const char* name;
    float fontSize;
    Color color;
    Vector2 start;
    Vector2 end;
};

/// Where the numbers shown in quick succession start, side by side over the head.
const std::vector<Vector2> NumberSpread = {{0, 0}, {-84, 26}, {84, 52}, {-42, 78}, {42, 104}};

// The component sits on an object that stays active, while its label is a child switched off on
// its own. Start and end become tiny empty rectangles, because the indicator takes transforms
// rather than numbers.
HitPointsChangeIndicator& AddIndicator(Engine::Transform& parent, const IndicatorLook& look) {
    Engine::GameObject& object = Elements::Stretched(look.name, parent);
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
    indicator.spreadOffsets = NumberSpread;
    return indicator;
}

void BuildInfoBar(Engine::GameObject& root, const EntityInfoBarSettings& settings) {
    auto& rect = root.AddComponent<Engine::UI::RectTransform>();
    rect.SetSizeDelta({240, 160});
    auto& bar = root.AddComponent<EntityInfoBar>();

    // Beside the feet, outside battle: the level badge on the left, buff marks or the footprint of a
    // unit in the shop on the right; a head behind them stays free.
    Engine::GameObject& badge =
        Elements::Rect("LevelBadge", root.transform(), Centre, Centre, settings.levelBadgePosition, {68, 68});
    bar.levelLabelBg = Elements::Image(badge, "ui/battle/level_badge_plain", Pointer::Passes);
    bar.levelColors = settings.levelColors;
    // Created after the badge at the same place, so the level draws over it. The two are siblings:
    // moving one alone would part them.
    Engine::GameObject& level =
        Elements::Rect("LevelLabel", root.transform(), Centre, Centre, settings.levelBadgePosition, {68, 68});
    bar.levelLabel = Elements::Label(level, "1", 42, Wrap::None, Color::FromRgb(0x2B1D0E));
    // The pivot is on the left edge, so the marks start at sideMarksPosition and run right. With
    // the default settings the badge spans x from -104 to -36 and the marks begin at 40.
    Engine::GameObject& buffs = Elements::Rect("BuffMarks", root.transform(), Centre, {0.0f, 0.5f},
                                               settings.sideMarksPosition, {200, 48});
    bar.buffMarkLabel =
        Elements::Label(buffs, "", 40, Wrap::None, Color::White(), Engine::UI::TextAnchor::MiddleLeft);
    buffs.SetActive(false);
    // Pivot 0.2 puts a fifth of the height below the position: of 56 units, 11.2 lie under it and
    // 44.8 above. It shares its place with the buff marks, and both start hidden.
    Engine::GameObject& shape = Elements::Rect("ShapePanel", root.transform(), Centre, {0.0f, 0.2f},
                                               settings.sideMarksPosition, {56, 56});
    bar.shapePanel = Elements::Image(shape, "", Pointer::Passes);
    shape.SetActive(false);

    // Over the head: a unit's health in battle and the floating numbers.
    Engine::GameObject& head = Elements::Rect("Head", root.transform(), Centre, Centre, {0, 0}, {0, 0});
    // The panel has no size, so its children measure from one point: the health bar, 24 high at y
    // = 12, reaches from 0 to 24 above it.
    bar.headPanel = head.transform();
    bar.headClearance = settings.headClearance;
    bar.headPanelPadding = {190, 190, 10, 290};
    Engine::GameObject& background =
        Elements::Rect("HitPointsBar", head.transform(), Centre, Centre, {0, 12}, {130, 24});
    bar.hitPointsBarBg = Elements::SlicedImage(background, "ui/battle/info_hp_bg", 10, 0.3f, Pointer::Passes);
    bar.hitPointsBarFill = Elements::BarFill(background, "ui/battle/info_hp_fill_unit", 4, 1.0f);
    bar.unitHitPointsBarBgSprite = "ui/battle/info_hp_bg";
    bar.unitHitPointsBarFillSprite = "ui/battle/info_hp_fill_unit";
    // Both sides share the background; only the fill tells an enemy from a unit.
    bar.enemyHitPointsBarBgSprite = "ui/battle/info_hp_bg";
    bar.enemyHitPointsBarFillSprite = "ui/battle/info_hp_fill_enemy";

    // Order matters, as the calls below pick the looks by index. A base number travels 90 up and
    // 16 right, a critical one 106 up and 16 left, so the two drift apart.
    const IndicatorLook looks[] = {
        {"BaseDamageIndicator", 46, Color::White(), {0, 34}, {16, 124}},
        {"CritDamageIndicator", 60, Color::FromRgb(0xFFB020), {0, 44}, {-16, 150}},
        {"HealIndicator", 46, Color::FromRgb(0x6CF07A), {0, 34}, {0, 124}},
        {"DodgeIndicator", 40, Color::FromRgb(0x9FD8FF), {0, 34}, {0, 114}},
    };
    bar.baseDamageIndicator = AddIndicator(head.transform(), looks[0]);
    bar.critDamageIndicator = AddIndicator(head.transform(), looks[1]);
    bar.healIndicator = AddIndicator(head.transform(), looks[2]);
    bar.dodgeIndicator = AddIndicator(head.transform(), looks[3]);

    auto& anchor = root.AddComponent<UI::WorldAnchor>();
    anchor.anchorOffset = Engine::Vector3::Zero();
    bar.worldAnchor = anchor;
    auto& scale = root.AddComponent<UI::WorldAnchorScaleEffect>();
    scale.scaleFactor = settings.scaleDistance;
    scale.minScale = settings.minScale;
    scale.rectTransform = rect;
    scale.worldAnchor = anchor;
}

} // namespace

Engine::Template EntityInfoBarTemplate(const EntityInfoBarSettings& settings) {
    // Captured by value, because the template may run after this call, when a default settings
    // argument is already gone.
    return Engine::Template{"EntityInfoBar",
                            [settings](Engine::GameObject& root) { BuildInfoBar(root, settings); }};
}

} // namespace Game::Scenes
