/*
 * Plays the game without a person, by sending taps and drags through the input system. On each
 * LateTick, OnFrame feeds the gesture under way; with none under way, it sums up the game as one
 * string, waits until that string has stood still, and lets Decide try one move. The move and the
 * string it began from are kept together: if the string is the same after the answer time, the
 * pair is remembered and not tried again until a scene loads. The same string drives the stall
 * clock, which ends the run when nothing changes for too long. The helpers return true as soon as
 * they have begun a gesture, so the chains of || begin at most one per decision.
 */
#include "app/Autoplay/PlayerBot.h"

#include "app/Autoplay/BoardMoves.h"
#include "app/Autoplay/TutorialGuide.h"
#include "app/Autoplay/WavePower.h"
#include "app/ScopeContext/LocationScopeContext.h"
#include "balance/BalanceContainer.h"
#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/EntityBaseStateMachine.h"
#include "battle/EntityHitPoints.h"
#include "economy/EconomySlot.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/RootScope.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "location/battlescreen/BattleEndPopup.h"
#include "location/battlescreen/StartBattleButton.h"
#include "location/spawn/PowerMergePanel.h"
#include "location/spawn/SpawnUnitButton.h"
#include "location/tiles/CellsTileCard.h"
#include "location/tiles/CellsTileCell.h"
#include "location/waves/BattleController.h"
#include "menu/MenuTabButton.h"
#include "menu/MenuUi.h"
#include "menu/MenuUpgradeView.h"
#include "merge/IMergeCellsController.h"
#include "merge/IMergeShopController.h"
#include "merge/IMergeShopTileStorageController.h"
#include "merge/MergeCell.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/NoticeWindow.h"
#include "ui/Widgets/UiCounter.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace Game::App {

using Merge::MergeCell;
using Progress::LocationState;

namespace {

constexpr const char* LocationSceneName = "Location_1";
constexpr const char* MenuSceneName = "Menu";

// Looked up anew on each call and null while there is no root scope or no storage in it, so every
// caller tests the result.
Persistence::Storage* FindStorage(const Engine::Runtime& runtime) {
    Engine::DI::Container* root = Engine::DI::RootScope::Find(runtime);
    return root == nullptr ? nullptr : root->TryResolve<Persistence::Storage>();
}

// Takes null, so callers can pass a button reference that may not be set.
bool IsPressable(const Engine::UI::Button* button) {
    return button != nullptr && button->gameObject().activeInHierarchy() && button->interactable();
}

// An open cell holding a unit of type 2 and level 3 gives "o2.3", an empty locked cell gives "x".
// Cells are joined without separators, as each one starts with its own letter.
std::string CellText(const MergeCell& cell) {
    std::string text = cell.IsUnlocked() ? "o" : "x";
    if (const auto* unit = cell.CellObject()) {
        text += fmt::format("{0}.{1}", static_cast<int>(unit->Type()), unit->Level());
    }
    return text;
}

// The coordinates become part of a move's name, which keeps drags between different cells apart in
// failedMoves.
std::string CellName(const MergeCell& cell) {
    return fmt::format("{0},{1}", cell.X(), cell.Z());
}

} // namespace

// The hook and both listeners capture `this`, so the bot must stay at one address until its
// destructor takes them off again.
PlayerBot::PlayerBot(Engine::Runtime& runtime, PlayerBotOptions botOptions)
    : runtime(runtime), options(std::move(botOptions)), report_(options.print), spending(runtime) {
    frameHook = runtime.AddFrameHook(Engine::FramePhase::LateTick, [this] { OnFrame(); });
    sceneLoadedToken = runtime.sceneManager().OnSceneLoadedEvent.AddListener(
        [this](Engine::Scene& scene) { OnSceneLoaded(scene); });
    // The report listens to an event of the location's BattleController, so it lets go before the
    // scene that owns the controller is torn down.
    unloadingToken = runtime.sceneManager().OnSceneUnloadingEvent.AddListener(
        [this](Engine::Scene& /*scene*/) { report_.Detach(); });
    // The stall clock starts now; from zero, a bot made late in a session could count as stalled
    // at once.
    lastProgressTime = Engine::Time::timeAsDouble();
}

PlayerBot::~PlayerBot() {
    report_.Detach();
    runtime.sceneManager().OnSceneLoadedEvent.RemoveListener(sceneLoadedToken);
    runtime.sceneManager().OnSceneUnloadingEvent.RemoveListener(unloadingToken);
    runtime.RemoveFrameHook(frameHook);
}

