/*
 * Runs LocalDistributor inside a real Storage on a temporary folder and checks which files exist,
 * what they hold and whether records stay dirty. A save writes a .buffer file that then becomes
 * the .slot target, with the previous target kept as .backup; a load that fails on the target
 * falls back to the backup. Tests put files in place, call Open to load them, and use
 * ChangeAndSave for one save pass. To load again they reset the storage and call Open once more.
 * File errors are injected through the FaultyFileSystem that the fixture shares with the
 * distributor.
 */
#include "persistence/LocalDistributor.h"

#include "FaultyFileSystem.h"
#include "TempFolder.h"
#include "TestSlots.h"
#include "engine/core/Runtime.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/Storage.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Game::Persistence {
namespace {

using PersistenceTest::FaultyFileSystem;
using PersistenceTest::PlainTestSlot;
using PersistenceTest::TempFolder;

// Looks for a part of a message, because many of them contain the path of the temporary folder.
bool LogMentions(const TestSupport::LogCapture& log, const std::string& text) {
    return std::any_of(log.entries.begin(), log.entries.end(),
                       [&](const Engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

class LocalDistributorTest : public ::testing::Test {
protected:
    // Files that are to be loaded must be written before this call. Errors set in `files`
    // afterwards still reach the distributor, as both hold the same object.
    void Open(const StorageSettings& settings = {}) {
        storage = std::make_unique<Storage>(settings);
        auto local = std::make_unique<LocalDistributor>(1.0f, "slot", folder.Path(), files);
        // Taken before the move below empties `local`. The storage owns the distributor, so this
        // pointer dangles after storage.reset() until the next Open.
        distributor = local.get();
        storage->InitBegin()
            .AddSlot<PlainTestSlot>()
            .AddSlot<PersistenceTest::SecondTestSlot>()
            .AddDistributor(std::move(local))
            .InitEnd();
    }

    // The key is set even for Never: saving is then plain, but secure files can still be read.
    static StorageSettings Secure(bool secure = true) {
        StorageSettings settings;
        settings.securityKey = "test-key";
        settings.security = secure ? SecurityBehaviour::Release : SecurityBehaviour::Never;
        return settings;
    }

    // Fetches the record anew each time, since a reference kept across storage.reset() would
    // dangle.
    PlainTestSlot& Plain() { return *storage->Get<PlainTestSlot>(); }

    void ChangeAndSave(int count) {
        Plain().count = count;
        // Assigning count does not mark the record, and Save skips records that are not dirty.
        Plain().SetDirty();
        distributor->Save(true);
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

    // A file that does not exist reads as an empty string, just like an empty file.
    std::string Read(const std::string& name) const {
        std::ifstream stream(folder / name, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // before a following Open reads it.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    /// The bytes of a PlainTestSlot file holding `count`.
    static std::string FileWithCount(int count, bool secure, const std::string& key = "test-key") {
        JsonSlotSerializer serializer(key);
        PlainTestSlot slot;
        slot.count = count;
        std::string bytes;
        serializer.Serialize(slot, bytes, secure);
        return bytes;
    }

    // The order of the members matters. They are destroyed from the last to the first, so the
    // storage goes while the log, the file system, the folder and the runtime whose clock its loop
    // waits on still exist.
    Engine::Runtime runtime;
    TempFolder folder;
    std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
    TestSupport::LogCapture log;
    std::unique_ptr<Storage> storage;
    LocalDistributor* distributor = nullptr;
};

TEST_F(LocalDistributorTest, FirstRunStartsWithCleanDefaultsAndTheFirstSaveMovesTheBuffer) {
    Open();

    ASSERT_TRUE(storage->IsInitialized());
    EXPECT_EQ(Plain().count, 7);
    EXPECT_EQ(Plain().DirtyBits(), 0);
    distributor->Save(true);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())); // nothing dirty, nothing written

    ChangeAndSave(11);

    EXPECT_TRUE(Exists("PlainTest.slot"));
    // There was no earlier target to keep, so the first save leaves no backup.
    EXPECT_FALSE(Exists("PlainTest.backup"));
    EXPECT_FALSE(Exists("PlainTest.buffer"));
    // The second record was never marked dirty, so it gets no file and is not in the count of 1
    // logged below.
    EXPECT_FALSE(Exists("SecondTest.slot"));
    EXPECT_FALSE(Plain().IsDirty(0));
    EXPECT_TRUE(log.Contains("LocalDistributor: 1 slots are saved"));
}

TEST_F(LocalDistributorTest, TheSecondSaveKeepsThePreviousContentAsBackup) {
    Open();
    ChangeAndSave(11);
    const std::string first = Read("PlainTest.slot");
    ChangeAndSave(12);

    EXPECT_EQ(Read("PlainTest.backup"), first);
    EXPECT_NE(Read("PlainTest.slot"), first);
    EXPECT_FALSE(Exists("PlainTest.buffer"));

    // Ends the old storage first, so the 12 read below can only come from the disk.
    storage.reset();
    Open();
    EXPECT_EQ(Plain().count, 12);
}

TEST_F(LocalDistributorTest, ACorruptTargetLoadsFromItsBackupAndIsLogged) {
    // The text has the plain signature and a readable count of 5 before it breaks off, so a result
    // of 4 must come from the backup and not from a half-read target.
    Write("PlainTest.slot", "{ \"count\": 5, broken");
    Write("PlainTest.backup", FileWithCount(4, false));
    Open();

    EXPECT_EQ(Plain().count, 4);
    EXPECT_TRUE(LogMentions(log, "PlainTest.slot' cannot be loaded"));
}

TEST_F(LocalDistributorTest, AStrayBufferIsIgnoredAndOverwritten) {
    Write("PlainTest.slot", FileWithCount(3, false));
    // This buffer is complete and readable, yet 99 must not be loaded: a buffer belongs to a save
    // that never reached its rename.
    Write("PlainTest.buffer", FileWithCount(99, false));
    Open();

    EXPECT_EQ(Plain().count, 3);
    EXPECT_FALSE(LogMentions(log, "loading " + (folder / "PlainTest.buffer").string()));
    ChangeAndSave(4);
    EXPECT_FALSE(Exists("PlainTest.buffer"));
}

TEST_F(LocalDistributorTest, BothFormsLoadAndARecordIsRewrittenInThePreferredFormWhenSaved) {
    for (const bool preferSecure : {false, true}) {
        SCOPED_TRACE(preferSecure ? "secure preferred" : "plain preferred");
        // The file is written in the form that is not preferred: with preferSecure false it starts
        // with ']', and only the save turns it into '{'.
        Write("PlainTest.slot", FileWithCount(21, !preferSecure));
        Open(Secure(preferSecure));

        EXPECT_EQ(Plain().count, 21);
        EXPECT_EQ(Read("PlainTest.slot").front(), preferSecure ? '{' : ']'); // untouched until saved
        ChangeAndSave(22);
        EXPECT_EQ(Read("PlainTest.slot").front(), preferSecure ? ']' : '{');

        storage.reset();
        Open(Secure(preferSecure));
        EXPECT_EQ(Plain().count, 22);
        // The next round needs an empty folder. The backup left by this round holds 21, the same
        // count the next round expects, so it could hide a target that failed to load. The storage
        // is ended before its folder is removed.
        storage.reset();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
    }
}

TEST_F(LocalDistributorTest, AFileWrittenWithAnotherKeyFallsBackToTheBackup) {
    Write("PlainTest.slot", FileWithCount(8, true, "another-key"));
    Write("PlainTest.backup", FileWithCount(6, true));
    Open(Secure());

    EXPECT_EQ(Plain().count, 6);
    EXPECT_TRUE(LogMentions(log, "PlainTest.slot' cannot be loaded"));
}

TEST_F(LocalDistributorTest, AFullDiskReportsOutOfMemoryKeepsTheRecordDirtyAndDamagesNothing) {
    Open();
    ChangeAndSave(11);
    // The second save creates the backup, so the test can watch both good files: 12 in the target
    // and 11 in the backup.
    ChangeAndSave(12);
    const std::string target = Read("PlainTest.slot");
    const std::string backup = Read("PlainTest.backup");
    std::vector<Distributor::Error> errors;
    storage->OnError.AddListener([&](Distributor::Error error) { errors.push_back(error); });

    for (const int error : {ENOSPC, EDQUOT}) {
        // writeErrorsLeft keeps its default of -1, so every write fails until writeError is
        // cleared. Both error codes must be reported as OutOfMemory, once for each pass.
        files->writeError = error;
        files->partialBytes = "{ \"cou"; // what a full disk leaves behind
        ChangeAndSave(13);
    }

    EXPECT_EQ(errors, (std::vector{Distributor::Error::OutOfMemory, Distributor::Error::OutOfMemory}));
    EXPECT_TRUE(Plain().IsDirty(0));
    EXPECT_EQ(Read("PlainTest.slot"), target);
    EXPECT_EQ(Read("PlainTest.backup"), backup);
    // The failing write did leave its partial bytes in a file, so the distributor has to remove
    // the buffer after the error.
    EXPECT_FALSE(Exists("PlainTest.buffer"));

    files->writeError = 0; // space again: the next save writes the waiting change
    distributor->Save(true);
    EXPECT_FALSE(Plain().IsDirty(0));
    storage.reset();
    Open();
    EXPECT_EQ(Plain().count, 13);
}

TEST_F(LocalDistributorTest, ADeviceFailureOnTheBufferWritesTheTargetDirectlyAndKeepsTheBackup) {
    Open();
    ChangeAndSave(11);
    const std::string previous = Read("PlainTest.slot");
    files->writeError = EIO;
    // Only one write fails. The buffer write uses up the error, and the following write, straight
    // to the target, succeeds.
    files->writeErrorsLeft = 1;

    ChangeAndSave(12);

    EXPECT_FALSE(Plain().IsDirty(0));
    // Writing the target directly overwrites the old content, so the backup has to be made before
    // that write.
    EXPECT_EQ(Read("PlainTest.backup"), previous);
    storage.reset();
    Open();
    EXPECT_EQ(Plain().count, 12);
}

TEST_F(LocalDistributorTest, OtherFileErrorsAreLoggedAndRetried) {
    Open();
    ChangeAndSave(11);
    // The buffer is written without trouble and the error comes at the replacing step. EACCES
    // means neither a full disk nor a failed device, so it takes the general path: log it and keep
    // the record dirty.
    files->replaceError = EACCES;

    ChangeAndSave(12);

    EXPECT_TRUE(Plain().IsDirty(0));
    EXPECT_TRUE(LogMentions(log, "PlainTest cannot be saved"));
    files->replaceError = 0;
    // No SetDirty here: the bit left by the failed save is what makes this one write the record.
    distributor->Save(true);
    EXPECT_FALSE(Plain().IsDirty(0));
}

TEST_F(LocalDistributorTest, ARecordThatCannotBeSerializedKeepsItsGoodFile) {
    Open();
    ChangeAndSave(11);
    const std::string good = Read("PlainTest.slot");
    // With this title Serialize returns false, so there are no valid bytes to save and the target
    // must keep its content with count 11.
    Plain().title = "\xff\xfe"; // the JSON writer refuses it

    ChangeAndSave(12);

    EXPECT_EQ(Read("PlainTest.slot"), good);
    EXPECT_TRUE(Plain().IsDirty(0));
    EXPECT_TRUE(LogMentions(log, "occurred while serializing PlainTest"));
}

TEST_F(LocalDistributorTest, FileNamesSplitIntoTypeAndNameAtTheFirstUnderscore) {
    storage = std::make_unique<Storage>();
    // The extension is given with a dot here and without one in Open; both lead to names ending in
    // ".slot".
    auto local = std::make_unique<LocalDistributor>(1.0f, ".slot", folder.Path(), files);
    distributor = local.get();
    // The name contains two underscores. Splitting at the first gives PlainTest and dark_knight,
    // while splitting at the last would give PlainTest_dark and knight.
    Write("PlainTest_dark_knight.slot", FileWithCount(31, false));
    storage->InitBegin()
        .AddSlot<PlainTestSlot>([](const std::string&) { return std::make_unique<PlainTestSlot>(); })
        .AddDistributor(std::move(local))
        .InitEnd();

    auto* knight = storage->Get<PlainTestSlot>("dark_knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->count, 31);
    knight->count = 32;
    knight->SetDirty();
    distributor->Save(true);
    EXPECT_EQ(nlohmann::json::parse(Read("PlainTest_dark_knight.slot")).at("count"), 32);
}

TEST_F(LocalDistributorTest, GetPathCachesAndRefusesUnknownIntents) {
    Open();
    const auto& path = distributor->GetPath("Progress", LocalDistributor::FileIntent::Backup);
    EXPECT_EQ(path, folder / "Progress.backup");
    // Compares addresses, not text: the second call must return the cached object, and the first
    // reference must still be good.
    EXPECT_EQ(&distributor->GetPath("Progress", LocalDistributor::FileIntent::Backup), &path);
    EXPECT_TRUE(log.Contains("LocalDistributor: Path for Progress/Backup is '" + path.string() + "'"));
    // A try block in place of EXPECT_THROW, because the message is checked too; FAIL covers the
    // case that nothing is thrown.
    try {
        distributor->GetPath("Progress", static_cast<LocalDistributor::FileIntent>(3));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "FileIntent 3");
    }
}

TEST_F(LocalDistributorTest, DeleteRemovesOnlyTargetFiles) {
    Open();
    ChangeAndSave(11);
    // Without this second save there would be no backup whose survival could be checked.
    ChangeAndSave(12);
    // The files are checked right after the call, so the removal has to be finished when it
    // returns.
    distributor->DeleteAsync();
    EXPECT_FALSE(Exists("PlainTest.slot"));
    EXPECT_TRUE(Exists("PlainTest.backup"));
}

} // namespace
} // namespace Game::Persistence
