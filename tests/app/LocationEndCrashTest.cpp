/*
 * Checks that a save killed partway leaves records that load as the complete state before a change
 * or the complete state after it, with no mixture. A forked child makes the change and saves
 * through a KillingFileSystem, which ends the process at a chosen step; the parent then reopens
 * the folder and reduces the records to a small value it can compare. The step is raised from 1
 * until a child finishes its save. The same loop serves both tests, one for the end of a location
 * and one for a purchase in the menu.
 */
#include "battle/BattleSlot.h"
#include "economy/EconomySlot.h"
#include "economy/GlobalUpgradesSlot.h"
#include "engine/core/Runtime.h"
#include "merge/MergeSlot.h"
#include "persistence/KillingFileSystem.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "persistence/StorageSettings.h"
#include "persistence/TempFolder.h"
#include "progress/ProgressSlot.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialSlot.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Game::Battle::BattleSlot;
using Game::Economy::EconomySlot;
using Game::Merge::MergeSlot;
using Game::Progress::ProgressSlot;
using PersistenceTest::KillingFileSystem;

/// What the game's records say about the run together.
struct RunStand {
    double stars = 0;
    float starsBuffer = 0;
    double coins = 0;
    int location = 0;
    int units = 0;
    int collections = 0;

    // Floating-point members are compared exactly, which works because the amounts used here are
    // small whole numbers.
    friend bool operator==(const RunStand&, const RunStand&) = default;
    friend std::ostream& operator<<(std::ostream& out, const RunStand& s) {
        return out << "stars " << s.stars << " + buffer " << s.starsBuffer << ", coins " << s.coins
                   << ", location " << s.location << ", units " << s.units << ", collections "
                   << s.collections;
    }
};