// Drops everything that referred to the scene before: the gesture, the move awaiting its answer,
// the refused moves and the stillness count. The stall clock is left alone, because the new
// scene's string restarts it by being different.
void PlayerBot::OnSceneLoaded(Engine::Scene& scene) {
    gestures.Clear();
    // Clearing the gestures may cut a drag in half with the pointer still down, so it is released
    // where it stands; otherwise the new scene would start with a held pointer.
    if (Engine::EventSystem* input = Engine::EventSystem::current();
        input != nullptr && input->GetPointer()) {
        input->PointerUp(input->pointerPosition());
    }
    pendingMove.reset();
    failedMoves.clear();
    blockedTile = false;
    lastScreen.clear();
    stillFrames = 0;
    battleStartedAt.reset();
    // The report is attached on the next frame by OnFrame, not inside the load event. With
    // options.locations at 2, the load of this scene that finds two locations already played marks
    // the run as complete.
    if (scene.name() == LocationSceneName) {
        attachPending = true;
        if (report_.LocationsPlayed() >= options.locations) {
            replayStarted = true;
        }
    }
}

void PlayerBot::AttachToLocation() {
    // Cleared before the lookups, so attaching is tried once per load; when the scope, controller
    // or storage is absent, the location simply goes unreported.
    attachPending = false;
    Engine::DI::Container* scope = LocationScope();
    Persistence::Storage* storage = FindStorage(runtime);
    auto* battle = scope == nullptr ? nullptr : scope->TryResolve<Location::Waves::BattleController>();
    if (battle != nullptr && storage != nullptr) {
        report_.Attach(battle->OnWaveBattleEndEvent, battle->GetWavesCount(), *storage);
    }
}

// The order matters. Attaching and flushing come first so that the report is current even while a
// gesture runs; a gesture then takes the whole frame, so the screen is judged only between
// gestures.
void PlayerBot::OnFrame() {
    if (outcome_ != Outcome::Playing) {
        return;
    }
    if (attachPending) {
        AttachToLocation();
    }
    report_.Flush();
    if (!gestures.IsIdle()) {
        if (Engine::EventSystem* input = Engine::EventSystem::current()) {
            gestures.Feed(*input);
        } else {
            // Without an event system the gesture cannot go on. Its pending move stays and is
            // judged like any other, most likely as refused if the screen is the same.
            gestures.Clear();
        }
        return;
    }
    const std::string screen = Screen();
    CheckProgress(screen);
    if (outcome_ != Outcome::Playing) {
        return;
    }
    TakeMoments();
    // Comes after Flush, so what the report was holding has been passed on before the outcome
    // stops all further frames.
    if (replayStarted) {
        outcome_ = Outcome::Done;
        return;
    }
    // With options.answerFrames at 30, the first 29 idle frames after the gesture return here and
    // the 30th compares screens. The key is the move together with its screen, so a move refused
    // now may be tried again once anything on the screen differs.
    if (pendingMove) {
        if (++answerFrames < options.answerFrames) {
            return;
        }
        if (screen == pendingMove->second) {
            failedMoves.insert(*pendingMove);
        }
        pendingMove.reset();
    }
    // The frame that sees a change counts as zero. With options.stillFrames at 5, the fifth equal
    // frame after it reaches Decide. If Decide begins nothing, the count stays at its limit and
    // Decide runs again on each following frame until the screen changes or the stall clock runs
    // out.
    if (screen != lastScreen) {
        lastScreen = screen;
        stillFrames = 0;
        return;
    }
    if (++stillFrames < options.stillFrames) {
        return;
    }
    Decide(screen);
}

