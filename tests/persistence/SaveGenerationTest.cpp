/*
 * Checks that a save of the wallet, the run and the board counts as one unit, whatever interrupts
 * or damages it. The fixture opens a Storage over a temporary folder, alters the records with
 * PlayLocation and EndLocation, and condenses them into a Stand that can be compared across
 * restarts. The kill tests first list the steps of a save on a copy of the folder, then repeat
 * that save in a forked child once for each step. The damage and failure tests change files or
 * inject write errors and compare the loaded values, the folder and the log with what is expected.
 */
#include "FaultyFileSystem.h"
#include "KillingFileSystem.h"
#include "TempFolder.h"
#include "TestSlots.h"
#include "engine/core/Runtime.h"
#include "persistence/CommitMarker.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/LocalDistributor.h"
#include "persistence/SlotDigest.h"
#include "persistence/Storage.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Game::Persistence {
namespace {

using PersistenceTest::BoardTestSlot;
using PersistenceTest::KillingFileSystem;
using PersistenceTest::RunTestSlot;
using PersistenceTest::TempFolder;
using PersistenceTest::WalletTestSlot;

/// What the three records say together.
struct Stand {
    // Stars already paid out. Read together with starsBuffer, this shows whether a payment was
    // lost or made twice.
    double stars = 0;
    float starsBuffer = 0;
    int runLocation = 0;
    int boardLocation = 0;
    std::vector<int> units;

