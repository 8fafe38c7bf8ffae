/*
 * Builds the balance and snapshot screen in code and wires its widgets into the public fields of a
 * Balancer component. Build holds an awake batch for its whole run, registers the template of a
 * list entry, then creates the background, buttons, list and log under one root object.
 * BuildDialog runs last and adds the naming dialog to that same root, hidden. The balancer gets
 * the template by name and the widgets as references, so a widget that is added here but not
 * stored in a field stays out of its reach.
 */
#include "balancer/BalancerScreenBuilder.h"

#include "balancer/Balancer.h"
#include "balancer/BalancerSnapshot.h"
#include "balancer/BalancerTexts.h"
#include "balancer/SnapshotNameInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/UiElements.h"

namespace Game::Balancer {
namespace {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;
using Texts = BalancerTexts;

using namespace Game::UI::Pivots;

const Color Panel{0.13f, 0.16f, 0.22f, 1.0f};
const Color ButtonColor{0.26f, 0.36f, 0.55f, 1.0f};
const Color PlayColor{0.25f, 0.6f, 0.3f, 1.0f};
// Sets the restore button apart from the green play button, whose place on the screen it takes.
const Color RestoreColor{0.75f, 0.45f, 0.15f, 1.0f};

// Registers the recipe for one list entry under the name that Build also gives to the balancer.
// The recipe fills in every reference of the BalancerSnapshot but no id or title text; those come
// with Init.
void RegisterSnapshotTemplate() {
    Engine::Templates::Register(BalancerScreenBuilder::SnapshotTemplate, [](GameObject& root) {
        Elements::LayoutItem(root, {940.0f, 100.0f});
        auto& entry = root.AddComponent<BalancerSnapshot>();
        // The component has to be added before this line, because the background starts in its
        // normal colour, the same one Select gives to an entry that is not chosen.
        entry.bg = &Elements::Image(root, "", Pointer::Takes, entry.normal);
        entry.button = &root.AddComponent<Engine::UI::Button>();
        GameObject& title = Elements::Stretched("Title", root.transform());
        Elements::RectOf(title).SetOffsetMin({30.0f, 0.0f});
        // Keeps a long title clear of the trash button: that button is 100 wide and 10 from the
        // right edge, so it covers the last 110 units, and 130 leaves a gap of 20.
        Elements::RectOf(title).SetOffsetMax({-130.0f, 0.0f});
        entry.title = &Elements::Label(title, "", 40.0f, Wrap::None, Color::White(), TextAnchor::MiddleLeft);
        GameObject& trash =
            Elements::Rect("Trash", root.transform(), Right, Right, {-10.0f, 0.0f}, {100.0f, 80.0f});
        entry.trashButton = &Elements::TextButton(trash, Texts::Trash, 44.0f, {0.7f, 0.2f, 0.2f, 1.0f});
        entry.trash = trash;
    });
}

// Builds the naming dialog under the transform it is given, which is the balancer's root object
// and not the canvas itself, so the dialog goes away with the screen. The dark layer over the full
// area takes the pointer, to keep presses from the buttons behind it.
void BuildDialog(Engine::Transform& canvas, Balancer& balancer) {
    GameObject& root = Elements::Stretched("SnapshotDialog", canvas);
    Elements::Image(root, "", Pointer::Takes, {0.0f, 0.0f, 0.0f, 0.7f});
    GameObject& window = Elements::Rect("Window", root.transform(), Centre, Centre, {0, 0}, {960.0f, 560.0f});
    Elements::Image(window, "", Pointer::Takes, Panel);
    GameObject& title =
        Elements::Rect("Title", window.transform(), Top, Top, {0.0f, -30.0f}, {900.0f, 80.0f});
    Elements::Label(title, Texts::DialogTitle, 48.0f, Wrap::Words);
    GameObject& field =
        Elements::Rect("Input", window.transform(), Top, Top, {0.0f, -140.0f}, {880.0f, 110.0f});
    // The field lets the pointer through because typing needs no press: SnapshotNameInput reads
    // the keyboard directly.
    Elements::Image(field, "", Pointer::Passes, {0.05f, 0.06f, 0.09f, 1.0f});
    GameObject& text = Elements::Stretched("Text", field.transform(), 16.0f);
    auto& input = field.AddComponent<SnapshotNameInput>();
    input.label = &Elements::Label(text, "", 44.0f, Wrap::None, Color::White(), TextAnchor::MiddleLeft);
    GameObject& hint = Elements::Rect("Hint", window.transform(), Top, Top, {0.0f, -270.0f}, {880.0f, 70.0f});
    Elements::Label(hint, Texts::DialogHint, 30.0f, Wrap::Words, {0.7f, 0.7f, 0.75f, 1.0f});
    // Save and Cancel are 340 wide and centred 200 to either side of the middle, so they span -370
    // to -30 and 30 to 370, with 60 between them.
    GameObject& save = Elements::Rect("SaveButton", window.transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                      {-200.0f, 40.0f}, {340.0f, 120.0f});
    balancer.snapshotDialogSaveButton = &Elements::TextButton(save, Texts::Save, 44.0f, PlayColor);
    GameObject& cancel = Elements::Rect("CancelButton", window.transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                        {200.0f, 40.0f}, {340.0f, 120.0f});
    balancer.snapshotDialogCancelButton = &Elements::TextButton(cancel, Texts::Cancel, 44.0f, ButtonColor);
    balancer.snapshotDialog = root;
    balancer.snapshotDialogInput = input;
    // The name input sits inside the dialog, so hiding the dialog also stops it from reading keys.
    root.SetActive(false);
}

} // namespace

// Returns the component on the new root object, which belongs to the canvas hierarchy; the caller
// only borrows it.
Balancer& BalancerScreenBuilder::Build(Engine::UI::Canvas& canvas) {
    // Nothing wakes before every designer value is set, also outside a scene build.
    const Engine::Runtime::AwakeBatch batch(Engine::Runtime::Require());
    RegisterSnapshotTemplate();
    Engine::Transform& parent = canvas.transform();
    GameObject& root = Elements::Stretched("Balancer", parent);
    Elements::Image(root, "", Pointer::Passes, {0.08f, 0.1f, 0.14f, 1.0f});
    auto& balancer = root.AddComponent<Balancer>();
    balancer.snapshotPrefab = SnapshotTemplate;

    GameObject& title = Elements::Rect("Title", root.transform(), Top, Top, {0.0f, -40.0f}, {1000.0f, 90.0f});
    Elements::Label(title, Texts::Title, 56.0f, Wrap::Words, {1.0f, 0.88f, 0.55f, 1.0f});

    GameObject& play =
        Elements::Rect("PlayButton", root.transform(), Top, Top, {0.0f, -170.0f}, {940.0f, 160.0f});
    balancer.playButton = &Elements::TextButton(play, Texts::Play, 60.0f, PlayColor);
    balancer.playButtonLabel = Elements::TextButtonLabel(play);
    // Shares the exact rectangle of the play button, so the two are meant to be shown one at a
    // time; moving or resizing one means changing the other as well.
    GameObject& restore =
        Elements::Rect("SelectButton", root.transform(), Top, Top, {0.0f, -170.0f}, {940.0f, 160.0f});
    balancer.selectButton = &Elements::TextButton(restore, Texts::Restore, 60.0f, RestoreColor);

    // The two buttons of this row are 460 wide and centred at -240 and 240. They span -470 to -10
    // and 10 to 470, so their outer edges line up with the 940 wide play button.
    GameObject& reload =
        Elements::Rect("ReloadButton", root.transform(), Top, Top, {-240.0f, -360.0f}, {460.0f, 120.0f});
    balancer.reloadButton = &Elements::TextButton(reload, Texts::ReloadBalance, 44.0f, ButtonColor);
    GameObject& snapshot =
        Elements::Rect("MakeSnapshotButton", root.transform(), Top, Top, {240.0f, -360.0f}, {460.0f, 120.0f});
    balancer.makeSnapshotButton = &Elements::TextButton(snapshot, Texts::MakeSnapshot, 44.0f, ButtonColor);

    // As wide as a template entry, 940.
    GameObject& list =
        Elements::Rect("Snapshots", root.transform(), Top, Top, {0.0f, -520.0f}, {940.0f, 700.0f});
    Elements::Line(list, true, 14.0f);
    balancer.snapshotsParent = &list.transform();

    // Anchored to the bottom edge, unlike the widgets above. On the 1920 high reference its top
    // lies 660 from the bottom, while the list ends 1220 from the top, which is 700 from the
    // bottom, so 40 stay free.
    GameObject& logs = Elements::Rect("Logs", root.transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f},
                                      {1000.0f, 620.0f});
    Elements::Image(logs, "", Pointer::Passes, {0.0f, 0.0f, 0.0f, 0.35f});
    GameObject& logText = Elements::Stretched("Text", logs.transform(), 16.0f);
    balancer.logs =
        &Elements::Label(logText, "", 26.0f, Wrap::Words, {0.8f, 0.85f, 0.9f, 1.0f}, TextAnchor::UpperLeft);
    BuildDialog(root.transform(), balancer);
    return balancer;
}

} // namespace Game::Balancer
