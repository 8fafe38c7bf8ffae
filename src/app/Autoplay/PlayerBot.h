#pragma once

#include "app/Autoplay/ArmySpending.h"
#include "app/Autoplay/AutoplayReport.h"
#include "app/Autoplay/PointerGestures.h"
#include "balance/TileShape.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Runtime;
class Scene;
namespace DI {
class Container;
}
namespace UI {
class Button;
}
} // namespace Engine

namespace Game::Location::Tiles {
class CellsTileCard;
}

namespace Game::App {

/// What the bot is asked to do and how it reports.
struct PlayerBotOptions {
    int locations = 1;           ///< Location runs to play to their end.
    bool buyUpgrades = true;     ///< Buys every affordable global upgrade in the menu before playing on.
    double stallSeconds = 180.0; ///< Game time without any change after which the run has stalled.
    /// Frames the screen must stay unchanged before the bot acts, and frames it gives a move to answer.
    int stillFrames = 12;
    int answerFrames = 20;
    std::function<void(const std::string&)> print; ///< One line per fought wave.
    /// Called at the moments worth a picture: "battle", "tile-choice", "end-popup", "menu", "upgrades", and
    /// the tutorial's "tutorial-spawn", "tutorial-merge", "tutorial-upgrade" and "tutorial-limits".
    std::function<void(const std::string&)> moment;
};

/// A player made of code: it looks at the screen (buttons, cards, the board's cells and units through the
/// camera) and plays only through pointer presses, drags and releases fed to the input entry the window
/// uses. While the location waits for a battle it first does what a tutorial pointer or bubble asks (taps
/// the control under the pointer, merges, raises a unit limit), then produces units on the spawn panel,
/// merges equal units by dragging one onto the other, drags units from the shop onto free cells (or onto an
/// equal unit of a full board), spends its coins on the army (`ArmySpending`) and presses start; during a
/// battle it waits; at the tile choice it taps a card and drags the tile onto locked cells next to open ones;
/// it taps the end popup's button; in the menu it buys the global upgrades the stars pay for, cheapest first
/// (on the upgrades tab), then goes back to the fight tab and taps play.
///
/// It acts only once the screen has been still for a moment (no glide, no count running), then waits for
/// the answer; a move that changed nothing is not tried again on the same screen. The run is done once
/// `locations` runs are played and the next location has been entered from the menu; it has stalled when
/// nothing changed for `stallSeconds` of game time.
class PlayerBot {
public:
    /// DeadEnd: stalled at the tile choice with a tile that fits nowhere on the board, which no move can
    /// get past.
    enum class Outcome { Playing, Done, Stalled, DeadEnd };

    /// Game seconds into a battle at which its picture is taken.
    static constexpr double BattleMomentSeconds = 4.0;

    PlayerBot(Engine::Runtime& runtime, PlayerBotOptions options);
    ~PlayerBot();
    PlayerBot(const PlayerBot&) = delete;
    PlayerBot& operator=(const PlayerBot&) = delete;

    Outcome outcome() const { return outcome_; }
    /// Why the run stalled or reached a dead end; empty otherwise.
    const std::string& stallReason() const { return stallReason_; }
    const AutoplayReport& report() const { return report_; }

private:
    using ActionKey = std::pair<std::string, std::string>; ///< (move, screen it was tried on)

    void OnFrame();
    void OnSceneLoaded(Engine::Scene& scene);
    void AttachToLocation();
    /// Everything the bot looks at, as text: equal texts mean an unchanged screen.
    std::string Screen() const;
    void CheckProgress(const std::string& screen);
    /// The fighters still alive, with kind, level, place, state and hit points (for a stall report).
    std::string FightersText() const;
    void TakeMoments();

    void Decide(const std::string& screen);
    bool PlayMenu(const std::string& screen);
    /// Buys the cheapest affordable upgrade, opening the upgrades tab first; false when none is left.
    bool BuyUpgrade(const std::string& screen);
    /// Taps the tab button named `tab` unless its tab is shown already; false when it is.
    bool ShowTab(const std::string& tab, const std::string& screen);
    bool PlayLocation(const std::string& screen);
    bool TapCard(const std::string& screen);
    /// The tile a card draws, read back from its drawn cells.
    static std::optional<Balance::TileShape> CardTile(const Location::Tiles::CellsTileCard& card);
    /// Does what a tutorial pointer or bubble asks, through the pointer like a new player.
    bool FollowTutorial(const std::string& screen);
    bool TapEndPopup(const std::string& screen);
    /// Closes a notice window (the progress cannot be saved) that lies over the scene.
    bool TapNotice(const std::string& screen);
    /// Taps the first of `buttons` that can be pressed (taking the picture `moment` the first time).
    bool TapFirstPressable(const std::vector<Engine::UI::Button*>& buttons, const char* move,
                           const char* moment, const std::string& screen);
    bool ProduceUnit(const std::string& screen);
    bool MergeUnits(const std::string& screen);
    bool StartWave(const std::string& screen);
    /// The army's purchases (unit limits, party limit, reroll) through `spending`.
    bool SpendOnArmy(const std::string& screen, bool popupOnly);
    /// Drags a shop unit onto an equal unit of a full board.
    bool MergeFromShop(const std::string& screen);
    bool PlaceTile(const std::string& screen);

    /// Starts a move unless it already failed on this screen.
    bool TryTap(const std::string& move, const std::string& screen, Engine::UI::Button* button);
    bool TryDrag(const std::string& move, const std::string& screen, Engine::Vector2 from,
                 Engine::Vector2 to);
    void Begin(const std::string& move, const std::string& screen);
    /// The screen point over which the pointer hits the board at `world` (the board's collider is above
    /// the ground, so the point is corrected by one probe ray).
    std::optional<Engine::Vector2> BoardPoint(Engine::Vector3 world) const;
    Engine::DI::Container* LocationScope() const;
    bool InScene(const char* name) const;

    Engine::Runtime& runtime;
    PlayerBotOptions options;
    AutoplayReport report_;
    PointerGestures gestures;
    ArmySpending spending;
    Engine::FrameHookToken frameHook;
    Engine::ListenerToken sceneLoadedToken;
    Engine::ListenerToken unloadingToken;

    Outcome outcome_ = Outcome::Playing;
    std::string stallReason_;

    std::string lastScreen;
    int stillFrames = 0;
    int answerFrames = 0;
    std::optional<ActionKey> pendingMove;
    std::set<ActionKey> failedMoves;
    bool blockedTile = false; ///< The tile to place fits nowhere on the board.

    std::string progressScreen;
    double lastProgressTime = 0.0;

    bool attachPending = false;
    bool replayStarted = false; ///< The next location was entered after the last run counted.
    std::optional<double> battleStartedAt;
    std::set<std::string> momentsTaken;
};

} // namespace Game::App