// Builds the string that stands for the state of the game. It serves three ends: telling when
// things are still, telling whether a move was answered, and telling whether the run has stalled.
// Whatever a move can change must show up here, or the move counts as refused; whatever changes
// without end keeps the bot waiting.
std::string PlayerBot::Screen() const {
    const Engine::SceneManager& scenes = runtime.sceneManager();
    std::string screen = scenes.activeScene().name();
    if (const auto* storage = FindStorage(runtime)) {
        if (const auto* progress = storage->Get<Progress::ProgressSlot>()) {
            screen += fmt::format("|p{0},{1},{2},{3}", progress->CurrentLocation,
                                  static_cast<int>(progress->LocationState->Value()),
                                  progress->CurrentWave->Value(), progress->WaveAttemptsCount->Value());
        }
        // Rounded to whole units: 12.4 and 12.3 coins read the same, 12.4 and 12.6 do not.
        if (const auto* economy = storage->Get<Economy::EconomySlot>()) {
            screen += fmt::format("|c{0},{1}", std::llround(economy->GetResource("coin")),
                                  std::llround(economy->GetResource("star")));
        }
    }
    // Kept to hundredths of a unit, so x = 1.234 gives 123. A moving camera holds the bot back,
    // which matters because drag points are worked out from where the camera stands; smaller
    // tremors are ignored.
    if (Engine::Camera* camera = Engine::Camera::main()) {
        const Engine::Vector3 at = camera->transform().position();
        screen += fmt::format("|cam{0},{1},{2}", std::lround(at.x * 100.0f), std::lround(at.y * 100.0f),
                              std::lround(at.z * 100.0f));
    }
    // Only the state is written, one mark per button found, so a button that appears or goes away
    // changes the string by its length.
    for (const auto* button : scenes.FindObjectsOfType<Engine::UI::Button>()) {
        screen += button->interactable() ? "|b1" : "|b0";
    }
    for (const auto* tab : scenes.FindObjectsOfType<Menu::MenuTabButton>()) {
        screen += tab->IsSelected() ? "|T1" : "|T0";
    }
    // A count that runs changes the screen every frame, so the bot waits until it ends.
    for (const auto* counter : scenes.FindObjectsOfType<UI::UiCounter>()) {
        screen += fmt::format("|n{0:.2f}", counter->Shown());
    }
    // In thousandths of the scroll range, so the bot waits for a sliding page to settle before it
    // aims at anything on it.
    for (const auto* scroll : scenes.FindObjectsOfType<Engine::UI::ScrollRect>()) {
        screen += fmt::format("|r{0}", std::lround(scroll->horizontalNormalizedPosition() * 1000.0f));
    }
    Engine::DI::Container* scope = LocationScope();
    // Outside the location scene there is no board, army or shop to read, so the string ends here.
    if (scope == nullptr) {
        return screen;
    }
    if (const auto* cells = scope->TryResolve<Merge::IMergeCellsController>()) {
        screen += "|g";
        for (const MergeCell* cell : cells->Cells()) {
            screen += CellText(*cell);
        }
    }
    for (const auto* spawn : scenes.FindObjectsOfType<Location::Spawn::SpawnUnitButton>()) {
        screen += fmt::format("|s{0}/{1}", spawn->CurrentCount(), spawn->CurrentMaxCount());
    }
    screen += fmt::format("|k{0}", scenes.FindObjectsOfType<Location::Tiles::CellsTileCard>().size());
    if (const auto* storageArea = scope->TryResolve<Merge::IMergeShopTileStorageController>()) {
        screen += storageArea->CellsTile().has_value() ? "|t1" : "|t0";
    }
    // The hit points are summed over all entities, so a single blow changes the string even when
    // nobody falls. A running battle thus keeps the stall clock from running out while damage is
    // being dealt.
    if (const auto* entities = scope->TryResolve<Battle::BattleEntityController>()) {
        double hitPoints = 0.0;
        int count = 0;
        for (const auto& item : entities->Entities()) {
            const Battle::BattleEntity* entity = item->Value().Get();
            if (entity == nullptr) {
                continue;
            }
            ++count;
            if (const auto* points = entity->HitPoints()) {
                hitPoints += points->CurrentHitPoints();
            }
        }
        screen += fmt::format("|e{0},{1}", count, std::llround(hitPoints));
    }
    return screen;
}

// Lists the fighters still alive for the stall message, starting with its own separator so that it
// can be appended as it is; empty when there is no battle scope or nobody is left. A fighter
// without a state machine shows state -1.
std::string PlayerBot::FightersText() const {
    Engine::DI::Container* scope = LocationScope();
    const auto* entities = scope == nullptr ? nullptr : scope->TryResolve<Battle::BattleEntityController>();
    if (entities == nullptr) {
        return {};
    }
    std::string text;
    for (const auto& item : entities->Entities()) {
        const Battle::BattleEntity* entity = item->Value().Get();
        const auto* points = entity == nullptr ? nullptr : entity->HitPoints();
        if (points == nullptr || points->IsDead()) {
            continue;
        }
        const Engine::Vector3 p = entity->transform().position();
        const auto* machine = entity->StateMachine();
        text += fmt::format("{0}{1}_{2} at ({3:.2f}, {4:.2f}, {5:.2f}) state {6} hp {7:.0f}",
                            text.empty() ? "" : ", ", Balance::ToString(entity->Type()), entity->Level(), p.x,
                            p.y, p.z, machine == nullptr ? -1 : static_cast<int>(machine->State()),
                            points->CurrentHitPoints());
    }
    return text.empty() ? std::string() : "; fighters left: " + text;
}

