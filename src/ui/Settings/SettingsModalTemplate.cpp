/*
 * Builds the settings window as a tree of game objects under the root it is given and wires the
 * controls to the components that run it. Register stores a builder under Name, and AddTo also
 * puts the resulting template in the list of a ModalsInfo. The builder goes from the root's modal
 * components to the dimmed background, the panel and then the rows from top to bottom.
 * SettingsModal is added before the rows because its fields receive their toggles and the link
 * buttons call it.
 */
#include "ui/Settings/SettingsModalTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localization/Localizator.h"
#include "localization/LocalizeText.h"
#include "localization/TextKeys.h"
#include "ui/Modals/CanvasModal.h"
#include "ui/Modals/ModalTweenAnimation.h"
#include "ui/Modals/ModalsInfo.h"
#include "ui/Settings/LanguageSwitch.h"
#include "ui/Settings/SettingsModal.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/Switch.h"
#include "ui/Widgets/TogglePlus.h"
#include "ui/Widgets/UiElements.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace Game::UI {

namespace {

using Elements = UiElements;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;

constexpr const char* PanelSprite = "ui/settings/panel";
constexpr const char* CloseSprite = "ui/spawn/button_close";
constexpr const char* SwitchTrackSprite = "ui/settings/switch_track";
constexpr const char* SwitchKnobSprite = "ui/settings/switch_knob";
constexpr const char* LinkSprite = "ui/spawn/button_plain";
namespace Keys = Localization::TextKeys;

constexpr float Margin = 80.0f;
constexpr float RowHeight = 130.0f;
constexpr float TitleY = -95.0f;
// Row positions are centres measured from the panel's top edge, so further down is more negative:
// music at -265, sound at -425, the language caption at -585.
constexpr float FirstRowY = -265.0f;
constexpr float RowStep = 160.0f;
constexpr Vector2 SwitchSize{220.0f, 110.0f};
constexpr Vector2 LinkSize{320.0f, 110.0f};
constexpr Vector2 LanguageSize{320.0f, 110.0f};
/// The knob's inset from the track's ends and edges.
constexpr float KnobInset = 12.0f;

/// A rectangle hanging from the top edge of `parent`, centred on `x` from the middle.
GameObject& TopRect(const std::string& name, GameObject& parent, float x, float y, Vector2 size) {
    // The anchor is the middle of the parent's top edge and the pivot the rectangle's own centre,
    // so y names the centre: the title at -95 with a height of 120 covers -35 to -155.
    return Elements::Rect(name, parent.transform(), {0.5f, 1.0f}, {0.5f, 0.5f}, {x, y}, size);
}

/// A label on `object` that shows the text of `key` in the player's language and follows a change of it.
Engine::UI::Text& TranslatedLabel(GameObject& object, std::string_view key, float fontSize,
                                  Engine::Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
    Engine::UI::Text& label = Elements::Label(object, "", fontSize, Elements::Wrap::None, color, alignment);
    object.AddComponent<Localization::LocalizeText>().Id = std::string(key);
    return label;
}

/// The on/off switch: a track that turns from grey to green and a knob that slides to the side of the value.
Engine::UI::Toggle& BuildSwitch(GameObject& object) {
    Engine::UI::Image& track = Elements::Image(object, SwitchTrackSprite, Elements::Pointer::Takes);
    // The knob is a square that fills the track's height less both insets: 110 - 2 * 12 = 86.
    const float knob = SwitchSize.y - 2.0f * KnobInset;
    GameObject& knobObject = Elements::Rect("Knob", object.transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                            {KnobInset, 0.0f}, {knob, knob});
    // The knob lets pointers through so that a tap on it reaches the track, which is the toggle's
    // target.
    Elements::Image(knobObject, SwitchKnobSprite, Elements::Pointer::Passes);
    auto& toggle = object.AddComponent<TogglePlus>();
    toggle.SetTargetGraphic(&track);
    auto& look = object.AddComponent<Switch>();
    look.switchRect = &Elements::RectOf(knobObject);
    look.graphic = &track;
    // Each end is given as edges relative to its own side of the track. Off spans 12 to 98 from
    // the left edge; on spans -98 to -12 from the right edge, which is 122 to 208 on a track 220
    // wide. Vertically both run from -43 to 43 around the middle.
    look.rectOff =
        RectGeometry(0.0f, 0.5f, 0.0f, 0.5f, KnobInset, -knob * 0.5f, KnobInset + knob, knob * 0.5f);
    look.rectOn =
        RectGeometry(1.0f, 0.5f, 1.0f, 0.5f, -KnobInset - knob, -knob * 0.5f, -KnobInset, knob * 0.5f);
    look.colorRange =
        ColorGradient::Between(Engine::Color::FromRgb(0x5B6478), Engine::Color::FromRgb(0x3FBF4F));
    // ButtonSound looks for a Toggle on its own object in Awake, so it is added once the toggle is
    // there.
    ButtonSound::AddTo(object);
    return toggle;
}

/// One switch row: the label on the left, the switch on the right.
Engine::UI::Toggle& BuildSwitchRow(GameObject& panel, const char* name, std::string_view label, float y,
                                   const SettingsModalTemplate::Looks& looks) {
    // With the default panel width of 860 the row is 700 wide, and the label gets 700 - 220 - 20 =
    // 460, so it ends 20 short of the switch.
    const float width = looks.panelSize.x - 2.0f * Margin;
    GameObject& row = TopRect(std::string(name) + "Row", panel, 0.0f, y, {width, RowHeight});
    GameObject& text = Elements::Rect("Label", row.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                      {width - SwitchSize.x - 20.0f, RowHeight});
    TranslatedLabel(text, label, looks.rowFontSize, looks.rowText, TextAnchor::MiddleLeft);

    GameObject& object =
        Elements::Rect(name, row.transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, SwitchSize);
    return BuildSwitch(object);
}

/// The language row: its caption, then a button per language of the translation tables, each named in its
/// own language, the current one lit.
void BuildLanguageRow(GameObject& panel, float y, const SettingsModalTemplate::Looks& looks) {
    using Localization::Localizator;
    const float width = looks.panelSize.x - 2.0f * Margin;
    GameObject& caption = TopRect("LanguageRow", panel, 0.0f, y, {width, RowHeight});
    TranslatedLabel(caption, Keys::SettingsLanguage, looks.rowFontSize, looks.rowText,
                    TextAnchor::MiddleLeft);

    GameObject& buttons = TopRect(SettingsModalTemplate::LanguageSwitchName, panel, 0.0f, y - RowStep * 0.8f,
                                  {width, LanguageSize.y});
    auto& languageSwitch = buttons.AddComponent<LanguageSwitch>();
    const std::vector<Localization::Language> languages = Localizator::Languages();
    const std::map<Localization::Language, std::string> names =
        Localizator::GetAllValuesForKey(Keys::LanguageName);
    // The row is split into equal cells, one per language. An empty list gives a step of 0 instead
    // of a division by zero, and the loop then adds no button.
    const float step = languages.empty() ? 0.0f : width / static_cast<float>(languages.size());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const Localization::Language language = languages[i];
        const auto name = names.find(language);
        // This is the cell's centre relative to the middle of the row. With two languages and a
        // width of 700 the step is 350 and the centres are -175 and 175; a button is then 320
        // wide. With three the step is about 233, so the button shrinks to about 213 to keep a gap
        // of 20.
        const float x = step * (static_cast<float>(i) + 0.5f) - width * 0.5f;
        GameObject& object = Elements::Rect(SettingsModalTemplate::LanguageButtonName(language),
                                            buttons.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f},
                                            {std::min(LanguageSize.x, step - 20.0f), LanguageSize.y});
        Engine::UI::Image& off = Elements::SlicedImage(object, LinkSprite, 30.0f, 0.25f,
                                                       Elements::Pointer::Takes, looks.languageOff);
        // The lit image is a child that covers the unlit one and lets pointers through, so a tap
        // still lands on the object that has the toggle.
        GameObject& lit = Elements::Stretched("On", object.transform());
        Engine::UI::Image& on =
            Elements::SlicedImage(lit, LinkSprite, 30.0f, 0.25f, Elements::Pointer::Passes, looks.languageOn);
        auto& toggle = object.AddComponent<TogglePlus>();
        toggle.SetTargetGraphic(&off);
        toggle.SetGraphic(&on);
        ButtonSound::AddTo(object);
        GameObject& text = Elements::Stretched("Label", object.transform(), 10.0f);
        // A language is always named in its own words, whatever the language of the rest.
        Elements::Label(text, name == names.end() ? Localization::LanguageName(language) : name->second,
                        looks.rowFontSize * 0.75f, Elements::Wrap::None, looks.rowText);
        languageSwitch.choices.push_back({language, Engine::Ref<Engine::UI::Toggle>(toggle)});
    }
}

