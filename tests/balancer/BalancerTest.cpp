/*
 * Runs the snapshot screen inside a real runtime, pressing its buttons and then checking labels,
 * log text and the files in a temporary data folder. The fixture registers the scenes, and Open
 * loads "Balancer", whose callback builds the screen and hands it `staysOpen` and `tables`. A test
 * must therefore prepare files, flags and tables before Open, and may use `screen` only after it.
 * Frame then advances the runtime for whatever needs a step to take effect.
 */
#include "balancer/Balancer.h"

#include "balance/RemoteData.h"
#include "balance/RemoteDataRunner.h"
#include "balancer/BalancerScreenBuilder.h"
#include "balancer/BalancerSnapshot.h"
#include "balancer/SnapshotNameInput.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Game::Balancer::Balancer;
using Game::Balancer::BalancerSnapshot;

/// A downloadable table that takes whatever it is sent.
class AnyTable final : public Game::Balance::RemoteData {
public:
    using RemoteData::RemoteData;

protected:
    // Neither form of the content is looked at, so the rows a test server sends need not match any
    // schema.
    void OnData(const std::string&) override {}
    void OnData(const Game::Balance::TextTable&) override {}
};

/// The screen in a scene "Balancer" over a temporary data folder, with an empty scene "Game" to go on to.
class BalancerTest : public ::testing::Test {
protected:
    // The data path and the quit request belong to the whole process, not to this runtime. Both
    // are set up here and put back in the destructor, so that one test's state does not reach the
    // next.
    BalancerTest() {
        Engine::Application::SetDataPathOverride(data.path);
        Engine::Application::ResetQuitRequest();
        std::ofstream(data.path / "Progress.slot") << "now";
        // The callback runs when the scene is loaded, not here, and reads the fixture through
        // `this`. That is why a test body can still change `staysOpen` and `tables` before calling
        // Open.
        runtime.sceneManager().RegisterScene("Balancer", [this](Engine::Scene&) {
            Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("BalancerCanvas");
            screen = &Game::Balancer::BalancerScreenBuilder::Build(canvas);
            screen->showInEditor = staysOpen;
            screen->remoteBalances = tables;
        });
        runtime.sceneManager().RegisterScene("Game", [](Engine::Scene&) {});
    }
    ~BalancerTest() override {
        Engine::Application::ResetQuitRequest();
        Engine::Application::ClearDataPathOverride();
    }

    // Loading is followed by one frame, so tests start from a screen that has already been stepped
    // once.
    void Open() {
        runtime.sceneManager().LoadScene("Balancer");
        Frame();
    }
    void Frame() { runtime.Step(1.0f / 60.0f); }
    // Folds titles, order and choice into one list by adding "*" to a marked entry, as in
    // {"Current save*", "monday"}. A single comparison thus also catches two marked entries or
    // none.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const BalancerSnapshot* entry : screen->Entries()) {
            titles.push_back(entry->title->text + (entry->IsMarked() ? "*" : ""));
        }
        return titles;
    }
    // Finds the entry by its id, which is the folder name, or the empty string for the current
    // save. It searches the present list on each call, so tests need not hold on to an entry
    // across a rebuild. An unknown id throws, which fails the test instead of handing back a null.
    BalancerSnapshot& Entry(const std::string& id) {
        for (BalancerSnapshot* entry : screen->Entries()) {
            if (entry->Id() == id) {
                return *entry;
            }
        }
        throw std::logic_error("no entry " + id);
    }
    std::string LogText() { return screen->logs->text; }

    // Members are destroyed in reverse order, so `layout` and `input` go before the runtime they
    // refer to, and the folder outlives them all. Keep this order when adding members.
    TestSupport::TempFolder data;
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    Engine::EventSystem input{runtime};
    Engine::UI::UISystem layout{runtime, input};
    std::vector<std::shared_ptr<Game::Balance::RemoteData>> tables;
    bool staysOpen = true;
    Balancer* screen = nullptr;
};

