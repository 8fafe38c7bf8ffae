/*
 * Plays whole sessions of the game, draws them offscreen and judges what a player would see by
 * screen geometry, label text and object state, not by comparing pictures. A test either writes a
 * board into the saved records and enters the location again, or lets the bot play up to the
 * moment of interest. It then looks at the live scene. Checks that span many frames run in the
 * session's afterFrame callback, which gathers findings in locals of the test and is cleared
 * before they are judged. The screenshots taken on the way are there for a person to look at.
 */
#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "balance/BalanceContainer.h"
#include "balance/EntityType.h"
#include "balance/UnitIconsInfo.h"
#include "battle/BattleEntity.h"
#include "battle/EntityBaseStateMachine.h"
#include "economy/EconomySlot.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ContentPath.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/EndBattleInfoLabel.h"
#include "location/battlescreen/EntityInfoBar.h"
#include "location/battlescreen/HitPointsChangeIndicator.h"
#include "location/spawn/SpawnUnitButton.h"
#include "location/tiles/CellsTileCard.h"
#include "merge/MergeEntityState.h"
#include "merge/MergeSlot.h"
#include "merge/drag/MergeDragViewController.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace EndToEnd {
namespace {

using Game::App::PlayerBot;
using Game::Battle::BattleEntity;
using Game::Location::BattleScreen::EntityInfoBar;
using Game::Progress::LocationState;

/// One saved unit: kind, level, root cell (x = -1 for a shop place, z its index).
using SavedUnit = std::tuple<const char*, int, int, int>;

/// What a player sees of the location, drawn offscreen from whole-game runs on the 540 × 960 screen. The
/// pictures go to the folder TW_KEEP_SCREENSHOTS names, else to a temporary folder that is removed.
class PlayerViewTest : public ::testing::Test {
protected:
    // An empty TW_KEEP_SCREENSHOTS counts as unset. The default picture folder lies inside the
    // temporary data folder, so it goes away with it. If no renderer can be created, the fatal
    // assertion makes gtest skip the test body, which is why Shoot can use the pointer unchecked.
    void SetUp() override {
        const char* keep = std::getenv("TW_KEEP_SCREENSHOTS");
        keep_ = keep != nullptr && *keep != '\0';
        folder = keep_ ? std::filesystem::path(keep) : data.path() / "pictures";
        std::filesystem::create_directories(folder);
        Engine::SdlRendererOptions options;
        options.offscreen = true;
        std::string error;
        renderer = Engine::SdlRenderer::Create(options, error);
        ASSERT_NE(renderer, nullptr) << error;
    }

    // Draws the game as it stands now, so the caller picks the moment by running the session
    // first. A failed save is a non-fatal failure, and the checks after it still run.
    void Shoot(const std::string& name) {
        renderer->RenderFrame();
        EXPECT_TRUE(renderer->SaveScreenshot(folder / (name + ".png")));
    }

    /// Waits in the location until its start is over, then replaces the saved board with `units`.
    static void FillBoard(GameSession& game, const std::vector<SavedUnit>& units) {
        ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
        // A condition that is never true turns RunUntil into a plain wait that ends at its time
        // limit. The tests use this form wherever animations or screens have to advance by a known
        // amount.
        game.RunUntil([] { return false; }, 0.5);
        auto* board = game.Storage().Get<Game::Merge::MergeSlot>();
        ASSERT_NE(board, nullptr);
        // The old entries go first, so that the record holds the listed units and nothing from the
        // fresh game. Only the record is changed here; the tests then call EnterLocation, which
        // loads the scene from it.
        board->ResetData(true);
        for (const auto& [kind, level, x, z] : units) {
            board->Entities.Add(std::make_shared<Game::Merge::MergeEntityState>(kind, level, x, z));
        }
    }