class LocationEndCrashTest : public ::testing::Test {
protected:
    /// The game's six records over the folder, in the shipped (secure) form, as the start registers them.
    std::unique_ptr<Game::Persistence::Storage>
    Open(std::shared_ptr<Game::Persistence::ISlotFileSystem> files) {
        auto storage =
            std::make_unique<Game::Persistence::Storage>(Game::Persistence::StorageSettings::LoadDefault());
        // The slots can be fetched as soon as this chain returns; the callers read them without
        // stepping a frame.
        storage->InitBegin()
            .AddSlot<EconomySlot>()
            .AddSlot<MergeSlot>()
            .AddSlot<BattleSlot>()
            .AddSlot<ProgressSlot>()
            .AddSlot<Game::Tutorial::TutorialSlot>()
            .AddSlot<Game::Economy::GlobalUpgradesSlot>()
            .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(
                1.0f, ".slot", folder.Path(), std::move(files)))
            .InitEnd();
        return storage;
    }

    static RunStand StandOf(Game::Persistence::Storage& storage) {
        // The slots are dereferenced unchecked, so the storage must come from Open, which
        // registers them.
        auto& economy = *storage.Get<EconomySlot>();
        auto& progress = *storage.Get<ProgressSlot>();
        // The values fill RunStand by position and must follow the order of its members.
        return {economy.GetResource("star"),
                progress.StarsBuffer->Value(),
                economy.GetResource("coin"),
                progress.CurrentLocation,
                storage.Get<MergeSlot>()->Entities.Count(),
                static_cast<int>(storage.Get<BattleSlot>()->CollectionDataList.size())};
    }

    /// The last wave of location 1 won: four stars earned, coins, units on the board, a kind opened.
    static void WinTheLastWave(Game::Persistence::Storage& storage) {
        auto& economy = *storage.Get<EconomySlot>();
        economy.SetResource("star", 5);
        economy.SetResource("coin", 120);
        auto& progress = *storage.Get<ProgressSlot>();
        // The wallet's 5 stars and these 4 make 9, the total that has to survive the end of the
        // location.
        progress.AddStarBuffer(4);
        progress.CurrentWave->SetValue(4);
        auto& board = *storage.Get<MergeSlot>();
        board.Entities.Add(std::make_shared<Game::Merge::MergeEntityState>("Spider", 2, 1, 1));
        board.Entities.Add(std::make_shared<Game::Merge::MergeEntityState>("Wizard", 1, 2, 1));
        storage.Get<BattleSlot>()->AddCollection("Spider", 1);
    }

    /// The end of the location as the game does it: the end popup pays the buffered stars, then the location
    /// flow moves to the next location and resets the per-location records.
    static void EndTheLocation(Game::Persistence::Storage& storage) {
        auto& progress = *storage.Get<ProgressSlot>();
        auto& economy = *storage.Get<EconomySlot>();
        // The buffer must be paid out before it is reset, or nothing would be added: 5 + 4 gives 9
        // stars, then the buffer drops to 0.
        economy.TryAddResource("star", progress.StarsBuffer->Value());
        progress.ResetStarBuffer();
        progress.IncLocation();
        storage.Get<BattleSlot>()->ResetData(false);
        // This reset clears the 120 coins but keeps the 9 stars, as the expected stand in the test
        // shows.
        economy.ResetData(false);
        storage.Get<MergeSlot>()->ResetData(false);
        progress.SetStateToMoveToNewLocation();
    }

    /// What a restart loads after the save of `change` was killed at each step in turn, from a copy of the
    /// folder as it is now; the last entry is the save that ran to its end. Each start logs no error.
    template <class Stand>
    std::vector<Stand>
    StandsAfterAKillAtEachStep(const std::function<void(Game::Persistence::Storage&)>& change,
                               Stand (*standOf)(Game::Persistence::Storage&)) {
        // Each child alters the folder, so it is restored from this copy before every step and all
        // kills start from the same files.
        PersistenceTest::TempFolder pristine;
        std::filesystem::copy(folder.Path(), pristine.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::vector<Stand> stands;
        // The loop has no bound of its own and relies on a child that outlasts its kill step. If
        // steps 1 to 11 kill the child and step 12 does not, the result has 12 entries.
        for (int step = 1;; ++step) {
            std::filesystem::remove_all(folder.Path());
            std::filesystem::copy(pristine.Path(), folder.Path());
            // The child works on its own copy of memory, so only the files it writes reach the
            // parent.
            const pid_t child = fork();
            if (child == 0) {
                Engine::PlatformLog::SetEcho(false);
                auto files = std::make_shared<KillingFileSystem>();
                auto storage = Open(files);
                change(*storage);
                // Opening the storage may already have used the file system. Resetting the counter
                // and arming the kill only now makes step 1 the first step of the save itself.
                files->steps = 0;
                files->killAt = step;
                storage->SaveAllNow();
                // Leaving with _exit skips exit handlers and the destructors of the copied
                // fixture, and keeps the child from carrying on as a second test run.
                _exit(0);
            }
            int status = 0;
            // The folder may be read only after the child has ended.
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status));
            // Capturing starts before the storage is opened, so errors logged while loading are
            // counted.
            TestSupport::LogCapture log;
            stands.push_back(standOf(*Open(nullptr)));
            EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << "killed at step " << step;
            // The stand is stored before this check, so the finished save is included as the last
            // entry. A child that ended in some other way also stops the loop.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != KillingFileSystem::KilledExitCode) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
                return stands;
            }
        }
    }

    Engine::Runtime runtime;
    PersistenceTest::TempFolder folder;
};