// With `staysOpen` false and no snapshot chosen, the screen has to move on by itself within two
// frames, without asking the application to quit.
TEST_F(BalancerTest, WithoutSnapshotChosenTheScreenGoesOnToTheGameAtOnce) {
    staysOpen = false;
    Open();
    Frame();
    EXPECT_EQ(runtime.sceneManager().activeScene().name(), "Game");
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

TEST_F(BalancerTest, ListsTheCurrentSaveAndTheSnapshotsAndMarksTheChosenOne) {
    fs::create_directories(data.path / "snap_monday");
    Open();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Current save*", "monday"}));
    EXPECT_FALSE(Entry("").trash->activeSelf()) << "the current save cannot be thrown away";
    EXPECT_TRUE(screen->playButton->gameObject().activeSelf());
    EXPECT_FALSE(screen->selectButton->gameObject().activeSelf());

    // Choosing a snapshot swaps the two buttons: play is offered only for the current save, select
    // only for a snapshot. Pressing the current save's entry below has to swap them back.
    Entry("snap_monday").button->Press();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Current save", "monday*"}));
    EXPECT_FALSE(screen->playButton->gameObject().activeSelf());
    EXPECT_TRUE(screen->selectButton->gameObject().activeSelf());

    Entry("").button->Press();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Current save*", "monday"})) << "back to the current save";
    EXPECT_FALSE(screen->SelectedSnapshot());
}

TEST_F(BalancerTest, TheDialogMakesASnapshotUnderTheTypedName) {
    Open();
    screen->makeSnapshotButton->Press();
    ASSERT_TRUE(screen->snapshotDialog->activeSelf());
    // The suggested name comes from the clock, so only its shape can be checked: date, an hour
    // from 1 to 12 without a leading zero, and two-digit minutes. For example,
    // snap_2024-05-01-3-07 matches.
    EXPECT_TRUE(std::regex_match(screen->snapshotDialogInput->text(),
                                 std::regex(R"(snap_\d{4}-\d{2}-\d{2}-(1[0-2]|[1-9])-\d{2})")))
        << screen->snapshotDialogInput->text();

    // The suggested name is cleared first; otherwise the typed keys would not be the whole text.
    screen->snapshotDialogInput->SetText("");
    // Each key is held for one frame and then released, so the two presses of S count as two
    // letters. The keys spell "bossx", Backspace takes the x away, and 2 makes it "boss2".
    for (const Engine::KeyCode key :
         {Engine::KeyCode::B, Engine::KeyCode::O, Engine::KeyCode::S, Engine::KeyCode::S, Engine::KeyCode::X,
          Engine::KeyCode::Backspace, Engine::KeyCode::Alpha2}) {
        input.KeyDown(key);
        Frame();
        input.KeyUp(key);
    }
    EXPECT_EQ(screen->snapshotDialogInput->text(), "boss2");
    // Return has to act like the save button: it closes the dialog and copies the save into the
    // typed name with the prefix in front, so "boss2" becomes the folder snap_boss2.
    input.KeyDown(Engine::KeyCode::Return);
    Frame();

    EXPECT_FALSE(screen->snapshotDialog->activeSelf());
    EXPECT_TRUE(fs::exists(data.path / "snap_boss2" / "Progress.slot"));
    Frame();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Current save*", "boss2"}));
    EXPECT_NE(LogText().find("Copy "), std::string::npos);
}

TEST_F(BalancerTest, AHostileNameFromTheDialogIsRefusedAndReported) {
    Open();
    screen->MakeSnapshot();
    screen->snapshotDialogInput->SetText("../../escape");
    screen->snapshotDialogSaveButton->Press();

    EXPECT_FALSE(fs::exists(data.path.parent_path() / "escape"));
    EXPECT_TRUE(screen->Snapshots().List().empty());
    // The refusal must reach the on-screen log and quote the name as typed, so the user can see
    // which input was turned down.
    EXPECT_NE(LogText().find("No snapshot made: the snapshot name '../../escape' must be a plain name"),
              std::string::npos)
        << LogText();
}

TEST_F(BalancerTest, RestoringTheChosenSnapshotReplacesTheRecordsAndQuits) {
    // The snapshot has only Progress.slot, while the data folder also has Tutorial.slot. Restoring
    // must therefore overwrite the first and delete the second, not merge the two sets.
    fs::create_directories(data.path / "snap_old");
    std::ofstream(data.path / "snap_old" / "Progress.slot") << "then";
    std::ofstream(data.path / "Tutorial.slot") << "now";
    Open();
    Entry("snap_old").button->Press();
    screen->selectButton->Press();

    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    std::ifstream restored(data.path / "Progress.slot");
    std::string text;
    restored >> text;
    EXPECT_EQ(text, "then");
    EXPECT_FALSE(fs::exists(data.path / "Tutorial.slot"));
    EXPECT_NE(LogText().find("Restore "), std::string::npos);
}

TEST_F(BalancerTest, TheTrashRemovesASnapshotAndItsChoice) {
    fs::create_directories(data.path / "snap_old");
    Open();
    Entry("snap_old").button->Press();
    // The entry thrown away is the chosen one, so the choice has to fall back to the current save
    // and the play button has to return. Entry is looked up again because the press before it may
    // have changed the list.
    Entry("snap_old").trashButton->Press();
    Frame();

    EXPECT_FALSE(fs::exists(data.path / "snap_old"));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Current save*"});
    EXPECT_FALSE(screen->SelectedSnapshot());
    EXPECT_TRUE(screen->playButton->gameObject().activeSelf());
}

TEST_F(BalancerTest, ReloadingCountsTheTablesThatArrived) {
    TestSupport::LocalHttpServer server([](httplib::Server& routes) {
        routes.Get("/good", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("A\tB\n1\t2\n", "text/tab-separated-values");
        });
        routes.Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    });
    auto good = std::make_shared<AnyTable>("GoodTable");
    good->dataUrl = server.Url("/good");
    auto gone = std::make_shared<AnyTable>("GoneTable");
    gone->dataUrl = server.Url("/gone");
    // One table will arrive and one will get a 404, which separates counting arrivals from
    // counting finished downloads.
    tables = {good, gone};
    Open();

    screen->reloadButton->Press();
    // Read before any frame has run, so nothing can have been counted yet, and play must already
    // be locked.
    EXPECT_EQ(screen->playButtonLabel->text, "PLAY (balance loaded 0/2)");
    EXPECT_FALSE(screen->playButton->interactable());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // Downloads need frames to progress, so the loop keeps stepping until the shared runner has
    // none left. The deadline of 15 seconds turns a stuck download into failed checks below
    // instead of an endless test.
    while (Game::Balance::RemoteDataRunner::Shared().RunningCount() > 0 &&
           std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::yield();
    }

    EXPECT_EQ(screen->BalancesLoaded(), 1);
    EXPECT_EQ(screen->playButtonLabel->text, "PLAY (balance loaded 1/2)");
    // Play stays locked although no download is running any more: one of two tables is missing,
    // and a failure does not count as loaded.
    EXPECT_FALSE(screen->playButton->interactable());
    EXPECT_NE(LogText().find("Balance GoodTable is loaded"), std::string::npos);
    EXPECT_NE(LogText().find("Unable to load balance GoneTable"), std::string::npos);
}

} // namespace