    /// Moves the record to `location` at wave index `wave` in `state` and enters the location again.
    static void EnterLocation(GameSession& game, int location, int wave, LocationState state) {
        // The record has to be complete before LoadScene, because the location is meant to start
        // from these values.
        auto& progress = game.Progress();
        progress.SetLocation(location);
        progress.CurrentWave->SetValue(wave);
        progress.LocationState->SetValue(state);
        game.runtime.sceneManager().LoadScene("Location_1");
        // The session may already be in a location when this is called, so the game runs briefly
        // after the load before InLocation is asked; an earlier answer could still be about the
        // scene being left.
        game.RunUntil([] { return false; }, 0.1);
        ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
        game.RunUntil([] { return false; }, 1.0); // the screens settle
    }

    // False both for a name that is not in the scene and for an object that is inactive, itself or
    // through a parent. A check that something is hidden therefore means more after a check that
    // the same name was shown.
    static bool Shown(GameSession& game, const char* name) {
        Engine::GameObject* object = game.runtime.sceneManager().activeScene().FindByName(name);
        return object != nullptr && object->activeInHierarchy();
    }

    static Engine::Rect ScreenRect(const Engine::Component& element) {
        const auto* rect = element.GetComponent<Engine::UI::RectTransform>();
        return rect == nullptr ? Engine::Rect{} : rect->ScreenRect();
    }

    /// What a label draws: its text's width around the middle of its rectangle.
    static Engine::Rect DrawnRect(const Engine::UI::Text& text) {
        // The label's rectangle on the screen divided by its local width gives the scale for the
        // text's preferred width. With a local width of 100, a screen width of 50 and a preferred
        // width of 140, the text covers 140 * 50 / 100 = 70 pixels, more than its own rectangle. A
        // local width of zero would divide by zero, so the rectangle's width is used instead.
        const Engine::Rect rect = ScreenRect(text);
        const float local = text.rectTransform()->rect().width;
        const float width = local > 0.0f ? text.preferredWidth() * rect.width / local : rect.width;
        return {rect.center().x - width * 0.5f, rect.y, width, rect.height};
    }

    static bool InsideScreen(const Engine::Rect& rect) {
        // Half a pixel of tolerance on each side absorbs rounding in the projection: on a screen
        // 540 wide, a right edge at 540.4 passes and one at 540.6 does not.
        constexpr float slack = 0.5f;
        return rect.xMin() >= -slack && rect.yMin() >= -slack &&
               rect.xMax() <= static_cast<float>(Engine::Screen::width()) + slack &&
               rect.yMax() <= static_cast<float>(Engine::Screen::height()) + slack;
    }

    /// The screen rectangle a fighter's picture covers.
    static Engine::Rect PictureRect(const BattleEntity& entity, const Engine::Camera& camera) {
        // The picture is measured as a plane facing the camera, standing on the model's position:
        // one corner is half a width to the left at the base, the other half a width to the right
        // and a full height up. Both are projected to the screen. An entity without a Model child,
        // or whose model has no sprite, gives an empty rectangle.
        const Engine::Transform* model = entity.transform().Find("Model");
        const auto* picture =
            model == nullptr ? nullptr : model->gameObject().GetComponent<Engine::SpriteRenderer>();
        if (picture == nullptr) {
            return {};
        }
        const Engine::Vector3 base = model->position();
        const Engine::Vector3 right = camera.transform().right() * (picture->size.x * 0.5f);
        const Engine::Vector3 up = camera.transform().up() * picture->size.y * model->lossyScale().y;
        const Engine::Vector3 a = camera.WorldToScreenPoint(base - right);
        const Engine::Vector3 b = camera.WorldToScreenPoint(base + right + up);
        // The two projected points are opposite corners in no promised order, so the smaller and
        // larger coordinates are sorted out here.
        return Engine::Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                    {std::max(a.x, b.x), std::max(a.y, b.y)});
    }

    // Narrows the visible entities to the types that count as units, leaving out whatever else
    // shares the BattleEntity class. The pointers are borrowed from the scene, so callers use them
    // at once or, when the game runs on, hold a Ref.
    std::vector<BattleEntity*> Units(GameSession& game) {
        std::vector<BattleEntity*> units;
        for (BattleEntity* entity : game.Visible<BattleEntity>()) {
            if (Game::Balance::IsUnitType(entity->Type())) {
                units.push_back(entity);
            }
        }
        return units;
    }