TEST_F(LocationEndCrashTest, StarsBufferResourcesAndProgressAgreeAfterAKillAtAnyStepOfTheSave) {
    RunStand before;
    {
        // The block closes this storage before the kill loop starts replacing the folder's files.
        auto storage = Open(nullptr);
        WinTheLastWave(*storage);
        storage->SaveAllNow();
        before = StandOf(*storage);
    }
    const RunStand after{9, 0, 0, 2, 0, 0};
    ASSERT_EQ(before, (RunStand{5, 4, 120, 1, 2, 1}));

    const std::vector<RunStand> stands = StandsAfterAKillAtEachStep(&EndTheLocation, &StandOf);
    // With a single entry no kill would have taken place, and the loop below would check nothing.
    ASSERT_GE(stands.size(), 12u) << "four records, their buffers, the marker and the renames";
    EXPECT_EQ(stands.back(), after) << "the save that was not killed";
    int loadedBefore = 0;
    int loadedAfter = 0;
    // Entry i belongs to kill step i + 1. Writing the bound as i + 1 < size() leaves out the last
    // entry, which was not killed.
    for (std::size_t i = 0; i + 1 < stands.size(); ++i) {
        const RunStand& loaded = stands[i];
        EXPECT_TRUE(loaded == before || loaded == after) << "killed at step " << i + 1 << ": " << loaded;
        loadedBefore += loaded == before ? 1 : 0;
        loadedAfter += loaded == after ? 1 : 0;
        // Both valid stands add up to 9, as 5 + 4 or 9 + 0. New economy with old progress would
        // give 9 + 4 = 13, and the reverse 5 + 0 = 5.
        EXPECT_EQ(loaded.stars + loaded.starsBuffer, 9.0) << "killed at step " << i + 1;
    }
    EXPECT_GT(loadedBefore, 0) << "kills before the commit load the location as it was won";
    EXPECT_GT(loadedAfter, 0) << "kills after the commit load the next location";
}

/// The stars of the wallet and the global upgrades bought with them.
struct PurchaseStand {
    double stars = 0;
    // Equality includes the order of the ids, so {1, 2} and {2, 1} would differ.
    std::vector<int> bought;

    friend bool operator==(const PurchaseStand&, const PurchaseStand&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PurchaseStand& s) {
        out << "stars " << s.stars << ", bought";
        for (const int id : s.bought) {
            out << ' ' << id;
        }
        return out;
    }
};

PurchaseStand PurchaseStandOf(Game::Persistence::Storage& storage) {
    return {storage.Get<EconomySlot>()->GetResource("star"),
            storage.Get<Game::Economy::GlobalUpgradesSlot>()->UpgradesBought};
}

TEST_F(LocationEndCrashTest, AKillAtAnyStepOfAMenuPurchaseLeavesTheStarsPaidExactlyWhenTheUpgradeIsBought) {
    {
        auto storage = Open(nullptr);
        storage->Get<EconomySlot>()->SetResource("star", 9);
        storage->Get<Game::Economy::GlobalUpgradesSlot>()->UpgradesBought = {1};
        // The list is assigned directly, so the record is marked as changed by hand; unchanged
        // records are not written.
        storage->Get<Game::Economy::GlobalUpgradesSlot>()->SetDirty();
        storage->SaveAllNow();
    }
    const PurchaseStand before{9, {1}};
    // The price of 3 takes 9 stars to 6. The mixtures to rule out are 6 with only upgrade 1, paid
    // for nothing, and 9 with both, an upgrade for free.
    const PurchaseStand after{6, {1, 2}};
    // The menu's buy button: the price is paid, then the upgrade is added; one save period writes both.
    const auto buy = [](Game::Persistence::Storage& storage) {
        // This runs in the child, where a failed assertion only leaves the lambda. The parent
        // would notice it because the last stand would not equal after.
        ASSERT_TRUE(storage.Get<EconomySlot>()->TryAddResource("star", -3));
        auto& upgrades = *storage.Get<Game::Economy::GlobalUpgradesSlot>();
        upgrades.UpgradesBought.push_back(2);
        upgrades.SetDirty();
    };

    const std::vector<PurchaseStand> stands =
        StandsAfterAKillAtEachStep<PurchaseStand>(buy, &PurchaseStandOf);
    ASSERT_GE(stands.size(), 7u) << "two records, their buffers, the marker and the renames";
    EXPECT_EQ(stands.back(), after) << "the save that was not killed";
    for (std::size_t i = 0; i + 1 < stands.size(); ++i) {
        EXPECT_TRUE(stands[i] == before || stands[i] == after)
            << "killed at step " << i + 1 << ": " << stands[i];
    }
}

} // namespace