void PlayerBot::CheckProgress(const std::string& screen) {
    const double now = Engine::Time::timeAsDouble();
    if (screen != progressScreen) {
        progressScreen = screen;
        lastProgressTime = now;
        return;
    }
    if (now - lastProgressTime < options.stallSeconds) {
        return;
    }
    // blockedTile holds what the last PlaceTile found. It tells a location with no place left for
    // its tile from a bot that has merely run out of moves.
    outcome_ = blockedTile ? Outcome::DeadEnd : Outcome::Stalled;
    std::string where = fmt::format("scene '{0}'", runtime.sceneManager().activeScene().name());
    if (const auto* storage = FindStorage(runtime)) {
        if (const auto* progress = storage->Get<Progress::ProgressSlot>()) {
            where += fmt::format(", location {0}, wave {1}, phase {2}", progress->CurrentLocation,
                                 progress->CurrentWave->Value() + 1,
                                 Progress::ToString(progress->LocationState->Value()));
        }
    }
    where += FightersText();
    stallReason_ =
        fmt::format("nothing changed for {0:.0f} s of game time ({1}); {2}", options.stallSeconds, where,
                    blockedTile ? "the tile waiting below the board fits on no locked cells, so "
                                  "the location cannot go on"
                                : "the bot found no move that the game answered");
}

// Reports the battle moment once the battle has lasted BattleMomentSeconds, measured from the
// first gesture-free frame that saw it in progress. Leaving the battle clears the start time, so a
// short battle does not lend its seconds to the next one.
void PlayerBot::TakeMoments() {
    if (!options.moment) {
        return;
    }
    const auto* storage = FindStorage(runtime);
    const auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    const bool inBattle = InScene(LocationSceneName) && progress != nullptr &&
                          progress->LocationState->Value() == LocationState::BattleInProgress;
    if (!inBattle) {
        battleStartedAt.reset();
        return;
    }
    const double now = Engine::Time::timeAsDouble();
    if (!battleStartedAt) {
        battleStartedAt = now;
    }
    // The time is tested first on purpose: insert marks the name as taken, and it must not do so
    // before the moment is due. The set is not cleared on a scene load, so each name is reported
    // once in the bot's life.
    if (now - *battleStartedAt >= BattleMomentSeconds && momentsTaken.insert("battle").second) {
        options.moment("battle");
    }
}

void PlayerBot::Decide(const std::string& screen) {
    // A notice lies over every scene and keeps taps off it: the player reads it and closes it first.
    if (TapNotice(screen)) {
        return;
    }
    // The results are not needed here: a move that began has already set pendingMove, and OnFrame
    // goes by that.
    if (InScene(MenuSceneName)) {
        PlayMenu(screen);
    } else if (InScene(LocationSceneName)) {
        PlayLocation(screen);
    }
}

// Works through the menu one gesture per decision: buy what can be bought, go back to the fight
// tab, then press play. ShowTab returns false once its tab is selected, and that is what lets the
// next step have its turn.
bool PlayerBot::PlayMenu(const std::string& screen) {
    for (auto* menu : runtime.sceneManager().FindObjectsOfType<Menu::MenuUi>()) {
        if (options.moment && momentsTaken.insert("menu").second) {
            options.moment("menu");
        }
        if (options.buyUpgrades && BuyUpgrade(screen)) {
            return true;
        }
        if (ShowTab("FightTab", screen)) {
            return true;
        }
        if (TryTap("play", screen, menu->playButton.Get())) {
            return true;
        }
    }
    return false;
}

bool PlayerBot::BuyUpgrade(const std::string& screen) {
    // Only the rows whose stars are there; the cheapest first.
    std::vector<Menu::MenuUpgradeView*> affordable;
    // Rows are gathered before the tab is opened, so the bot goes to the upgrades only when there
    // is something it can pay for.
    for (auto* row : runtime.sceneManager().FindObjectsOfType<Menu::MenuUpgradeView>(true)) {
        if (row->ShowsBuyPanel() && row->CanBuy()) {
            affordable.push_back(row);
        }
    }
    if (affordable.empty()) {
        return false;
    }
    std::stable_sort(affordable.begin(), affordable.end(),
                     [](const auto* a, const auto* b) { return a->Price() < b->Price(); });
    // Buying takes at least two decisions: the first opens the tab and returns, and a later one
    // finds it selected, falls through and taps a row. Rows of equal price keep the order in which
    // they were found.
    if (ShowTab("UpgradesTab", screen)) {
        return true;
    }
    if (options.moment && momentsTaken.insert("upgrades").second) {
        options.moment("upgrades");
    }
    for (auto* row : affordable) {
        if (TryTap(fmt::format("buy {0}", row->UpgradeInfo().Id), screen, row->buyButton.Get())) {
            return true;
        }
    }
    return false;
}

// False means that no tap was begun: the tab is selected already, does not exist, cannot be
// pressed, or did not answer on this same screen before.
bool PlayerBot::ShowTab(const std::string& tab, const std::string& screen) {
    for (auto* button : runtime.sceneManager().FindObjectsOfType<Menu::MenuTabButton>()) {
        if (button->gameObject().name() != tab || button->IsSelected()) {
            continue;
        }
        return TryTap("tab " + tab, screen, button->button.Get());
    }
    return false;
}

