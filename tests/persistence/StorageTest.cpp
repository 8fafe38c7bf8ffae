/*
 * Runs a Storage with LocalDistributor objects on a temporary folder and moves their save loop
 * along by stepping the runtime by hand. Open registers one slot type and one distributor with a
 * period of one second. A test then changes the record, which marks it dirty, and either steps
 * time past the period or calls SaveAllNow, and afterwards looks at the file, the dirty bits or
 * the captured log. The fixture's distributors share one FaultyFileSystem, through which a test
 * can make a pass fail.
 */
#include "persistence/Storage.h"

#include "FaultyFileSystem.h"
#include "TempFolder.h"
#include "TestSlots.h"
#include "engine/core/Runtime.h"
#include "persistence/LocalDistributor.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Game::Persistence {
namespace {

using PersistenceTest::FaultyFileSystem;
using PersistenceTest::ReactiveTestSlot;
using PersistenceTest::TempFolder;

constexpr float frame = 0.1f;

// Compares whole messages and counts them, because a test for "once" cannot be made with Contains.
std::size_t CountMessages(const TestSupport::LogCapture& log, const std::string& message) {
    return static_cast<std::size_t>(
        std::count_if(log.entries.begin(), log.entries.end(),
                      [&](const Engine::LogEntry& e) { return e.message == message; }));
}

class StorageTest : public ::testing::Test {
protected:
    // The reference is taken before the move, since the local pointer is null afterwards. The
    // initializer takes ownership, so callers must not delete the result.
    LocalDistributor& AddLocal(Storage::Initializer& initializer, const std::filesystem::path& path) {
        auto local = std::make_unique<LocalDistributor>(1.0f, "slot", path, files);
        LocalDistributor& result = *local;
        initializer.AddDistributor(std::move(local));
        return result;
    }

    void Open() {
        auto initializer = storage.InitBegin();
        initializer.AddSlot<ReactiveTestSlot>();
        distributor = &AddLocal(initializer, folder.Path());
        initializer.InitEnd();
    }

    // Needs an initialized storage: before that Get returns null, and this would dereference it.
    ReactiveTestSlot& Record() { return *storage.Get<ReactiveTestSlot>(); }

    // Reads the file directly, so the result is what was written and not what the live record
    // holds. A missing file leaves the text empty, and parse then throws, which fails the test.
    int LevelOnDisk() const {
        std::ifstream stream(folder / "ReactiveTest.slot", std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return nlohmann::json::parse(text.str()).at("level").get<int>();
    }

    // Members are destroyed in reverse order, so the storage goes first, while the file system,
    // folder, log and runtime declared above it still exist.
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    TempFolder folder;
    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
    Storage storage;
    LocalDistributor* distributor = nullptr;
};

TEST_F(StorageTest, InitializationLoadsAndAdoptsTheStateBeforeInitEndReturns) {
    std::vector<bool> initialized;
    // Subscribed before Open, because the event is raised during the initialization and would be
    // missed later.
    storage.OnInitialized().AddListener([&](const bool& value) { initialized.push_back(value); });
    EXPECT_EQ(storage.Get<ReactiveTestSlot>(), nullptr); // no state yet

    Open();

    EXPECT_TRUE(storage.IsInitialized());
    EXPECT_EQ(initialized, std::vector<bool>{true});
    ASSERT_NE(storage.Get<ReactiveTestSlot>(), nullptr);
    EXPECT_EQ(storage.GetState(), storage.States().front());
    EXPECT_EQ(distributor->DirtyBitIndex, 0);
    EXPECT_TRUE(distributor->IsWritable());
    EXPECT_TRUE(distributor->IsLooping());
    for (const char* line :
         {"Storage: Registering unique slot: ReactiveTestSlot", "LocalDistributor: loop is started",
          "LocalDistributor: loading slots", "LocalDistributor: state is loaded",
          "Storage: Progress distributing is started for: Primary"}) {
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, line)) << line;
    }
    EXPECT_THROW(storage.InitBegin(), std::logic_error);
}

TEST_F(StorageTest, TheLoopWritesDirtyRecordsOncePerPeriod) {
    Open();
    runtime.Step(frame);
    // Time adds up to 0.1 + 0.5 = 0.6 s at the first check, still inside the period of 1 s. The
    // next 0.6 s make 1.2 s, enough for exactly one pass.
    Record().level = 2;
    Record().level = 3; // twice within one period: one write
    runtime.StepSeconds(0.5, frame);
    EXPECT_FALSE(std::filesystem::exists(folder / "ReactiveTest.slot"));

    runtime.StepSeconds(0.6, frame);

    EXPECT_EQ(LevelOnDisk(), 3);
    EXPECT_EQ(CountMessages(log, "LocalDistributor: 1 slots are saved"), 1u);
    runtime.StepSeconds(3.0, frame); // nothing dirty: nothing written
    EXPECT_EQ(CountMessages(log, "LocalDistributor: 1 slots are saved"), 1u);
}

