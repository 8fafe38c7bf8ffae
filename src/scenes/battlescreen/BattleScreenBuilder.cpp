/*
 * Builds the battle part of the location's canvas: wave track, wave counter, units' health, start
 * button, controls, banners and end popups. Each helper creates the objects, adds the component
 * that drives them, fills its fields and returns it; BuildBattleScreen collects these as pointers
 * in BattleScreenViews for the scene to pass on. Text that depends on the battle starts empty or
 * as "0", while fixed captions go through TranslatedLabel. Draw order comes from the order of
 * creation within a canvas and from the sorting orders of the nested banner and popup canvases.
 */
#include "scenes/battlescreen/BattleScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/BannerAnimation.h"
#include "location/battlescreen/BattleEndPopup.h"
#include "location/battlescreen/BattleUIFXController.h"
#include "location/battlescreen/EndBattleInfoLabel.h"
#include "location/battlescreen/EntityInfoBarsOverlayHolder.h"
#include "location/battlescreen/LevelCompletePopup.h"
#include "location/battlescreen/PlayerUnitsPanel.h"
#include "location/battlescreen/StartBattleButton.h"
#include "location/battlescreen/WavePanel.h"
#include "location/battlescreen/WavesProgressPanel.h"
#include "scenes/TranslatedLabel.h"
#include "services/audio/GameSounds.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/ScaleTween.h"
#include "ui/Widgets/UiElements.h"

#include <string_view>