/// A button that opens one community link.
void BuildLinkButton(GameObject& panel, const char* name, std::string_view label, float x, float y,
                     SettingsModal& settings, void (SettingsModal::*click)(),
                     const SettingsModalTemplate::Looks& looks) {
    GameObject& object = TopRect(name, panel, x, y, LinkSize);
    Engine::UI::Image& image =
        Elements::SlicedImage(object, LinkSprite, 30.0f, 0.25f, Elements::Pointer::Takes, looks.linkButton);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    button.onClick.AddListener(&settings, click);
    ButtonSound::AddTo(object);
    GameObject& text = Elements::Stretched("Label", object.transform(), 10.0f);
    TranslatedLabel(text, label, looks.rowFontSize * 0.75f, looks.rowText);
}

void BuildSettingsModal(GameObject& root, const SettingsModalTemplate::Looks& looks) {
    root.AddComponent<Engine::UI::RectTransform>();
    root.AddComponent<Engine::UI::Canvas>();
    root.AddComponent<Engine::UI::CanvasGroup>();
    auto& modal = root.AddComponent<CanvasModal>();
    modal.isReusable = true;

    // A tap beside the panel closes the window.
    GameObject& dim = Elements::Stretched("Dim", root.transform());
    Engine::UI::Image& dimImage = Elements::Image(dim, "", Elements::Pointer::Takes, looks.dim);
    auto& dimButton = dim.AddComponent<Engine::UI::Button>();
    dimButton.SetTargetGraphic(&dimImage);
    // The button gets no click listener here: it is handed to the modal as its background, while
    // the close button below calls Hide directly.
    modal.tapableBackground = dimButton;

    // Without any link the link row would stay blank, so the panel loses one step of height: 1110
    // - 160 = 950. The other rows hang from the top and the version row from the bottom, so only
    // the latter moves up with the edge.
    const bool hasLinks = !looks.discordURL.empty() || !looks.telegramURL.empty();
    Vector2 panelSize = looks.panelSize;
    if (!hasLinks) {
        panelSize.y -= RowStep;
    }
    GameObject& panel =
        Elements::Rect("Panel", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
    Elements::SlicedImage(panel, PanelSprite, 60.0f, 0.25f, Elements::Pointer::Takes);
    auto& animation = root.AddComponent<ModalTweenAnimation>();
    animation.panel = panel.transform();

    // The extra 120 keeps the title off the close button: at 860 wide the title covers 140 to 720
    // and the button 735 to 835.
    GameObject& title = TopRect("Title", panel, 0.0f, TitleY, {panelSize.x - 2.0f * Margin - 120.0f, 120.0f});
    TranslatedLabel(title, Keys::SettingsTitle, looks.titleFontSize, looks.rowText);

    GameObject& close = Elements::Rect(SettingsModalTemplate::CloseButtonName, panel.transform(),
                                       {1.0f, 1.0f}, {0.5f, 0.5f}, {-75.0f, -75.0f}, {100.0f, 100.0f});
    Engine::UI::Image& closeImage = Elements::Image(close, CloseSprite, Elements::Pointer::Takes);
    auto& closeButton = close.AddComponent<Engine::UI::Button>();
    closeButton.SetTargetGraphic(&closeImage);
    closeButton.onClick.AddListener(&modal, &CanvasModal::Hide);
    ButtonSound::AddTo(close);

    auto& settings = root.AddComponent<SettingsModal>();
    settings.discordURL = looks.discordURL;
    settings.telegramURL = looks.telegramURL;
    settings.musicToggle =
        BuildSwitchRow(panel, SettingsModalTemplate::MusicToggleName, Keys::SettingsMusic, FirstRowY, looks);
    settings.soundToggle = BuildSwitchRow(panel, SettingsModalTemplate::SoundToggleName, Keys::SettingsSound,
                                          FirstRowY - RowStep, looks);
    BuildLanguageRow(panel, FirstRowY - 2.0f * RowStep, looks);

    if (hasLinks) {
        // 3.8 is the two steps to the language caption, 0.8 to its buttons and one more to the
        // links, which gives -873.
        const float y = FirstRowY - 3.8f * RowStep;
        const bool both = !looks.discordURL.empty() && !looks.telegramURL.empty();
        // Two buttons stand at -180 and 180, half a button plus 20 each way, which leaves 40
        // between them. A single one is centred.
        const float offset = both ? LinkSize.x * 0.5f + 20.0f : 0.0f;
        if (!looks.discordURL.empty()) {
            BuildLinkButton(panel, "DiscordButton", Keys::SettingsDiscord, -offset, y, settings,
                            &SettingsModal::DiscordClick, looks);
        }
        if (!looks.telegramURL.empty()) {
            BuildLinkButton(panel, "TelegramButton", Keys::SettingsTelegram, both ? offset : 0.0f, y,
                            settings, &SettingsModal::TelegramClick, looks);
        }
    }

    const float width = panelSize.x - 2.0f * Margin;
    GameObject& versionRow = Elements::Rect("VersionRow", panel.transform(), {0.5f, 0.0f}, {0.5f, 0.5f},
                                            {0.0f, 75.0f}, {width, 70.0f});
    // Caption and value both cover the whole row; opposite alignments keep them at its two ends.
    GameObject& caption = Elements::Stretched("Caption", versionRow.transform());
    TranslatedLabel(caption, Keys::SettingsVersion, looks.versionFontSize, looks.versionText,
                    TextAnchor::MiddleLeft);
    GameObject& value = Elements::Stretched("Version", versionRow.transform());
    settings.version = Elements::Label(value, "", looks.versionFontSize, Elements::Wrap::None,
                                       looks.versionText, TextAnchor::MiddleRight);
}

} // namespace

std::string SettingsModalTemplate::LanguageButtonName(Localization::Language language) {
    return "Language" + Localization::LanguageName(language);
}

void SettingsModalTemplate::Register(const Looks& looks) {
    // Looks is captured by value because the builder is kept past this call, while the caller's
    // Looks may be a temporary, as in Register().
    Engine::Templates::Register(Name, [looks](GameObject& root) { BuildSettingsModal(root, looks); });
}

void SettingsModalTemplate::AddTo(ModalsInfo& modals, const Looks& looks) {
    Register(looks);
    // A template registered again is a new object: drop the one of an earlier call, or the window's
    // content class would sit on two templates and name neither.
    std::erase_if(modals.modalPrefabs, [](const auto& prefab) { return prefab && prefab->name == Name; });
    // Find comes after Register so that it returns the template just made; null entries in the
    // list are left alone by the erase above.
    modals.modalPrefabs.push_back(Engine::Templates::Find(Name));
    modals.Enable();
}

} // namespace Game::UI
