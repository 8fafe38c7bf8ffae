/*
 * Builds the controls used during a battle: a speed button and a pause button on the given canvas,
 * and a pause window on a nested canvas with its own sorting order. Both round buttons come from
 * RoundButton and the window's rows from PanelButton, so each kind stays alike in picture, pointer
 * handling and click sound. The behaviour lives in BattleSpeedButton and PausePanel, whose fields
 * are filled here, and the caller gets pointers to those two components.
 */
#include "scenes/battlescreen/BattleControlsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizeText.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/BattleSpeedButton.h"
#include "location/battlescreen/PausePanel.h"
#include "scenes/TranslatedLabel.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/UiElements.h"

#include <string_view>

namespace Game::Scenes {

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

// The battle screen's builder holds its own constant of this value, so a change here leaves the
// popups' text as it is.
const Color Ink = Color::FromRgb(0x2B1D0E);

Engine::UI::Button& RoundButton(const std::string& name, Engine::Transform& canvas, Vector2 position,
                                float size) {
    // The anchor is the corner and the pivot the centre, so position gives the middle of the
    // button. With the default settings the two centres are 150 units apart and the buttons 130
    // high, which leaves a gap of 20.
    GameObject& object = Elements::Rect(name, canvas, TopRight, Centre, position, {size, size});
    Engine::UI::Image& image = Elements::Image(object, "ui/battle/round_button", Pointer::Takes);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    UI::ButtonSound::AddTo(object);
    return button;
}

BattleSpeedButton& BuildSpeedButton(Engine::Transform& canvas, const BattleControlsSettings& settings) {
    Engine::UI::Button& button =
        RoundButton("BattleSpeedButton", canvas, settings.speedButtonPosition, settings.buttonSize);
    GameObject& label = Elements::Stretched("SpeedLabel", button.transform());
    // Raising only the lower edge by 8 moves the middle of the label up by 4.
    Elements::RectOf(label).SetOffsetMin({0, 8});
    auto& speed = button.gameObject().AddComponent<BattleSpeedButton>();
    speed.button = button;
    // The key's text takes the speed as its argument, which the button gives it when it starts.
    Elements::Label(label, "", 54, Wrap::None);
    Localization::LocalizeText& text = label.AddComponent<Localization::LocalizeText>();
    text.Id = std::string(TextKeys::BattleSpeed);
    // The button is given the LocalizeText and not the Text, since the speed goes in as an
    // argument of the translated string.
    speed.label = text;
    return speed;
}

Engine::UI::Button& PanelButton(GameObject& parent, std::string_view key) {
    // The zero position is a placeholder, because the panel's column places the button. The size
    // does count: the column leaves its children's sizes alone.
    GameObject& object = Elements::Rect("Button", parent.transform(), Top, Centre, {0, 0}, {560, 150});
    Engine::UI::Image& image =
        Elements::SlicedImage(object, "ui/battle/popup_button", 40, 0.35f, Pointer::Takes);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    UI::ButtonSound::AddTo(object);
    GameObject& label = Elements::Stretched("Label", object.transform());
    Elements::RectOf(label).SetOffsetMin({0, 12});
    TranslatedLabel(label, key, 58, Wrap::None);
    return button;
}

PausePanel& BuildPausePanel(Engine::Transform& canvas, const BattleControlsSettings& settings) {
    Engine::UI::Button& pause =
        RoundButton("PauseButton", canvas, settings.pauseButtonPosition, settings.buttonSize);
    // The icon takes 45% of the button, 58.5 units at the default 130, and lets taps through to
    // the round picture below it.
    GameObject& icon = Elements::Rect("Icon", pause.transform(), Centre, Centre, {0, 8},
                                      {settings.buttonSize * 0.45f, settings.buttonSize * 0.45f});
    Elements::Image(icon, "ui/battle/pause_icon", Pointer::Passes);

    Engine::UI::Canvas& layer =
        Engine::UI::Canvas::Create("PauseCanvas", settings.pausePanelSortingOrder, &canvas);
    Elements::Stretch(layer.gameObject());
    // The component sits on the canvas object, one level above the panel it is given, so switching
    // the panel off leaves the component's own object active.
    auto& view = layer.gameObject().AddComponent<PausePanel>();
    view.pauseButton = pause;
    view.menuSceneName = settings.menuSceneName;

    GameObject& root = Elements::Stretched("PausePanel", layer.transform());
    // The board under the panel takes no taps.
    Elements::Image(root, "", Pointer::Takes, Color(0.02f, 0.02f, 0.06f, 0.72f));
    view.panel = root;
    // The panel's column fits its buttons, so it closes up when the settings button is hidden.
    GameObject& center = Elements::Rect("CenterPanel", root.transform(), Centre, Centre, {0, 0}, {800, 760});
    Elements::SlicedImage(center, "ui/battle/popup_center_win", 60, 0.2f, Pointer::Passes);
    auto& column = center.AddComponent<Engine::UI::VerticalLayoutGroup>();
    column.spacing = 24.0f;
    column.padding.top = 50.0f;
    column.padding.bottom = 80.0f;
    column.childAlignment = Engine::UI::TextAnchor::UpperCenter;
    // With size control off, each child keeps the height it was built with, and the column adds
    // these up.
    column.childControlWidth = false;
    column.childControlHeight = false;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    // The fitted height replaces the 760 given above: padding 50 + 80, title 120, three buttons of
    // 150 and three gaps of 24 make 772. Without the settings button it is 598.
    center.AddComponent<Engine::UI::ContentSizeFitter>().verticalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    GameObject& title = Elements::Rect("Title", center.transform(), Top, Centre, {0, 0}, {700, 120});
    TranslatedLabel(title, TextKeys::PauseTitle, 80, Wrap::None, Ink);
    // The order of these calls is the order of the rows from top to bottom.
    view.resumeButton = PanelButton(center, TextKeys::PauseResume);
    view.settingsButton = PanelButton(center, TextKeys::PauseSettings);
    view.leaveButton = PanelButton(center, TextKeys::PauseLeave);
    return view;
}

} // namespace

BattleControlsViews BuildBattleControls(Engine::Transform& canvas, const BattleControlsSettings& settings) {
    BattleControlsViews views;
    views.speedButton = &BuildSpeedButton(canvas, settings);
    views.pausePanel = &BuildPausePanel(canvas, settings);
    return views;
}

} // namespace Game::Scenes