TEST_F(StorageTest, SaveAllNowWritesEveryDirtyRecordAtOnce) {
    Open();
    Record().level = 4;
    storage.SaveAllNow();
    EXPECT_EQ(LevelOnDisk(), 4);
    EXPECT_FALSE(Record().IsDirty(0));
}

TEST_F(StorageTest, ASecondDistributorIsNotAdoptedAndNeverSaves) {
    TempFolder second;
    LocalDistributor* other = nullptr;
    {
        // InitEnd is not called here. Leaving the block destroys the initializer, and the checks
        // below expect the initialization to be complete by then.
        auto initializer = storage.InitBegin();
        initializer.AddSlot<ReactiveTestSlot>();
        distributor = &AddLocal(initializer, folder.Path());
        other = &AddLocal(initializer, second.Path());
    }

    // Dirty bits are handed out in the order the distributors were added, so the second one gets
    // bit 1.
    EXPECT_EQ(other->DirtyBitIndex, 1);
    EXPECT_EQ(storage.States().size(), 2u);
    EXPECT_FALSE(other->IsWritable());
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Storage: Multiple states resolution is not implemented"));
    EXPECT_TRUE(log.Contains("Storage: Progress distributing is started for: Primary Primary"));

    Record().level = 5; // all eight bits
    storage.SaveAllNow();
    EXPECT_FALSE(Record().IsDirty(0));
    // A save clears the bit of the distributor that wrote. Bits 1 to 7 stay set, among them bit 1
    // of the second distributor, whose folder stays empty.
    for (int bit = 1; bit < 8; ++bit) {
        EXPECT_TRUE(Record().IsDirty(bit)) << bit;
    }
    EXPECT_TRUE(std::filesystem::is_empty(second.Path()));
}

TEST_F(StorageTest, AFailedPassRestartsTheLoopWhichGoesOnSavingTheLiveRecords) {
    Open();
    Record().level = 2;
    // Puts level 2 on disk, so that a reload after the failure would show as 2 in place of the
    // live 3.
    storage.SaveAllNow();
    files->throwPlainError = true;
    Record().level = 3;
    runtime.StepSeconds(1.2, frame);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "LocalDistributor: Exception std::runtime_error occured"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "LocalDistributor: injected failure"));

    files->throwPlainError = false;
    // The level is not set again, so a 3 on disk shows that the failed pass left the record dirty
    // for the restarted loop to save.
    runtime.StepSeconds(3.0, frame);

    EXPECT_EQ(Record().level.Value(), 3); // not reloaded from the older file
    EXPECT_EQ(LevelOnDisk(), 3);
    EXPECT_TRUE(distributor->IsWritable());
    EXPECT_TRUE(distributor->IsLooping());
    EXPECT_EQ(CountMessages(log, "LocalDistributor: loading slots"), 1u);
    EXPECT_EQ(storage.States().size(), 1u);
}

TEST_F(StorageTest, StoppingEndsTheLoopWithItsMessage) {
    Open();
    distributor->Stop("test is over");
    // More than one period, so that a loop still waiting gets its turn to end and log the message.
    runtime.StepSeconds(1.5, frame);
    EXPECT_FALSE(distributor->IsLooping());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "LocalDistributor: loop is stopped: test is over"));
}

TEST_F(StorageTest, DeleteRemovesTheRecordFilesOnceTheLoopHasEndedAndStartsAgain) {
    Open();
    Record().level = 2;
    // The file has to exist first, otherwise its absence at the end would prove nothing about
    // Delete.
    storage.SaveAllNow();
    distributor->Delete();
    runtime.StepSeconds(2.5, frame);
    EXPECT_FALSE(std::filesystem::exists(folder / "ReactiveTest.slot"));
    EXPECT_TRUE(distributor->IsLooping());
}

TEST(StorageLifetimeTest, AStorageDestroyedWhileItsLoopWaitsLeavesNothingBehind) {
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    TempFolder folder;
    {
        // A local storage in its own block, because the fixture's storage would live until the end
        // of the test while the runtime must go on stepping after the destruction.
        Storage storage;
        storage.InitBegin()
            .AddSlot<ReactiveTestSlot>()
            .AddDistributor(std::make_unique<LocalDistributor>(1.0f, "slot", folder.Path()))
            .InitEnd();
        // One step of 0.1 s leaves the loop in the middle of its one-second wait when the block
        // ends.
        runtime.Step(frame);
    }
    runtime.StepSeconds(2.0, frame); // the woken loop must not touch the destroyed distributor
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning,
                              "LocalDistributor: loop is stopped: distributor is destroyed"));
}

} // namespace
} // namespace Game::Persistence