    // Declared first and so destroyed last: the folder outlives the log capture and the renderer.
    // A session created in a test body is gone before any of these.
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    bool keep_ = false;
};

/// The fighters and labels seen during one battle.
struct BattleWatch {
    // These counts add up over frames, so ten fighters watched for 100 frames make 1000 fighters
    // checked. They prove that the watch really looked at something, since an empty list of faults
    // alone would also come from a battle nobody saw.
    int framesChecked = 0;
    int fightersChecked = 0;
    int numbersChecked = 0;
    // Faults are kept as text and judged once after the battle; an assertion inside the callback
    // would report the same fault again on each frame it lasts.
    std::vector<std::string> faults;
};

// A crowded battle of location 3 (its last wave, eight enemies, against a full board): once the camera has
// arrived, every fighter in the arena stands wholly on the screen, and so does every label over it.
TEST_F(PlayerViewTest, ACrowdedBattleKeepsEveryFighterAndItsLabelsOnTheScreen) {
    GameSession game(1);
    // The first six units stand on cells in two rows of three, and the last three fill shop places
    // 0 to 2.
    FillBoard(game, {{"Spider", 3, 1, 1},
                     {"Wizard", 2, 2, 1},
                     {"SkeletonArcher", 2, 3, 1},
                     {"Assassin", 2, 1, 2},
                     {"Spider", 2, 2, 2},
                     {"Wizard", 2, 3, 2},
                     {"Spider", 1, -1, 0},
                     {"Assassin", 1, -1, 1},
                     {"SkeletonArcher", 1, -1, 2}});
    EnterLocation(game, 3, 5, LocationState::WaitingBattle);
    // The controls must be seen here by name, so that their absence during the battle means they
    // are hidden and not that they are called something else.
    Shoot("board-l3");
    EXPECT_TRUE(Shown(game, "WarriorsLimitButton"));
    EXPECT_TRUE(Shown(game, "PartyBar"));
    // The bot is needed just to start the battle as a player would. It is stopped as soon as the
    // state changes, so that it takes no part in what is being watched.
    PlayerBot& bot = game.StartBot(1);
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Progress().LocationState->Value() == LocationState::BattleInProgress; }, 120.0))
        << bot.stallReason();
    game.StopBot();

    ASSERT_NE(Engine::Camera::main(), nullptr);
    const Engine::Camera& camera = *Engine::Camera::main();
    BattleWatch watch;
    double seconds = 0.0;
    const std::vector<double> shots = {2.0, 4.0, 7.0};
    std::size_t nextShot = 0;
    // The callback holds references to the locals above, so it must be cleared before they go out
    // of scope. Time is added up before the early return, which makes the shot times count from
    // the start of the battle and include the camera's glide.
    game.afterFrame = [&] {
        seconds += GameSession::FrameSeconds;
        if (seconds < 1.2 || game.Progress().LocationState->Value() != LocationState::BattleInProgress) {
            return; // the glide to the battle runs for a second
        }
        ++watch.framesChecked;
        for (const EntityInfoBar* bar : game.Visible<EntityInfoBar>()) {
            const BattleEntity* entity = bar->battleEntity.Get();
            const auto* machine = entity == nullptr ? nullptr : entity->StateMachine();
            const Engine::Vector3 at = entity == nullptr ? Engine::Vector3{} : entity->transform().position();
            // A bar is skipped when its entity is gone, has no state machine, is not in battle, or
            // stands more than 13 units from the origin along x or z. The zero position used for a
            // missing entity has no effect, because the null machine already excludes it.
            if (machine == nullptr || !machine->EntityInBattle() || std::abs(at.x) > 13.0f ||
                std::abs(at.z) > 13.0f) {
                continue;
            }
            ++watch.fightersChecked;
            const std::string who =
                Game::Balance::ToString(entity->Type()) + " at " + std::to_string(seconds) + " s";
            if (!InsideScreen(PictureRect(*entity, camera))) {
                watch.faults.push_back(who + ": the fighter is cut by the screen's edge");
            }
            // An inactive bar is not drawn, so where its rectangle lies does not matter.
            if (bar->hitPointsBarBg && bar->hitPointsBarBg->gameObject().activeInHierarchy() &&
                !InsideScreen(ScreenRect(*bar->hitPointsBarBg))) {
                watch.faults.push_back(who + ": its health bar leaves the screen");
            }
            // Each indicator carries its numbers as child objects, and only active children with a
            // text count. They are measured with DrawnRect because a long number can be wider than
            // the rectangle it is centred in.
            for (const auto& indicator : {bar->baseDamageIndicator, bar->critDamageIndicator,
                                          bar->healIndicator, bar->dodgeIndicator}) {
                for (Engine::Transform* child : indicator->transform().children()) {
                    const auto* text = child->gameObject().GetComponent<Engine::UI::Text>();
                    if (text == nullptr || !child->gameObject().activeInHierarchy()) {
                        continue;
                    }
                    ++watch.numbersChecked;
                    if (!InsideScreen(DrawnRect(*text))) {
                        watch.faults.push_back(who + ": its number " + text->text + " leaves the screen");
                    }
                }
            }
        }
        if (Shown(game, "WarriorsLimitButton") || Shown(game, "PartyBar")) {
            watch.faults.push_back("the board's controls show during the battle");
        }
        // At most one picture is taken per frame. The index is raised before it is used in the
        // name, so the shot due at 2.0 seconds is saved as battle-l3-1 and the one at 7.0 as
        // battle-l3-3.
        if (nextShot < shots.size() && seconds >= shots[nextShot]) {
            Shoot("battle-l3-" + std::to_string(++nextShot));
        }
    };
    // The run ends with the battle or after 60 seconds, whichever comes first; the counts below
    // decide whether enough of it was seen.
    game.RunUntil([&] { return game.Progress().LocationState->Value() != LocationState::BattleInProgress; },
                  60.0);
    game.afterFrame = nullptr;

    EXPECT_GT(watch.framesChecked, 100);
    EXPECT_GT(watch.fightersChecked, 1000);
    EXPECT_GT(watch.numbersChecked, 50) << "hits show their numbers";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(watch.faults.empty())
        << watch.faults.size() << " faults, the first: " << watch.faults.front();
}