    // Compares every field exactly, floating point included; that is sound here because the tests
    // use small whole numbers of stars.
    friend bool operator==(const Stand&, const Stand&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Stand& s) {
        out << "stars " << s.stars << " + buffer " << s.starsBuffer << ", run at " << s.runLocation
            << ", board at " << s.boardLocation << " with " << s.units.size() << " units";
        return out;
    }
};

/// The messages of one level, for failure messages.
std::string Messages(const TestSupport::LogCapture& log, Engine::LogType type) {
    std::string text;
    for (const Engine::LogEntry& entry : log.entries) {
        if (entry.type == type) {
            text += "\n  " + entry.message;
        }
    }
    return text;
}

bool Mentions(const TestSupport::LogCapture& log, const std::string& text) {
    // Looks at entries of all levels, so a hit does not tell whether the text was logged as a
    // warning or as an error.
    return std::any_of(log.entries.begin(), log.entries.end(),
                       [&](const Engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string; no error is raised.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so a Storage opened
    // afterwards sees all the bytes. The existing file is overwritten in place, which also changes
    // every hard link to it; use ReplaceFile where that matters.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Replaces `file` by a new file with `bytes`, so that a hard link to the old one keeps the old content.
void ReplaceFile(const std::filesystem::path& file, const std::string& bytes) {
    // Placed beside the target, so that the rename stays within one file system and swaps the
    // directory entry in a single step.
    const std::filesystem::path fresh = file.string() + ".tmp-test";
    WriteFile(fresh, bytes);
    std::filesystem::rename(fresh, file);
}

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Clears the destination first, so that nothing from an earlier round survives. Each entry is
    // then copied into a file of its own: names that were hard links to one file in the source are
    // independent in the copy.
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        std::filesystem::copy_file(entry.path(), to / entry.path().filename());
    }
}

class SaveGenerationTest : public ::testing::Test {
protected:
    std::unique_ptr<Storage> Open(std::shared_ptr<ISlotFileSystem> files = nullptr, bool secure = false) {
        // Every call builds a new Storage over the same folder, which is how the tests play a
        // restart.
        return OpenIn(folder.Path(), std::move(files), secure);
    }

    static std::unique_ptr<Storage> OpenIn(const std::filesystem::path& where,
                                           std::shared_ptr<ISlotFileSystem> files, bool secure) {
        StorageSettings settings;
        // The key is the same at each open, so what one Storage saves in secure form a later one
        // can read.
        settings.securityKey = "generation-test-key";
        settings.security = secure ? SecurityBehaviour::Release : SecurityBehaviour::Never;
        auto storage = std::make_unique<Storage>(settings);
        storage->InitBegin()
            .AddSlot<WalletTestSlot>()
            .AddSlot<RunTestSlot>()
            .AddSlot<BoardTestSlot>()
            .AddDistributor(std::make_unique<LocalDistributor>(1.0f, "slot", where, std::move(files)))
            .InitEnd();
        return storage;
    }

    static Stand StandOf(Storage& storage) {
        // The dereferences rely on OpenIn having registered all three types. The result holds
        // copies, units included, so it stays valid after the storage is gone.
        const auto& wallet = *storage.Get<WalletTestSlot>();
        const auto& run = *storage.Get<RunTestSlot>();
        const auto& board = *storage.Get<BoardTestSlot>();
        return {wallet.stars, run.starsBuffer.Value(), run.location, board.location, board.units};
    }

    /// Location `location` under way: stars 4 in the wallet, 4 earned and not yet paid, three units.
    static void PlayLocation(Storage& storage, int location) {
        auto& wallet = *storage.Get<WalletTestSlot>();
        auto& run = *storage.Get<RunTestSlot>();
        auto& board = *storage.Get<BoardTestSlot>();
        // The amount grows with the location, so passes for different locations can be told apart:
        // 4 stars for location 1, 8 for location 2.
        wallet.stars = 4.0 * location;
        wallet.SetDirty();
        run.location = location;
        run.starsBuffer.SetValue(4.0f);
        board.location = location;
        board.units = {location, location + 1, location + 2};
        board.SetDirty();
        run.SetDirty();
    }

    /// The end of the location: the buffer is paid, the run and the board move on, the board is cleared.
    static void EndLocation(Storage& storage) {
        auto& wallet = *storage.Get<WalletTestSlot>();
        auto& run = *storage.Get<RunTestSlot>();
        auto& board = *storage.Get<BoardTestSlot>();
        // Paying the buffer touches two records, which is why they must be saved together. With 8
        // stars and a buffer of 4, the new wallet holds 12; loaded beside the old run, it would
        // have the same 4 still waiting to be paid.
        wallet.stars += run.starsBuffer.Value();
        wallet.SetDirty();
        run.starsBuffer.SetValue(0.0f);
        ++run.location;
        run.SetDirty();
        ++board.location;
        board.units.clear();
        board.SetDirty();
    }

    static Stand Ended(Stand stand) {
        // Repeats EndLocation on plain values, so the two must be changed together. Stars 8,
        // buffer 4 and location 2 become stars 12, buffer 0 and location 3, with no units.
        stand.stars += stand.starsBuffer;
        stand.starsBuffer = 0;
        ++stand.runLocation;
        ++stand.boardLocation;
        stand.units.clear();
        return stand;
    }

    /// Runs `change` and a save in a child process whose file layer kills it at step `killAt`; returns
    /// how the child ended (KilledExitCode when the kill came).
    int SaveInAChildKilledAt(int killAt, bool tornWrite, bool secure,
                             const std::function<void(Storage&)>& change) {
        // The child works on its own copy of the memory, so its storage, counters and changes
        // never reach the parent. Only the files in the folder are shared, and they are what the
        // parent examines afterwards.
        const pid_t child = fork();
        if (child == 0) {
            Engine::PlatformLog::SetEcho(false);
            auto files = std::make_shared<KillingFileSystem>();
            auto storage = Open(files, secure);
            change(*storage);
            // Opening the storage may already have used the file layer. Counting starts again
            // here, so that step 1 is the first step of the save itself, as in StepsOfTheSave.
            files->steps = 0;
            files->killAt = killAt;
            files->tornWrite = tornWrite;
            storage->SaveAllNow();
            // Leaves without running static destructors or flushing inherited stdio buffers, and
            // keeps the child from going on with the parent's tests. Code 0 means that the save
            // finished and the kill never came.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal gives -1, so a crash cannot pass for the planned kill.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The steps of that save, counted on a copy of the folder; the step that commits is named.
    std::vector<std::string> StepsOfTheSave(bool secure, const std::function<void(Storage&)>& change) {
        // The rehearsal saves into a scratch folder, so the fixture's folder keeps the state from
        // which every kill starts.
        TempFolder scratch;
        CopyFolder(folder.Path(), scratch.Path());
        auto files = std::make_shared<KillingFileSystem>();
        const std::unique_ptr<Storage> storage = OpenIn(scratch.Path(), files, secure);
        change(*storage);
        files->steps = 0;
        // Drops the names gathered while opening and changing, so that entry 0 here is step 1 in
        // SaveInAChildKilledAt.
        files->stepNames.clear();
        storage->SaveAllNow();
        return files->stepNames;
    }

    Engine::Runtime runtime;
    TempFolder folder;
};

// ---- a kill at every step ---------------------------------------------------------------------------

struct KillCase {
    const char* name;
    // GoogleTest calls this to show the parameter by its name instead of as a dump of its bytes.
    friend void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }
    bool secure;
    bool tornWrite;
};

class KillAtEveryStepTest : public SaveGenerationTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillAtEveryStepTest, ALocationEndKilledAtAnyStepLoadsWhollyBeforeOrWhollyAfter) {
    const KillCase c = GetParam();
    Stand before;
    {
        // The scope ends this storage before the folder is copied. Both saves are needed: the
        // first creates the files, and only the second has earlier ones to keep as backups.
        auto storage = Open(nullptr, c.secure);
        PlayLocation(*storage, 1);
        storage->SaveAllNow(); // every record has its file
        PlayLocation(*storage, 2);
        storage->SaveAllNow(); // and a backup
        before = StandOf(*storage);
    }
    const Stand after = Ended(before);
    TempFolder pristine;
    // The reference copy for all rounds. A killed save leaves the folder half changed, and each
    // round also saves to it again.
    CopyFolder(folder.Path(), pristine.Path());

    const std::vector<std::string> steps = StepsOfTheSave(c.secure, EndLocation);
    const auto commit =
        std::find(steps.begin(), steps.end(), "rename Generation.commit.new to Generation.commit");
    ASSERT_NE(commit, steps.end());
    // Steps count from 1 but the vector from 0, so a rename found at index 4 would be step 5.
    const int commitStep = static_cast<int>(commit - steps.begin()) + 1;
    // Without a lower bound, a save that did hardly anything would let the loop below pass after a
    // few rounds.
    ASSERT_GE(steps.size(), 12u) << "three buffers, the marker, three renames with their backups";

    for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + ": " + steps[step - 1]);
        CopyFolder(pristine.Path(), folder.Path());
        // Another exit code would mean that the step was not reached or that the child failed in
        // some other way, and the round would prove nothing.
        ASSERT_EQ(SaveInAChildKilledAt(step, c.tornWrite, c.secure, EndLocation),
                  KillingFileSystem::KilledExitCode);

        TestSupport::LogCapture log;
        auto storage = Open(nullptr, c.secure);
        const Stand loaded = StandOf(*storage);
        // Dying at the commit rename itself still counts as before, because the kill comes ahead
        // of the step's effect. From the next step on, the new generation has to load, even if
        // some records have not yet been renamed to their targets. Before is 8 stars, buffer 4 and
        // location 2; after is 12 stars, buffer 0 and location 3.
        EXPECT_EQ(loaded, step <= commitStep ? before : after);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << Messages(log, Engine::LogType::Error);
        // An interrupted save is an ordinary state of the folder and not damage, so loading it
        // must stay silent.
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << Messages(log, Engine::LogType::Warning);

        // Saving goes on from there, and the next start sees that save.
        storage->Get<WalletTestSlot>()->stars += 100;
        storage->Get<WalletTestSlot>()->SetDirty();
        storage->SaveAllNow();
        storage.reset();
        Stand expected = loaded;
        expected.stars += 100;
        // Shows that leftovers of the killed save do not disturb the next one: the stars are 108
        // if the old state was loaded and 112 if the new one was.
        EXPECT_EQ(StandOf(*Open(nullptr, c.secure)), expected);
    }
}