bool PlayerBot::PlayLocation(const std::string& screen) {
    // These three come before the location state is looked at, because a popup or a card choice
    // has to be dealt with whatever the state says. The `true` limits spending to the popup that
    // may already be open.
    if (TapEndPopup(screen) || TapCard(screen) || SpendOnArmy(screen, true)) {
        return true;
    }
    const auto* storage = FindStorage(runtime);
    const auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    if (progress == nullptr) {
        return false;
    }
    // The order is the strategy: guidance first, then making and merging units, then spending, and
    // the wave only when none of these can begin. In states not named here, such as a battle in
    // progress, the bot just waits.
    switch (progress->LocationState->Value()) {
    case LocationState::WaitingBattle:
        return FollowTutorial(screen) || ProduceUnit(screen) || MergeUnits(screen) || MergeFromShop(screen) ||
               SpendOnArmy(screen, false) || StartWave(screen);
    case LocationState::WaitingChoosingCells:
        return PlaceTile(screen);
    default:
        return false;
    }
}

// Returns false when the guide asks for nothing or when its tap was already refused on this
// screen, so the caller goes on with the ordinary moves instead of getting stuck on the hint.
bool PlayerBot::FollowTutorial(const std::string& screen) {
    const auto* storage = FindStorage(runtime);
    const auto* wallet = storage == nullptr ? nullptr : storage->Get<Economy::EconomySlot>();
    const TutorialGuide guide = TutorialGuide::Read(runtime.sceneManager(), wallet);
    if (!guide.moment.empty() && options.moment && momentsTaken.insert(guide.moment).second) {
        options.moment(guide.moment);
    }
    switch (guide.ask) {
    case TutorialGuide::Ask::Tap:
        return TryTap("tutorial " + guide.moment, screen, guide.button);
    case TutorialGuide::Ask::Merge:
        // Two units to merge: an equal pair is merged, else one more unit is made.
        return MergeUnits(screen) || ProduceUnit(screen);
    default:
        return false;
    }
}

bool PlayerBot::TapNotice(const std::string& screen) {
    std::vector<Engine::UI::Button*> buttons;
    for (auto* notice : runtime.sceneManager().FindObjectsOfType<UI::NoticeWindow>()) {
        buttons.push_back(notice->okButton.Get());
    }
    return TapFirstPressable(buttons, "notice", "notice", screen);
}

bool PlayerBot::TapEndPopup(const std::string& screen) {
    std::vector<Engine::UI::Button*> buttons;
    for (auto* popup : runtime.sceneManager().FindObjectsOfType<Location::BattleScreen::BattleEndPopup>()) {
        buttons.push_back(popup->button.Get());
    }
    return TapFirstPressable(buttons, "end popup", "end-popup", screen);
}

// Goes no further than the first pressable button: if its tap was refused on this screen, the
// result is false and later buttons are not tried. The moment is reported before the tap, while
// the window is still up.
bool PlayerBot::TapFirstPressable(const std::vector<Engine::UI::Button*>& buttons, const char* move,
                                  const char* moment, const std::string& screen) {
    for (Engine::UI::Button* button : buttons) {
        if (!IsPressable(button)) {
            continue;
        }
        if (options.moment && momentsTaken.insert(moment).second) {
            options.moment(moment);
        }
        return TryTap(move, screen, button);
    }
    return false;
}

// Scores each pressable card by the best drop its tile would have on the present board, then taps
// the cards from the highest score down, passing over those refused on this screen.
bool PlayerBot::TapCard(const std::string& screen) {
    struct Choice {
        int index;
        Engine::UI::Button* button;
        int score; ///< how well the card's tile fits the board: -1 nowhere
    };
    Engine::DI::Container* scope = LocationScope();
    const auto* cells = scope == nullptr ? nullptr : scope->TryResolve<Merge::IMergeCellsController>();
    std::vector<Choice> choices;
    int index = 0;
    for (auto* card : runtime.sceneManager().FindObjectsOfType<Location::Tiles::CellsTileCard>()) {
        const auto* view = card->chooseButton.Get();
        Engine::UI::Button* button = view == nullptr ? nullptr : view->Button();
        if (IsPressable(button)) {
            // Zero stands for a card that cannot be judged, because its tile could not be read or
            // there is no board; it ranks below any tile that fits and above one that fits
            // nowhere.
            int score = 0;
            if (const auto tile = CardTile(*card); tile && cells != nullptr) {
                const auto drops = BoardMoves::FindTileDrops(*cells, *tile);
                // The first drop is the best, as FindTileDrops sorts them. Flexibility 3 with 4
                // open neighbours gives 100 + 30 + 4 = 134, and flexibility 4 with none gives 140,
                // so flexibility leads until the neighbours differ by ten. The 100 keeps fitting
                // tiles clear of the 0 and -1 cases.
                score =
                    drops.empty() ? -1 : 100 + 10 * drops.front().flexibility + drops.front().openNeighbours;
            }
            choices.push_back({index, button, score});
        }
        // Counts cards that cannot be pressed too, so a card's number in the move name is its
        // place among all the cards found.
        ++index;
    }
    if (choices.empty()) {
        return false;
    }
    if (options.moment && momentsTaken.insert("tile-choice").second) {
        options.moment("tile-choice");
    }
    // The tile that fits best; a tile that fits nowhere would leave the location waiting for ever.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.score > b.score; });
    for (const Choice& choice : choices) {
        if (TryTap(fmt::format("card {0}", choice.index), screen, choice.button)) {
            return true;
        }
    }
    return false;
}