// Two equal units dropped on each other burst into a unit of the next level that is bigger and wears the
// next level's colour from its very first frame.
TEST_F(PlayerViewTest, AMergeBurstsIntoABiggerUnitOfTheNextLevel) {
    GameSession game(1);
    PlayerBot& bot = game.StartBot(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    BattleEntity* merged = nullptr;
    // On each frame spent waiting for battle, the callback looks for the first unit of level 2 and
    // hands it to the RunUntil condition below, which stops the run there. That keeps the next
    // picture and checks at the very start of the burst.
    game.afterFrame = [&] {
        if (game.Progress().LocationState->Value() != LocationState::WaitingBattle) {
            return;
        }
        for (BattleEntity* unit : Units(game)) {
            if (unit->Level() == 2) {
                merged = unit;
                return;
            }
        }
        const auto drags = game.Visible<Game::Merge::MergeDragViewController>();
        if (!drags.empty() && drags.front()->DraggedUnit() != nullptr) {
            Shoot("merge-0"); // the held unit over its equal, kept until the drop
        }
    };
    ASSERT_TRUE(game.RunUntil([&] { return merged != nullptr; }, 300.0)) << bot.stallReason();
    game.afterFrame = nullptr;
    game.StopBot();
    // The game runs on after this point and could destroy the unit, which would leave the raw
    // pointer dangling. The Ref can be asked later whether the unit still exists.
    const Engine::Ref<BattleEntity> unit(*merged);

    Shoot("merge-1");
    Engine::GameObject* bursts = game.runtime.sceneManager().activeScene().FindByName("MergeBursts");
    ASSERT_NE(bursts, nullptr);
    EXPECT_EQ(bursts->transform().children().size(), 2u) << "a ring and a burst";
    const EntityInfoBar* bar = nullptr;
    for (const EntityInfoBar* candidate : game.Visible<EntityInfoBar>()) {
        bar = candidate->battleEntity.Get() == merged ? candidate : bar;
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->levelLabel->text, "2");
    // The colour list starts at index 0 for level 1, so level 2 takes index 1; at() throws if the
    // list is too short.
    EXPECT_EQ(bar->levelLabelBg->color, bar->levelColors.at(1));
    EXPECT_FALSE(bar->hitPointsBarBg->gameObject().activeInHierarchy()) << "no health bar on the board";

    // The waits add up: the second picture is taken 0.15 seconds after the first, and by 0.75
    // seconds the ring and the burst must have removed themselves from their parent.
    game.RunUntil([] { return false; }, 0.15);
    Shoot("merge-2");
    game.RunUntil([] { return false; }, 0.6);
    Shoot("merge-3");
    EXPECT_TRUE(bursts->transform().children().empty()) << "the burst is over";
    ASSERT_TRUE(unit);
    // Sizes are compared within one type, since different kinds of unit may differ in height
    // anyway. If the level 1 picture is 1.0 high, the merged one must be higher than 1.1. The
    // lambda relies on each unit having a Model child with a SpriteRenderer.
    for (const BattleEntity* other : Units(game)) {
        if (other->Type() == unit->Type() && other->Level() == 1) {
            const auto height = [](const BattleEntity& entity) {
                return entity.transform()
                    .Find("Model")
                    ->gameObject()
                    .GetComponent<Engine::SpriteRenderer>()
                    ->size.y;
            };
            EXPECT_GT(height(*unit), height(*other) * 1.1f)
                << "a level 2 unit stands taller than a level 1 one";
        }
    }
}

// After a won wave its banner has the screen to itself; the tile window arrives once it is over.
TEST_F(PlayerViewTest, TheTileWindowArrivesOnceTheWaveBannerIsOver) {
    GameSession game(1);
    PlayerBot& bot = game.StartBot(1);
    // The bot has to win a wave for this state to come up. It is stopped right away, because
    // otherwise it could go on to choose a tile and close the window under test.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return game.InLocation() &&
                   game.Progress().LocationState->Value() == LocationState::WaitingChoosingCells;
        },
        600.0))
        << bot.stallReason();
    game.StopBot();
    // The label object may be visible while its text is switched off, so both are asked.
    const auto bannerShown = [&] {
        const auto labels = game.Visible<Game::Location::BattleScreen::EndBattleInfoLabel>();
        return !labels.empty() && labels.front()->infoLabel->gameObject().activeInHierarchy();
    };
    const auto windowShown = [&] { return !game.Visible<Game::Location::Tiles::CellsTileCard>().empty(); };

    game.RunUntil([] { return false; }, 0.1);
    Shoot("tiles-1");
    EXPECT_TRUE(bannerShown());
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(Shown(game, "WarriorsLimitButton")) << "the board's controls are back after the battle";
    // The checks follow one timeline from the moment the state changed: at 0.1 and 1.3 seconds the
    // banner is alone, and at 3.2 seconds the window has replaced it. A change to the banner's
    // length has to keep these times on the right side of the switch.
    game.RunUntil([] { return false; }, 1.2);
    Shoot("tiles-2");
    EXPECT_TRUE(bannerShown());
    EXPECT_FALSE(windowShown());
    game.RunUntil([] { return false; }, 1.9);
    EXPECT_TRUE(windowShown());
    EXPECT_FALSE(bannerShown());
    game.RunUntil([] { return false; }, 0.1);
    Shoot("tiles-3");
    game.RunUntil([] { return false; }, 0.5);
    Shoot("tiles-4");
}