namespace Game::Scenes {

using namespace Battle;
using namespace Location::BattleScreen;
using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
namespace TextKeys = Localization::TextKeys;

namespace {

using namespace Game::UI::Pivots;

const Color Ink = Color::FromRgb(0x2B1D0E);
const Color Gold = Color::FromRgb(0xFFD54A);

// Builds the track that shows progress through the waves. Children draw in the order they are
// created, so the completed line covers the track, and the marks and the last wave's picture lie
// on top of both.
WavePanel& BuildWaveTrack(Engine::Transform& canvas, const BattleScreenSettings& settings) {
    constexpr float width = 820.0f;
    constexpr float markSize = 70.0f;
    GameObject& root =
        Elements::Rect("WavePanel", canvas, Top, Centre, {0, -settings.waveTrackInset}, {width, 110});
    auto& panel = root.AddComponent<WavePanel>();

    GameObject& track = Elements::Rect("Track", root.transform(), Centre, Centre, {0, 0}, {width, 22});
    Elements::SlicedImage(track, "ui/battle/wave_track", 11, 0.45f, Pointer::Passes);
    // Anchored and pivoted at the left, so a change of its width moves only the right end. Its
    // full length equals the track's 820 units.
    GameObject& line = Elements::Rect("CompleteLine", root.transform(), Left, Left, {0, 0}, {width, 22});
    Elements::SlicedImage(line, "ui/battle/wave_line", 11, 0.45f, Pointer::Passes);
    panel.completeLine = Elements::RectOf(line);

    // Marks at the start of each of the first N - 1 equal parts of the track.
    GameObject& marks =
        Elements::Rect("WaveMarks", root.transform(), Centre, Centre, {0, 0}, {width, markSize});
    auto& layout = marks.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout.childAlignment = Engine::UI::TextAnchor::MiddleLeft;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    // Expanding gives every mark an equal share of the width, and the left alignment puts it at
    // the start of that share. With four marks a share is 205 units.
    layout.childForceExpandWidth = true;
    layout.childForceExpandHeight = false;
    // The negative left padding shifts the row by half a mark, and the right padding keeps the
    // total width at 820. A 70 unit mark then has its centre, not its edge, on the start of its
    // share: four marks stand at 0, 205, 410 and 615, and the last wave's picture at 820.
    layout.padding.left = -markSize / 2.0f;
    layout.padding.right = markSize / 2.0f;
    GameObject& mark =
        Elements::Rect("WaveMark", marks.transform(), Centre, Centre, {0, 0}, {markSize, markSize});
    // A single mark is built here. The panel gets it with the row it belongs in and both sprite
    // names, so the number of marks is not fixed by this layout.
    panel.waveMark = Elements::Image(mark, "ui/battle/wave_mark_empty", Pointer::Passes);
    panel.waveMarksContainer = marks.transform();
    panel.waveMarkEmptySprite = "ui/battle/wave_mark_empty";
    panel.waveMarkSuccessSprite = "ui/battle/wave_mark_success";

    // The last wave of the location closes the track.
    GameObject& last = Elements::Rect("LastWave", root.transform(), Right, Centre, {0, 0}, {100, 100});
    Elements::Image(last, "ui/battle/wave_last", Pointer::Passes);
    return panel;
}

WavesProgressPanel& BuildWaveCounter(Engine::Transform& canvas, const BattleScreenSettings& settings) {
    // The counter's centre lies 150 units below the track's. The track reaches 55 units below its
    // own centre and the counter 75 above its own, so 20 units stay free between them.
    GameObject& root = Elements::Rect("WavesProgressPanel", canvas, Top, Centre,
                                      {0, -settings.waveTrackInset - 150}, {720, 150});
    Elements::SlicedImage(root, "ui/battle/hud_panel", 28, 0.3f, Pointer::Passes, Color(1, 1, 1, 0.9f));
    auto& panel = root.AddComponent<WavesProgressPanel>();
    // The state in which the panel is shown comes from the settings, as it does for the units'
    // health panel.
    panel.showOnLocationState = settings.wavesProgressShownOn;

    GameObject& waves =
        Elements::Rect("WavesLabel", root.transform(), {0.0f, 1.0f}, Centre, {180, -42}, {320, 64});
    panel.wavesLabel = Elements::Label(waves, "", 50, Wrap::None);
    GameObject& enemies =
        Elements::Rect("EnemiesLabel", root.transform(), {1.0f, 1.0f}, Centre, {-190, -42}, {340, 64});
    panel.enemiesLabel = Elements::Label(enemies, "", 44, Wrap::None, Color::FromRgb(0xFFC9B8));

    GameObject& bar = Elements::Rect("EnemiesBar", root.transform(), Bottom, Centre, {0, 42}, {640, 36});
    Elements::SlicedImage(bar, "ui/battle/bar_bg", 14, 0.4f, Pointer::Passes);
    panel.waveProgress = Elements::BarFill(bar, "ui/battle/bar_fill_enemies", 6, 0.0f);
    return panel;
}

// Builds the panel with the units' hit points: a heart, a bar and a number over the bar. In the
// 820 unit panel the heart ends at 112 and the bar runs from 130 to 750, so resizing one means
// checking the other.
PlayerUnitsPanel& BuildUnitsHealth(Engine::Transform& canvas, const BattleScreenSettings& settings) {
    GameObject& root =
        Elements::Rect("PlayerUnitsPanel", canvas, Bottom, Centre, {0, settings.unitsPanelInset}, {820, 130});
    Elements::SlicedImage(root, "ui/battle/hud_panel", 28, 0.3f, Pointer::Passes, Color(1, 1, 1, 0.9f));
    auto& panel = root.AddComponent<PlayerUnitsPanel>();
    panel.showOnLocationState = settings.unitsShownOn;

    GameObject& heart = Elements::Rect("Heart", root.transform(), Left, Centre, {70, 0}, {84, 84});
    Elements::Image(heart, "ui/battle/heart", Pointer::Passes);
    GameObject& bar = Elements::Rect("HitPointsBar", root.transform(), Centre, Centre, {30, 0}, {620, 56});
    Elements::SlicedImage(bar, "ui/battle/bar_bg", 18, 0.4f, Pointer::Passes);
    panel.waveProgress = Elements::BarFill(bar, "ui/battle/bar_fill_units", 7, 0.0f);
    GameObject& amount =
        Elements::Rect("HitPointsAmount", root.transform(), Centre, Centre, {30, 0}, {620, 56});
    // The number has a rect of its own with the bar's place and size. It is created after the bar
    // and so draws over it, and its scale can change without touching the bar.
    Engine::UI::Text& label = Elements::Label(amount, "0", 46, Wrap::None);
    panel.hpAmountLabel = label;
    auto& pop = amount.AddComponent<UI::ScaleTween>();
    // The scale and duration are constants of PlayerUnitsPanel, so the pop is tuned there and not
    // in the screen settings.
    pop.startScale = PlayerUnitsPanel::PopScale;
    pop.duration = PlayerUnitsPanel::PopDuration;
    pop.ease = Engine::Ease::OutQuad;
    panel.hpAmountPop = pop;
    return panel;
}

// Builds the start button in two levels: the root carries the components, and a stretched child
// carries the picture and the button. StartBattleButton is given only the ButtonView, which holds
// the button, its picture and its caption.
StartBattleButton& BuildStartButton(Engine::Transform& canvas, const BattleScreenSettings& settings) {
    GameObject& root = Elements::Rect("StartBattleButton", canvas, Bottom, Centre,
                                      settings.startButtonPosition, settings.startButtonSize);
    GameObject& buttonObject = Elements::Stretched("Button", root.transform());
    Engine::UI::Image& image =
        Elements::SlicedImage(buttonObject, "ui/battle/start_button", 40, 0.35f, Pointer::Takes);
    auto& button = buttonObject.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    GameObject& labelObject = Elements::Stretched("HeaderLabel", buttonObject.transform());
    Engine::UI::Text& header = TranslatedLabel(labelObject, TextKeys::BattleFight, 74, Wrap::None);

    auto& view = root.AddComponent<UI::ButtonView>();
    view.button = button;
    view.image = image;
    view.headerLabel = header;
    // White leaves the picture's own colours as they are, and the grey darkens them for the
    // disabled look.
    view.enableColor = Color::White();
    view.disableColor = Color::FromRgb(0x8A8A8A);
    auto& start = root.AddComponent<StartBattleButton>();
    start.startBattleButton = view;
    return start;
}

/// A banner in the middle of the screen that pops in when its effect plays.
GameObject& BuildBanner(Engine::Transform& parent, const std::string& name, const std::string& sprite,
                        std::string_view textKey, Color textColor, float y) {
    GameObject& root = Elements::Rect(name, parent, Centre, Centre, {0, y}, {900, 230});
    root.AddComponent<Engine::UI::CanvasGroup>();
    root.AddComponent<BannerAnimation>();
    Elements::Image(root, sprite, Pointer::Passes);
    // An empty key makes a banner of the picture alone, as the win and defeat banners are; the
    // start banner has a caption.
    if (!textKey.empty()) {
        GameObject& label = Elements::Stretched("Label", root.transform());
        Elements::RectOf(label).SetOffsetMin({0, 20});
        TranslatedLabel(label, textKey, 88, Wrap::None, textColor);
    }
    return root;
}

// Builds the start, win and defeat effects under one stretched object. The sounds are looked up
// here, so they have to be loaded by now; creating the run-wide root does that.
BattleUIFXController& BuildEffects(Engine::Transform& canvas, const BattleScreenSettings& settings) {
    GameObject& root = Elements::Stretched("BattleUIFX", canvas);
    auto& effects = root.AddComponent<BattleUIFXController>();
    effects.battleStartSound = Services::GameSounds::Get(Services::GameSounds::BattleStart);
    effects.battleWinSound = Services::GameSounds::Get(Services::GameSounds::BattleWin);
    effects.battleDefeatSound = Services::GameSounds::Get(Services::GameSounds::BattleDefeat);
    // Sets a banner and its duration together, so that no effect is left with one but not the
    // other.
    const auto place = [](AnimationDurationPair& pair, GameObject& banner, float duration) {
        pair.animation = banner;
        pair.Duration = duration;
    };
    place(effects.battleStartFX,
          BuildBanner(root.transform(), "BattleStartFX", "ui/battle/banner_start", TextKeys::BattleFight,
                      Color::White(), 260),
          settings.startBannerDuration);
    place(effects.battleWinFX,
          BuildBanner(root.transform(), "BattleWinFX", "ui/battle/burst_win", "", Gold, 260),
          settings.winBannerDuration);
    place(effects.battleDefeatFX,
          BuildBanner(root.transform(), "BattleDefeatFX", "ui/battle/burst_defeat", "", Color::White(), 260),
          settings.defeatBannerDuration);
    return effects;
}

// Builds a line of text that starts empty. It stands at the same height of 260 as the effect
// banners, and because it is created after them on the same canvas, it draws over them.
EndBattleInfoLabel& BuildWaveBanner(Engine::Transform& canvas) {
    GameObject& root = Elements::Rect("EndBattleInfoLabel", canvas, Centre, Centre, {0, 260}, {1000, 160});
    GameObject& labelObject = Elements::Stretched("InfoLabel", root.transform());
    Engine::UI::Text& label = Elements::Label(labelObject, "", 68, Wrap::None, Color::White());
    auto& banner = root.AddComponent<EndBattleInfoLabel>();
    banner.infoLabel = label;
    return banner;
}

Engine::UI::Button& PopupButton(GameObject& parent, std::string_view textKey, float y) {
    // The button hangs from the panel's lower edge by its centre: y = 130 with a height of 160
    // leaves 50 units below it, whatever the panel's height.
    GameObject& object = Elements::Rect("Button", parent.transform(), Bottom, Centre, {0, y}, {480, 160});
    Engine::UI::Image& image =
        Elements::SlicedImage(object, "ui/battle/popup_button", 40, 0.35f, Pointer::Takes);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    UI::ButtonSound::AddTo(object);
    GameObject& label = Elements::Stretched("Label", object.transform());
    TranslatedLabel(label, textKey, 64, Wrap::None);
    return button;
}

// Builds the window shown at the end of a battle, the same objects for a win and a defeat. The
// popup holds the sprite names and colours for both cases along with references to the parts it
// changes.
BattleEndPopup& BuildEndPopup(Engine::Transform& popups) {
    GameObject& root = Elements::Stretched("BattleEndPopup", popups);
    // The board under the popup takes no taps.
    Elements::Image(root, "", Pointer::Takes, Color(0.02f, 0.02f, 0.06f, 0.72f));
    auto& popup = root.AddComponent<BattleEndPopup>();
    popup.winTopSprite = "ui/battle/popup_top_win";
    popup.defeatTopSprite = "ui/battle/popup_top_defeat";
    popup.winCenterSprite = "ui/battle/popup_center_win";
    popup.defeatCenterSprite = "ui/battle/popup_center_defeat";
    popup.recordColor = Color::FromRgb(0xD9531A);
    popup.noRecordColor = Color::FromRgb(0x5B3A12);

    // The height comes from the popup's own constant, so the layout and the code that moves the
    // panel share one resting place.
    GameObject& center = Elements::Rect("CenterPanel", root.transform(), Centre, Centre,
                                        {0, BattleEndPopup::CenterPanelRestHeight}, {860, 900});
    popup.centerPanel = Elements::RectOf(center);
    // The win picture is only the starting state; the popup has the defeat sprite and this image
    // to replace it.
    popup.centerPanelImage =
        Elements::SlicedImage(center, "ui/battle/popup_center_win", 60, 0.2f, Pointer::Passes);

    GameObject& top = Elements::Rect("TopPanel", center.transform(), Top, Centre, {0, -10}, {940, 240});
    popup.topPanelImage = Elements::Image(top, "ui/battle/popup_top_win", Pointer::Passes);
    GameObject& headerObject = Elements::Stretched("Header", top.transform());
    Elements::RectOf(headerObject).SetOffsetMin({0, 40});
    popup.header = Elements::Label(headerObject, "", 70, Wrap::None);

    // The crown spans 70 to 230 units above the panel's upper edge and the top panel reaches 110,
    // so they overlap by 40. The crown is created later and therefore lies in front.
    GameObject& marker = Elements::Rect("WinMarker", center.transform(), Top, Centre, {0, 150}, {200, 160});
    Elements::Image(marker, "ui/battle/win_crown", Pointer::Passes);
    popup.winMarker = marker;

    GameObject& wavesTitle =
        Elements::Rect("WavesLabel", center.transform(), Top, Centre, {0, -250}, {700, 70});
    // Reads noRecordColor back from the popup, so the colours have to be assigned before this
    // line.
    popup.wavesLabel =
        TranslatedLabel(wavesTitle, TextKeys::EndWavesCompleted, 54, Wrap::None, popup.noRecordColor);
    GameObject& wavesNumber =
        Elements::Rect("WavesCount", center.transform(), Top, Centre, {0, -350}, {400, 120});
    popup.wavesCount = Elements::Label(wavesNumber, "0", 110, Wrap::None, Ink);

    GameObject& record =
        Elements::Rect("BestRecordPanel", center.transform(), Top, Centre, {250, -330}, {220, 90});
    Elements::SlicedImage(record, "ui/battle/record_badge", 30, 0.4f, Pointer::Passes);
    GameObject& recordLabel = Elements::Stretched("Label", record.transform());
    TranslatedLabel(recordLabel, TextKeys::EndNewBest, 38, Wrap::None, Ink);
    // The badge's caption is its child, so hiding this one object hides both.
    popup.bestRecordPanel = record;

    GameObject& starsRow = Elements::Rect("Stars", center.transform(), Top, Centre, {0, -500}, {420, 120});
    GameObject& star = Elements::Rect("StarIcon", starsRow.transform(), Left, Centre, {60, 0}, {110, 110});
    Elements::Image(star, "ui/battle/star", Pointer::Passes);
    GameObject& starsLabel =
        Elements::Rect("StarsAmount", starsRow.transform(), Centre, Centre, {60, 0}, {260, 110});
    popup.starsAmount = Elements::Label(starsLabel, "0", 90, Wrap::None, Ink);
    // The stars paid rise from the foot of the star picture: left of the waves count and its badge, and
    // they end their rise below the waves title.
    GameObject& flightStart =
        Elements::Rect("StarsFlightStart", starsRow.transform(), Left, Centre, {60, -50}, {0, 0});
    // A rect of zero size serves as a point. The star is 110 high and centred in the row, so -50
    // is 5 units above its lower edge. Moving the star means moving this point too.
    popup.starsFlightStart = Elements::RectOf(flightStart);

    popup.button = PopupButton(center, TextKeys::EndContinue, 130);
    return popup;
}

// Builds the window for a completed location, with room to present a new unit. It uses the same
// dark backdrop that takes taps and the same continue button as the end popup, but its own
// component and panel size.
LevelCompletePopup& BuildLevelCompletePopup(Engine::Transform& popups) {
    GameObject& root = Elements::Stretched("LevelCompletePopup", popups);
    Elements::Image(root, "", Pointer::Takes, Color(0.02f, 0.02f, 0.06f, 0.72f));
    auto& popup = root.AddComponent<LevelCompletePopup>();
    GameObject& center = Elements::Rect("CenterPanel", root.transform(), Centre, Centre, {0, 24}, {860, 760});
    Elements::SlicedImage(center, "ui/battle/popup_center_win", 60, 0.2f, Pointer::Passes);
    GameObject& title = Elements::Rect("Title", center.transform(), Top, Centre, {0, -90}, {760, 100});
    TranslatedLabel(title, TextKeys::EndWinHeader, 72, Wrap::None, Ink);
    GameObject& label =
        Elements::Rect("NewWarriorLabel", center.transform(), Top, Centre, {0, -210}, {760, 80});
    popup.newWarriorLabel = TranslatedLabel(label, TextKeys::EndNewWarrior, 54, Wrap::None, Ink);
    GameObject& panel =
        Elements::Rect("NewWarriorPanel", center.transform(), Centre, Centre, {0, 0}, {260, 260});
    Elements::SlicedImage(panel, "ui/battle/record_badge", 40, 0.4f, Pointer::Passes);
    GameObject& icon =
        Elements::Rect("NewWarriorIcon", panel.transform(), Centre, Centre, {0, 0}, {200, 200});
    popup.newWarriorIcon = Elements::Image(icon, "", Pointer::Passes);
    // The icon is a child of this frame, so hiding the frame hides it as well. The label above is
    // a sibling and has to be switched separately.
    popup.newWarriorPanel = panel;
    popup.button = PopupButton(center, TextKeys::EndContinue, 130);
    return popup;
}

} // namespace

// Puts the whole battle screen together and returns pointers to its components. The pointers do
// not own anything: the components belong to their objects under the canvas, so the views are
// valid only while that canvas lives.
BattleScreenViews BuildBattleScreen(Engine::UI::Canvas& canvas, const BattleScreenSettings& settings) {
    Engine::Transform& parent = canvas.transform();
    BattleScreenViews views;

    // The info bars come first, so the panels created after them on this canvas draw over them.
    GameObject& bars = Elements::Stretched("EntityInfoBars", parent);
    views.infoBars = &bars.AddComponent<EntityInfoBarsOverlayHolder>();
    views.infoBars->entityInfoBarPrefab = EntityInfoBarTemplate(settings.infoBar);

    views.wavePanel = &BuildWaveTrack(parent, settings);
    views.wavesProgressPanel = &BuildWaveCounter(parent, settings);
    views.playerUnitsPanel = &BuildUnitsHealth(parent, settings);
    views.startBattleButton = &BuildStartButton(parent, settings);
    views.controls = BuildBattleControls(parent, settings.controls);
    // The banners draw over every window, so that no window that opens at a wave's end hides them.
    Engine::UI::Canvas& banners =
        Engine::UI::Canvas::Create("BattleBanners", settings.bannerSortingOrder, &parent);
    // A nested canvas has to be stretched over its parent, because the children's anchors are
    // measured against its rect. Without this, the centre and edges would not be those of the
    // screen.
    Elements::Stretch(banners.gameObject());
    views.effects = &BuildEffects(banners.transform(), settings);
    views.endBattleInfoLabel = &BuildWaveBanner(banners.transform());

    Engine::UI::Canvas& popups =
        Engine::UI::Canvas::Create("BattlePopups", settings.popupSortingOrder, &parent);
    Engine::Transform& popupParent = popups.transform();
    Elements::Stretch(popups.gameObject());
    // Both popups share one canvas and one sorting order, so the end popup, created second, would
    // draw over this one if both were shown.
    views.levelCompletePopup = &BuildLevelCompletePopup(popupParent);
    views.battleEndPopup = &BuildEndPopup(popupParent);
    return views;
}

} // namespace Game::Scenes