// Reads the tile's shape back from the cells drawn on the card: each cell's local position divided
// by its own size and rounded gives its offset. With cells 40 wide, one at x = 80 has the offset
// 2. Empty when nothing is drawn, which TapCard scores as unknown.
std::optional<Balance::TileShape> PlayerBot::CardTile(const Location::Tiles::CellsTileCard& card) {
    const Engine::Transform* drawn = card.cellsTileContainer.Get();
    if (drawn == nullptr) {
        return std::nullopt;
    }
    std::vector<Balance::CellOffset> shape;
    for (const auto* cell :
         drawn->gameObject().GetComponentsInChildren<Location::Tiles::CellsTileCell>(true)) {
        const auto* rect = cell->gameObject().GetComponent<Engine::UI::RectTransform>();
        const Engine::Vector2 size = rect == nullptr ? Engine::Vector2{} : rect->size();
        // Keeps the division below from dividing by zero. One cell without a size voids the whole
        // card, since a shape with a cell left out would be scored as a different tile.
        if (size.x <= 0.0f || size.y <= 0.0f) {
            return std::nullopt;
        }
        const Engine::Vector3 at = cell->transform().localPosition();
        shape.push_back(
            {static_cast<int>(std::lround(at.x / size.x)), static_cast<int>(std::lround(at.y / size.y))});
    }
    if (shape.empty()) {
        return std::nullopt;
    }
    return Balance::TileShape("card", std::move(shape));
}

// Goes over the buttons twice: first the opened kinds whose count is still below their maximum (5
// of 5 is passed over), and only if none of those takes a tap, the kinds not yet opened.
bool PlayerBot::ProduceUnit(const std::string& screen) {
    for (auto* spawn : runtime.sceneManager().FindObjectsOfType<Location::Spawn::SpawnUnitButton>()) {
        if (spawn->isOpened() && spawn->CurrentCount() >= spawn->CurrentMaxCount()) {
            continue;
        }
        // Opened kinds first: opening a kind spends coins that producing does not.
        if (!spawn->isOpened()) {
            continue;
        }
        if (TryTap(fmt::format("spawn {0}", static_cast<int>(spawn->UnitType())), screen,
                   spawn->GetComponent<Engine::UI::Button>())) {
            return true;
        }
    }
    for (auto* spawn : runtime.sceneManager().FindObjectsOfType<Location::Spawn::SpawnUnitButton>()) {
        if (!spawn->isOpened() && TryTap(fmt::format("open {0}", static_cast<int>(spawn->UnitType())), screen,
                                         spawn->GetComponent<Engine::UI::Button>())) {
            return true;
        }
    }
    return false;
}

bool PlayerBot::MergeUnits(const std::string& screen) {
    Engine::DI::Container* scope = LocationScope();
    const auto* cells = scope == nullptr ? nullptr : scope->TryResolve<Merge::IMergeCellsController>();
    // Also covers a null `scope`, which leaves `cells` null; the shop lookup further down relies
    // on that.
    if (cells == nullptr) {
        return false;
    }
    // Pairs come lowest level first. A pair with an end that cannot be reached on the screen is
    // passed over, as is one whose drag was refused on this screen, so the next pair gets its
    // chance.
    for (const BoardMoves::UnitMerge& merge : BoardMoves::FindMerges(*cells)) {
        const auto from = BoardPoint(merge.from->CellWorldPosition());
        const auto to = BoardPoint(merge.to->CellWorldPosition());
        if (from && to &&
            TryDrag(fmt::format("merge {0}>{1}", CellName(*merge.from), CellName(*merge.to)), screen, *from,
                    *to)) {
            return true;
        }
    }
    // Units waiting in the shop go onto free cells of the board.
    const auto* shop = scope->TryResolve<Merge::IMergeShopController>();
    if (shop == nullptr) {
        return false;
    }
    for (MergeCell* shopCell : shop->ShopCells()) {
        if (shopCell == nullptr || shopCell->IsFree()) {
            continue;
        }
        for (MergeCell* target : cells->PlaceableFreeCells()) {
            // Shop places are skipped with `continue`, so they do not use up the single target
            // that each shop unit is allowed.
            if (target->IsShop()) {
                continue;
            }
            const auto from = BoardPoint(shopCell->CellWorldPosition());
            const auto to = BoardPoint(target->CellWorldPosition());
            if (from && to &&
                TryDrag(fmt::format("buy {0}>{1}", CellName(*shopCell), CellName(*target)), screen, *from,
                        *to)) {
                return true;
            }
            break; // one target per shop place: a refused purchase is refused everywhere
        }
    }
    return false;
}