// A unit that covers two cells shows its footprint while it waits in the shop; no level badge covers the
// head of any unit, on the board or in the shop.
TEST_F(PlayerViewTest, TheShopShowsFootprintsAndNoBadgeCoversAHead) {
    GameSession game(1);
    FillBoard(game, {{"Spider", 1, -1, 0},
                     {"Druid", 1, -1, 1},
                     {"Wizard", 2, -1, 2},
                     {"Druid", 2, 1, 1},
                     {"Spider", 3, 3, 1},
                     {"Wizard", 1, 2, 2},
                     {"SkeletonArcher", 1, 3, 2},
                     {"Spider", 1, 2, 1}});
    EnterLocation(game, 2, 1, LocationState::WaitingBattle);
    Shoot("shop-druid");

    const Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<Engine::Vector2> heads;
    for (const BattleEntity* unit : Units(game)) {
        const Engine::Rect picture = PictureRect(*unit, *camera);
        // The head is taken as a point on the picture's middle line, a fifth of its height inside
        // the yMax edge: a picture from 100 to 200 gives 180.
        heads.push_back({picture.center().x, picture.yMax() - picture.height * 0.2f});
    }
    // Without this count, a unit missing from the view would quietly drop out of the badge check.
    // Eight units were saved, five on cells and three in the shop.
    ASSERT_EQ(heads.size(), 8u);
    int shapesShown = 0;
    for (const EntityInfoBar* bar : game.Visible<EntityInfoBar>()) {
        const BattleEntity* unit = bar->battleEntity.Get();
        ASSERT_NE(unit, nullptr);
        const Engine::Rect badge = ScreenRect(*bar->levelLabelBg);
        // Each badge is tested against the heads of all units, because a badge can also cover the
        // head of a neighbour.
        for (const Engine::Vector2 head : heads) {
            EXPECT_FALSE(badge.Contains(head))
                << Game::Balance::ToString(unit->Type()) << "'s badge covers a head";
        }
        // Only units waiting in the shop may show a footprint, so the total must equal the three
        // saved there. Among them the Druid must show the shape of two cells and the others the
        // shape of one.
        if (bar->shapePanel->gameObject().activeInHierarchy()) {
            ++shapesShown;
            EXPECT_EQ(bar->shapePanel->sprite, unit->Type() == Game::Balance::EntityType::Druid
                                                   ? "ui/shapes/unit_1x2"
                                                   : "ui/shapes/unit_1x1");
        }
    }
    EXPECT_EQ(shapesShown, 3) << "one footprint per shop unit";
}