// The lambda turns the case name into part of the test name, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, KillAtEveryStepTest,
                         ::testing::Values(KillCase{"Plain", false, false}, KillCase{"Secure", true, false},
                                           KillCase{"PlainTornWrites", false, true},
                                           KillCase{"SecureTornWrites", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- damaged files ----------------------------------------------------------------------------------

struct DamageCase {
    const char* name;
    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
    // Has to suit the damage function: ChangeLocationDigit, for one, searches for readable JSON
    // and needs the plain form.
    bool secure;
    /// Turns the bytes of a good file into damaged ones.
    std::function<std::string(std::string)> damage;
};

std::string FlipBits(std::string bytes, std::size_t position, int mask) {
    // Throws for a position outside the text. A mask other than zero is sure to change the byte.
    bytes.at(position) = static_cast<char>(bytes.at(position) ^ mask);
    return bytes;
}

/// A digit of the run's location in the plain text ("3" becomes "2"), so that the file still parses.
std::string ChangeLocationDigit(std::string bytes) {
    // The searched text is 12 characters long, quotes, colon and space included, so the sum points
    // at the first digit. In ASCII '3' is 0x33, and flipping its lowest bit gives 0x32, which is
    // '2'.
    const std::size_t at = bytes.find("\"location\": ") + 12;
    return FlipBits(std::move(bytes), at, 0x01);
}

std::string FlipNearTheEnd(std::string bytes) {
    // Computed before the bytes are moved away. The input needs at least 20 bytes; with fewer the
    // subtraction wraps round and FlipBits throws.
    const std::size_t at = bytes.size() - 20;
    return FlipBits(std::move(bytes), at, 0x10);
}

class DamagedTargetTest : public SaveGenerationTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedTargetTest, LoadsEveryRecordAsThePassBeforeLeftIt) {
    const DamageCase c = GetParam();
    Stand older;
    {
        auto storage = Open(nullptr, c.secure);
        PlayLocation(*storage, 2);
        storage->SaveAllNow();
        // The first pass holds 8 stars, a buffer of 4 and location 2. The second, saved below,
        // holds 12 stars, an empty buffer and location 3.
        older = StandOf(*storage);
        EndLocation(*storage);
        storage->SaveAllNow();
    }
    const std::filesystem::path target = folder / "RunTest.slot";
    ReplaceFile(target, c.damage(ReadFile(target)));

    TestSupport::LogCapture log;
    auto storage = Open(nullptr, c.secure);
    // Only the run is damaged, yet all three records have to go back one pass. Taking just the run
    // from its backup would pair the wallet's 12 stars with a buffer of 4 that has already been
    // paid.
    EXPECT_EQ(StandOf(*storage), older) << "the stars would otherwise be paid twice";
    EXPECT_TRUE(Mentions(log, "RunTest.slot' cannot be loaded"));
    // The folder started empty and saw two saves, hence generation 2.
    EXPECT_TRUE(Mentions(log, "the last save (generation 2) cannot be read whole (RunTest damaged)"));

    // The folder now holds that generation: the next start loads it without a word.
    storage.reset();
    TestSupport::LogCapture second;
    EXPECT_EQ(StandOf(*Open(nullptr, c.secure)), older);
    EXPECT_EQ(second.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(second.Count(Engine::LogType::Warning), 0u);
}

// PlainDigitChanged is the case that leaves valid JSON behind, so parsing alone cannot notice it.
// The other plain cases cut the text in half or leave nothing of it, and the secure ones flip a
// byte near either end or keep just the first 17 bytes.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedTargetTest,
    ::testing::Values(
        DamageCase{"PlainDigitChanged", false, ChangeLocationDigit},
        DamageCase{"PlainTruncated", false, [](std::string b) { return b.substr(0, b.size() / 2); }},
        DamageCase{"PlainEmptied", false, [](std::string) { return std::string(); }},
        DamageCase{"SecureCiphertextByteFlipped", true, FlipNearTheEnd},
        DamageCase{"SecureFirstBlockByteFlipped", true,
                   [](std::string b) { return FlipBits(std::move(b), 3, 0x10); }},
        DamageCase{"SecureTruncatedToWholeBlocks", true, [](std::string b) { return b.substr(0, 1 + 16); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGenerationTest, ADamagedTargetNeverBecomesTheBackupEvenWhenTheSaveIsKilled) {
    // A folder of an older version: no marker, no digests. The run's target is damaged; its backup is good.
    WriteFile(folder / "WalletTest.slot", R"({"#": 0, "stars": 6})");
    // Cut off in the middle of a key, so it cannot be parsed and the backup has to supply the run.
    WriteFile(folder / "RunTest.slot", R"({"#": 0, "location": 3, "starsBuf)");
    WriteFile(folder / "RunTest.backup", R"({"#": 0, "location": 3, "starsBuffer": 2.0})");
    WriteFile(folder / "BoardTest.slot", R"({"#": 0, "location": 3, "units": [1, 2]})");
    // The run's part, location 3 with a buffer of 2, comes from the backup; the rest comes from
    // the targets.
    const Stand before{6, 2, 3, 3, {1, 2}};
    {
        TestSupport::LogCapture log;
        EXPECT_EQ(StandOf(*Open()), before);
    }
    TempFolder pristine;
    CopyFolder(folder.Path(), pristine.Path());
    const std::vector<std::string> steps = StepsOfTheSave(false, EndLocation);
    for (const std::string& step : steps) {
        // Linking this target would put the damaged file in the place of the backup, which is the
        // only good copy of the run.
        EXPECT_EQ(step.find("link RunTest.slot"), std::string::npos) << step;
    }

    for (int step = 1; step <= static_cast<int>(steps.size()); ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + ": " + steps[step - 1]);
        CopyFolder(pristine.Path(), folder.Path());
        ASSERT_EQ(SaveInAChildKilledAt(step, false, false, EndLocation), KillingFileSystem::KilledExitCode);
        TestSupport::LogCapture log;
        const Stand loaded = StandOf(*Open());
        // Either side of the commit is accepted, but no mixture: 6 stars with a buffer of 2 at
        // location 3, or 8 stars with an empty buffer at location 4.
        EXPECT_TRUE(loaded == before || loaded == Ended(before)) << loaded;
        // Compared byte for byte after each kill, including those that strike once the new run is
        // already in place.
        EXPECT_EQ(ReadFile(folder / "RunTest.backup"), R"({"#": 0, "location": 3, "starsBuffer": 2.0})");
    }
}

TEST_F(SaveGenerationTest, WithNoWholeGenerationLeftEachRecordLoadsItsNewestReadableFileAndSaysSo) {
    {
        auto storage = Open();
        PlayLocation(*storage, 2); // generation 1: all three
        storage->SaveAllNow();
        // No SetDirty follows: changing the buffer is enough to put the run into the next pass,
        // while the wallet and the board keep their files from the first.
        storage->Get<RunTestSlot>()->starsBuffer.SetValue(7.0f); // generation 2: the run only
        storage->SaveAllNow();
    }
    // The run's newest file is damaged (its backup holds generation 1), and the wallet is damaged twice
    // over: its target and the backup that holds the same version.
    ReplaceFile(folder / "RunTest.slot", "{ damaged");
    ReplaceFile(folder / "WalletTest.slot", "{ damaged");
    ReplaceFile(folder / "WalletTest.backup", "{ damaged");

    TestSupport::LogCapture log;
    auto storage = Open();
    // The 7 existed only in the damaged target. Its backup dates from the pass before and still
    // holds the 4 set by PlayLocation.
    EXPECT_EQ(storage->Get<RunTestSlot>()->starsBuffer.Value(), 4.0f) << "generation 1 of the run";
    EXPECT_EQ(storage->Get<WalletTestSlot>()->stars, 0.0) << "nothing of the wallet is left";
    EXPECT_EQ(storage->Get<BoardTestSlot>()->location, 2);
    EXPECT_TRUE(Mentions(log, "no whole save generation can be read (RunTest, WalletTest damaged)"))
        << Messages(log, Engine::LogType::Warning);
}

TEST_F(SaveGenerationTest, ADamagedMarkerLoadsTheRecordsFromTheirFiles) {
    {
        auto storage = Open();
        PlayLocation(*storage, 2);
        storage->SaveAllNow();
    }
    WriteFile(folder / CommitMarker::FileName, "{ \"format\": 1, \"gener");
    TestSupport::LogCapture log;
    auto storage = Open();
    // Losing the marker must not cost the player any records: their own files are still readable
    // and are used without it.
    EXPECT_EQ(storage->Get<RunTestSlot>()->location, 2);
    EXPECT_TRUE(Mentions(log, "Generation.commit' cannot be read"));
}

// ---- older folders and copies made by other tools ---------------------------------------------------

TEST_F(SaveGenerationTest, AFolderWithoutMarkerLoadsAndItsFirstSaveAddsTheMarkerAndTheDigests) {
    WriteFile(folder / "WalletTest.slot", R"({"#": 0, "stars": 6})");
    WriteFile(folder / "RunTest.slot", R"({"#": 0, "location": 3, "starsBuffer": 2.0})");
    WriteFile(folder / "RunTest.buffer", R"({"#": 0, "location": 9, "starsBuffer": 0.0})"); // never committed
    TestSupport::LogCapture log;
    auto storage = Open();
    // Location 9 from the uncommitted buffer must not show up. The board has no file at all, so it
    // has its defaults, location 1 and no units.
    EXPECT_EQ(StandOf(*storage), (Stand{6, 2, 3, 1, {}}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << Messages(log, Engine::LogType::Error);

    EndLocation(*storage);
    storage->SaveAllNow();
    std::string error;
    const auto marker = CommitMarker::Parse(ReadFile(folder / CommitMarker::FileName), error);
    ASSERT_TRUE(marker) << error;
    EXPECT_EQ(marker->generation, 1);
    // EndLocation marks all three records, so the board is listed too, although it had no file
    // before this save.
    EXPECT_EQ(marker->records.size(), 3u);
    const auto run = nlohmann::json::parse(ReadFile(folder / "RunTest.slot"));
    EXPECT_EQ(SlotDigest::Verify(run), SlotDigest::Check::Matches);
    // The marker and the file must carry the same digest; this is what ties a record file to its
    // generation.
    EXPECT_EQ(marker->records.at("RunTest"), SlotDigest::Of(run));

    // A reader that does not know the digest member reads the new file all the same.
    RunTestSlot oldReader;
    oldReader.ReadDocument(run);
    // Location 3 from the old file, plus the one step made by EndLocation.
    EXPECT_EQ(oldReader.location, 4);
}

TEST_F(SaveGenerationTest, ARestoredCopyOfTheSlotFilesIsLoadedAsItIsAndAMissingOneStartsFresh) {
    const TempFolder snapshot;
    Stand copied;
    {
        auto storage = Open();
        PlayLocation(*storage, 2);
        storage->SaveAllNow();
        copied = StandOf(*storage);
        for (const char* name : {"WalletTest.slot", "RunTest.slot"}) { // the board's file is not copied
            std::filesystem::copy_file(folder / name, snapshot.Path() / name);
        }
        // Two further passes move the marker on to newer contents, so that the copies restored
        // below no longer fit it.
        EndLocation(*storage);
        storage->SaveAllNow();
        PlayLocation(*storage, 3);
        storage->SaveAllNow();
    }
    // The restore: every record file goes, the copies come back; the marker stays behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string extension = entry.path().extension().string();
        // The marker ends in .commit and therefore escapes this filter.
        if (extension == ".slot" || extension == ".backup" || extension == ".buffer") {
            std::filesystem::remove(entry.path());
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(snapshot.Path())) {
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename().string());
    }

    TestSupport::LogCapture log;
    auto storage = Open();
    Stand expected = copied;
    // The copies bring back 8 stars, a buffer of 4 and the run at location 2. The board was not
    // among them, so it starts at its default location 1 without units.
    expected.boardLocation = 1;
    expected.units.clear();
    EXPECT_EQ(StandOf(*storage), expected);
    EXPECT_TRUE(Mentions(log, "does not describe the save folder"));

    storage->Get<BoardTestSlot>()->location = 2;
    storage->Get<BoardTestSlot>()->SetDirty();
    storage->SaveAllNow();
    storage.reset();
    TestSupport::LogCapture second;
    expected.boardLocation = 2;
    EXPECT_EQ(StandOf(*Open()), expected);
    // The save in between has written a marker that fits the folder again, so the mismatch is
    // reported once and not at every start.
    EXPECT_EQ(second.Count(Engine::LogType::Warning), 0u);
}

// ---- failing storage --------------------------------------------------------------------------------

struct StorageFailureCase {
    const char* name;
    friend void PrintTo(const StorageFailureCase& c, std::ostream* out) { *out << c.name; }
    int error;
    // Empty when the failure is logged but no error event is expected.
    std::optional<Distributor::Error> reported;
};

class FailingPassTest : public SaveGenerationTest,
                        public ::testing::WithParamInterface<StorageFailureCase> {};

TEST_P(FailingPassTest, APassThatCannotWriteEveryBufferSavesNoneAndLeavesTheFolderAsItWas) {
    const StorageFailureCase c = GetParam();
    // Shared with the storage, so the test can switch faults on and off while the storage stays
    // open.
    auto files = std::make_shared<PersistenceTest::FaultyFileSystem>();
    auto storage = Open(files);
    PlayLocation(*storage, 2);
    storage->SaveAllNow();
    const Stand before = StandOf(*storage);
    std::map<std::string, std::string> contents;
    // Keyed by file name, so the later comparison notices added and missing files as well as
    // changed contents.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        contents[entry.path().filename().string()] = ReadFile(entry.path());
    }
    std::vector<Distributor::Error> errors;
    storage->OnError.AddListener([&](Distributor::Error error) { errors.push_back(error); });

    TestSupport::LogCapture log;
    files->writesBeforeError = 1; // the first buffer is written, the second fails
    files->writeError = c.error;
    files->partialBytes = "{\"stars\": 1";
    EndLocation(*storage);
    storage->SaveAllNow();
    storage->SaveAllNow(); // tried again one period later: the same failure is not logged again

    // The first buffer was written without trouble, but its record counts as unsaved too: a pass
    // succeeds for all records or for none.
    EXPECT_EQ(storage->UnsavedRecords().size(), 3u);
    std::map<std::string, std::string> now;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        now[entry.path().filename().string()] = ReadFile(entry.path());
    }
    EXPECT_EQ(now, contents) << "no buffer left behind, no file changed";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << Messages(log, Engine::LogType::Error);
    if (c.reported) {
        // Unlike the log entry, the event is raised on every attempt, so the two saves give two
        // errors.
        EXPECT_EQ(errors, (std::vector<Distributor::Error>{*c.reported, *c.reported}));
    } else {
        EXPECT_TRUE(errors.empty());
    }
    // A second Storage reads what is on disk, while the first still holds the unsaved changes in
    // memory.
    EXPECT_EQ(StandOf(*Open()), before);

    // Nothing is marked dirty again here. The records are still unsaved from the failed attempts,
    // so a plain save has to pick them up.
    files->writeError = 0;
    storage->SaveAllNow();
    EXPECT_TRUE(storage->UnsavedRecords().empty());
    EXPECT_TRUE(Mentions(log, "saving works again after 2 failed attempts"));
    storage.reset();
    // The end of the location arrives once and whole: 12 stars, buffer 0, location 3.
    EXPECT_EQ(StandOf(*Open()), Ended(before));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailingPassTest,
    ::testing::Values(StorageFailureCase{"DiskFull", ENOSPC, Distributor::Error::OutOfMemory},
                      StorageFailureCase{"QuotaExceeded", EDQUOT, Distributor::Error::OutOfMemory},
                      StorageFailureCase{"ReadOnlyFileSystem", EROFS, Distributor::Error::ReadOnly},
                      StorageFailureCase{"PermissionDenied", EACCES, Distributor::Error::ReadOnly},
                      StorageFailureCase{"OtherFailure", EBADF, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::Persistence