bool PlayerBot::StartWave(const std::string& screen) {
    for (auto* start :
         runtime.sceneManager().FindObjectsOfType<Location::BattleScreen::StartBattleButton>()) {
        const auto* view = start->startBattleButton.Get();
        // TryTap only queues the gesture, so the powers read below are still those from before the
        // wave starts. The army's power is that of the last panel found, or 0 without one.
        if (view != nullptr && TryTap("start", screen, view->Button())) {
            // The powers as the player sees them at the tap: the army's label and the wave's enemies.
            double army = 0.0;
            for (const auto* power :
                 runtime.sceneManager().FindObjectsOfType<Location::Spawn::PowerMergePanel>()) {
                army = power->Power();
            }
            Engine::DI::Container* scope = LocationScope();
            const auto* balance = scope == nullptr ? nullptr : scope->TryResolve<Balance::BalanceContainer>();
            const auto* storage = FindStorage(runtime);
            const auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
            if (balance != nullptr && progress != nullptr) {
                report_.NoteForces(
                    army, EnemyPower(*balance, progress->CurrentLocation, progress->CurrentWave->Value()));
            }
            // Stands outside the check above, so the spending hears of the wave even when the
            // forces could not be noted.
            spending.OnWaveStarted();
            return true;
        }
    }
    return false;
}

bool PlayerBot::SpendOnArmy(const std::string& screen, bool popupOnly) {
    Engine::DI::Container* scope = LocationScope();
    if (scope == nullptr) {
        return false;
    }
    // Spending taps through TryTap, so its moves are recorded and judged like all others. The
    // lambda holds `screen` by reference and must not be kept beyond this call.
    const ArmySpending::Tap tap = [this, &screen](const std::string& move, Engine::UI::Button* button) {
        return TryTap(move, screen, button);
    };
    return spending.UseLimitsPopup(tap, *scope) || (!popupOnly && spending.Spend(tap, *scope));
}

// Drags a shop unit straight onto an open board unit of the same type and level, which needs no
// free cell. Unlike the purchase in MergeUnits, it goes on to the next equal unit when one target
// is refused.
bool PlayerBot::MergeFromShop(const std::string& screen) {
    Engine::DI::Container* scope = LocationScope();
    const auto* cells = scope == nullptr ? nullptr : scope->TryResolve<Merge::IMergeCellsController>();
    const auto* shop = scope == nullptr ? nullptr : scope->TryResolve<Merge::IMergeShopController>();
    if (cells == nullptr || shop == nullptr) {
        return false;
    }
    for (MergeCell* shopCell : shop->ShopCells()) {
        const auto* unit = shopCell == nullptr ? nullptr : shopCell->CellObject();
        if (unit == nullptr) {
            continue;
        }
        for (MergeCell* target : cells->Cells()) {
            const auto* other = target->CellObject();
            if (target->IsShop() || !target->IsUnlocked() || other == nullptr ||
                other->Type() != unit->Type() || other->Level() != unit->Level()) {
                continue;
            }
            const auto from = BoardPoint(shopCell->CellWorldPosition());
            const auto to = BoardPoint(target->CellWorldPosition());
            if (from && to &&
                TryDrag(fmt::format("shop merge {0}>{1}", CellName(*shopCell), CellName(*target)), screen,
                        *from, *to)) {
                return true;
            }
        }
    }
    return false;
}