// Follows an icon from the balance table to the screen: each unit type must have an entry, the
// entry must name an SVG in the art folder, and each visible button must show the entry for its
// own unit type.
TEST_F(PlayerViewTest, TheSpawnButtonsTakeTheirIconsFromTheUnitIconTable) {
    GameSession game(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    game.RunUntil([] { return false; }, 1.0);
    const auto* balance =
        Engine::DI::RootScope::Find(game.runtime)->TryResolve<Game::Balance::BalanceContainer>();
    ASSERT_NE(balance, nullptr);
    const auto* icons = balance->Get<Game::Balance::UnitIconsInfo>();
    ASSERT_NE(icons, nullptr) << "the balance container holds the unit icon table";
    for (const auto& [type, name] : Game::Balance::EntityTypeNames) {
        if (!Game::Balance::IsUnitType(type)) {
            continue;
        }
        const std::optional<std::string> icon = icons->GetUnitIcon(name);
        ASSERT_TRUE(icon.has_value()) << name;
        EXPECT_TRUE(std::filesystem::exists(Engine::ContentPath::Get("art") / (*icon + ".svg"))) << *icon;
    }
    const auto buttons = game.Visible<Game::Location::Spawn::SpawnUnitButton>();
    ASSERT_FALSE(buttons.empty());
    for (const auto* button : buttons) {
        // The table answers with an optional, and an empty one equals no string, so a button whose
        // unit has no icon fails here too.
        EXPECT_EQ(button->icon->sprite, icons->GetUnitIcon(Game::Balance::ToString(button->UnitType())));
    }
}

} // namespace
} // namespace EndToEnd
