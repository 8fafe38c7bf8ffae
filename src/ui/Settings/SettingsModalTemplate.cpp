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
#include "ui/Modals/CanvasModal.h"
#include "ui/Modals/ModalTweenAnimation.h"
#include "ui/Modals/ModalsInfo.h"
#include "ui/Settings/SettingsModal.h"
#include "ui/Settings/SettingsTexts.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/UiElements.h"

#include <algorithm>

namespace Game::UI {

namespace {

using Elements = UiElements;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;

constexpr const char* PanelSprite = "ui/settings/panel";
constexpr const char* CloseSprite = "ui/spawn/button_close";
constexpr const char* SwitchOffSprite = "ui/settings/switch_off";
constexpr const char* SwitchOnSprite = "ui/settings/switch_on";
constexpr const char* LinkSprite = "ui/spawn/button_plain";

constexpr float Margin = 80.0f;
constexpr float RowHeight = 130.0f;
constexpr float TitleY = -95.0f;
constexpr float FirstRowY = -265.0f;
constexpr float RowStep = 160.0f;
constexpr Vector2 SwitchSize{220.0f, 110.0f};
constexpr Vector2 LinkSize{320.0f, 110.0f};

/// A rectangle hanging from the top edge of `parent`, centred on `x` from the middle.
GameObject& TopRect(const std::string& name, GameObject& parent, float x, float y, Vector2 size) {
    return Elements::Rect(name, parent.transform(), {0.5f, 1.0f}, {0.5f, 0.5f}, {x, y}, size);
}

/// One switch row: the label on the left, the switch on the right.
Engine::UI::Toggle& BuildSwitchRow(GameObject& panel, const char* name, const char* label, float y,
                                   const SettingsModalTemplate::Looks& looks) {
    const float width = looks.panelSize.x - 2.0f * Margin;
    GameObject& row = TopRect(std::string(name) + "Row", panel, 0.0f, y, {width, RowHeight});
    GameObject& text = Elements::Rect("Label", row.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                      {width - SwitchSize.x - 20.0f, RowHeight});
    Elements::Label(text, label, looks.rowFontSize, Elements::Wrap::None, looks.rowText,
                    TextAnchor::MiddleLeft);

    GameObject& object =
        Elements::Rect(name, row.transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, SwitchSize);
    Engine::UI::Image& off = Elements::Image(object, SwitchOffSprite, Elements::Pointer::Takes);
    GameObject& on = Elements::Stretched("On", object.transform());
    Engine::UI::Image& onImage = Elements::Image(on, SwitchOnSprite, Elements::Pointer::Passes);
    auto& toggle = object.AddComponent<Engine::UI::Toggle>();
    toggle.SetTargetGraphic(&off);
    toggle.SetGraphic(&onImage);
    ButtonSound::AddTo(object);
    return toggle;
}

/// A button that opens one community link.
void BuildLinkButton(GameObject& panel, const char* name, const char* label, float x, float y,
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
    Elements::Label(text, label, looks.rowFontSize * 0.75f, Elements::Wrap::None, looks.rowText);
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
    modal.tapableBackground = dimButton;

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

    GameObject& title = TopRect("Title", panel, 0.0f, TitleY, {panelSize.x - 2.0f * Margin - 120.0f, 120.0f});
    Elements::Label(title, SettingsTexts::Title, looks.titleFontSize, Elements::Wrap::None, looks.rowText);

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
        BuildSwitchRow(panel, SettingsModalTemplate::MusicToggleName, SettingsTexts::Music, FirstRowY, looks);
    settings.soundToggle = BuildSwitchRow(panel, SettingsModalTemplate::SoundToggleName, SettingsTexts::Sound,
                                          FirstRowY - RowStep, looks);

    if (hasLinks) {
        const float y = FirstRowY - 2.0f * RowStep;
        const bool both = !looks.discordURL.empty() && !looks.telegramURL.empty();
        const float offset = both ? LinkSize.x * 0.5f + 20.0f : 0.0f;
        if (!looks.discordURL.empty()) {
            BuildLinkButton(panel, "DiscordButton", SettingsTexts::Discord, -offset, y, settings,
                            &SettingsModal::DiscordClick, looks);
        }
        if (!looks.telegramURL.empty()) {
            BuildLinkButton(panel, "TelegramButton", SettingsTexts::Telegram, both ? offset : 0.0f, y,
                            settings, &SettingsModal::TelegramClick, looks);
        }
    }

    const float width = panelSize.x - 2.0f * Margin;
    GameObject& versionRow = Elements::Rect("VersionRow", panel.transform(), {0.5f, 0.0f}, {0.5f, 0.5f},
                                            {0.0f, 75.0f}, {width, 70.0f});
    GameObject& caption = Elements::Stretched("Caption", versionRow.transform());
    Elements::Label(caption, SettingsTexts::Version, looks.versionFontSize, Elements::Wrap::None,
                    looks.versionText, TextAnchor::MiddleLeft);
    GameObject& value = Elements::Stretched("Version", versionRow.transform());
    settings.version = Elements::Label(value, "", looks.versionFontSize, Elements::Wrap::None,
                                       looks.versionText, TextAnchor::MiddleRight);
}

} // namespace

void SettingsModalTemplate::Register(const Looks& looks) {
    Engine::Templates::Register(Name, [looks](GameObject& root) { BuildSettingsModal(root, looks); });
}

void SettingsModalTemplate::AddTo(ModalsInfo& modals, const Looks& looks) {
    Register(looks);
    // A template registered again is a new object: drop the one of an earlier call, or the window's
    // content class would sit on two templates and name neither.
    std::erase_if(modals.modalPrefabs, [](const auto& prefab) { return prefab && prefab->name == Name; });
    modals.modalPrefabs.push_back(Engine::Templates::Find(Name));
    modals.Enable();
}

} // namespace Game::UI