// Drags the waiting tile from its storage area to the best drop that has not been refused on this
// screen. It needs the tile, the board, a camera and an active area; lacking one of them, it
// returns before touching blockedTile.
bool PlayerBot::PlaceTile(const std::string& screen) {
    Engine::DI::Container* scope = LocationScope();
    if (scope == nullptr) {
        return false;
    }
    auto* storageArea = scope->TryResolve<Merge::IMergeShopTileStorageController>();
    const auto* cells = scope->TryResolve<Merge::IMergeCellsController>();
    Engine::Camera* camera = Engine::Camera::main();
    if (storageArea == nullptr || cells == nullptr || camera == nullptr || !storageArea->CellsTile()) {
        return false;
    }
    const Engine::BoxCollider* area = storageArea->AreaCollider();
    if (area == nullptr || !area->gameObject().activeInHierarchy()) {
        return false;
    }
    // The collider's centre is in its own local space, so it goes through the transform to the
    // world and from there to the screen.
    const Engine::Vector3 pick = camera->WorldToScreenPoint(area->transform().TransformPoint(area->center));
    const std::vector<BoardMoves::TileDrop> drops =
        BoardMoves::FindTileDrops(*cells, *storageArea->CellsTile());
    // With no drop at all the bot begins nothing here, the screen stays as it is, and
    // CheckProgress later reads this flag to end the run as a dead end.
    blockedTile = drops.empty();
    int index = 0;
    for (const BoardMoves::TileDrop& drop : drops) {
        const auto to = BoardPoint(drop.worldPoint);
        // The index is in the name because two drops can share their first cell; the name alone
        // must tell them apart in failedMoves. Drops that are off the screen still use up a
        // number.
        if (to && TryDrag(fmt::format("tile {0}@{1}", index, CellName(*drop.cells.front())), screen,
                          {pick.x, pick.y}, *to)) {
            return true;
        }
        ++index;
    }
    return false;
}

// True means that the tap was queued, not that the game accepted it; OnFrame finds that out later
// by comparing screens. The tap goes to the middle of the button's rectangle on the screen.
bool PlayerBot::TryTap(const std::string& move, const std::string& screen, Engine::UI::Button* button) {
    if (!IsPressable(button) || failedMoves.contains({move, screen})) {
        return false;
    }
    const auto* rect = button->gameObject().GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    gestures.Tap(rect->ScreenRect().center());
    Begin(move, screen);
    return true;
}

// Does not check the points, so callers must pass places that are on the screen; board points get
// that check in BoardPoint.
bool PlayerBot::TryDrag(const std::string& move, const std::string& screen, Engine::Vector2 from,
                        Engine::Vector2 to) {
    if (failedMoves.contains({move, screen})) {
        return false;
    }
    gestures.Drag(from, to);
    Begin(move, screen);
    return true;
}

// Restarts both waits. There is never an older pending move to overwrite, because OnFrame resets
// it before it can reach Decide.
void PlayerBot::Begin(const std::string& move, const std::string& screen) {
    pendingMove = ActionKey{move, screen};
    answerFrames = 0;
    stillFrames = 0;
}

// Finds the screen point at which the pointer's ray meets the world at the wanted spot, not merely
// where that spot is drawn. Empty without a camera or input, when the spot is not in front of the
// camera, or when the point falls outside the view.
std::optional<Engine::Vector2> PlayerBot::BoardPoint(Engine::Vector3 world) const {
    Engine::Camera* camera = Engine::Camera::main();
    Engine::EventSystem* input = Engine::EventSystem::current();
    if (camera == nullptr || input == nullptr) {
        return std::nullopt;
    }
    Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0.0f) {
        return std::nullopt;
    }
    // The ray may strike something at another height and so land beside the goal. For a goal of
    // (2, 0, 3) and a hit at (2, 0.5, 2.6), the miss without its height is (0, 0, 0.4), so the aim
    // moves to (2, 0, 3.4). This is done once, and with no hit the plain projection stands.
    if (const auto hit = input->Raycast({screen.x, screen.y}); hit && hit->isValid()) {
        Engine::Vector3 miss = world - hit->worldPosition;
        miss.y = 0.0f;
        screen = camera->WorldToScreenPoint(world + miss);
    }
    // Tested after the correction, since that can push a point near the edge out of view.
    const Engine::Rect bounds{0.0f, 0.0f, camera->pixelWidth(), camera->pixelHeight()};
    if (!bounds.Contains({screen.x, screen.y})) {
        return std::nullopt;
    }
    return Engine::Vector2{screen.x, screen.y};
}

// Null unless the location scene is active and has its context. Callers ask again each time and do
// not keep the pointer, so none outlives its scene.
Engine::DI::Container* PlayerBot::LocationScope() const {
    if (!InScene(LocationSceneName)) {
        return nullptr;
    }
    auto* context = runtime.sceneManager().activeScene().FindObjectOfType<LocationScopeContext>();
    return context == nullptr ? nullptr : context->Scope();
}

bool PlayerBot::InScene(const char* name) const {
    return runtime.sceneManager().activeScene().name() == name;
}

} // namespace Game::App
