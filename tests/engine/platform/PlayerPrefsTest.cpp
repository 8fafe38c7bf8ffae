/*
 * Checks that player preferences keep their values, kinds and deletions across a restart, and how
 * they react to damaged files and failed writes. The tests share one static store, so the fixture
 * points it at a fresh folder and unloads it around each test. The usual path is to set values,
 * have them written by Save, Update or Quit, unload, and read again, which forces the values to
 * come from prefs.json. The last two tests exercise the text format alone, without the store or a
 * folder.
 */
#include "engine/platform/PlayerPrefs.h"

#include "PlatformTestSupport.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefsFile.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using Engine::Application;
using Engine::LogType;
using Engine::PlayerPrefs;

namespace {

/// A store in a temporary data folder; Restart() reads it back as a new run of the game would.
class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // The override comes before the unload, so the next access reads from this test's folder
        // and not from values left by an earlier test.
        Application::SetDataPathOverride(data.path());
        PlayerPrefs::Unload();
    }
    void TearDown() override {
        // Unloading while the override still stands keeps this test's values from being carried
        // over to the normal data path. The folder still exists here, since gtest destroys the
        // fixture's members after TearDown.
        PlayerPrefs::Unload();
        Application::ClearDataPathOverride();
        // One test calls Quit, and a request left standing would reach the tests after it.
        Application::ResetQuitRequest();
    }
    static void Restart() { PlayerPrefs::Unload(); }
    std::filesystem::path File() const { return data.path() / "prefs.json"; }
    std::filesystem::path BrokenCopy() const { return data.path() / "prefs.json.broken"; }

    PlatformTests::TempFolder data;
};

} // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetInt("AudioController::Sound", 1);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("volume", 0.1f);
    // JSON has no number form for NaN or infinity, so these two values need a form of their own in
    // the file.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("name", "Zoë \"the\" merger\n\ttab");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();

    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("AudioController::Sound", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("min", 0), std::numeric_limits<int>::min());
    // Compared exactly, not nearly: the written text must carry enough digits to give back the
    // same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.0f), 0.1f);
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 0.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf", 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString("name", "x"), "Zoë \"the\" merger\n\ttab");
    // HasKey tells a stored empty string apart from a key that was never set.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
}

TEST_F(PlayerPrefsTest, ReadingAnotherKindGivesTheDefaultAndSettingAnotherKindReplaces) {
    PlayerPrefs::SetString("k", "12");

    // The text "12" is not converted to a number: asking for another kind acts as if the key were
    // missing, so the defaults 5 and 2.5 come back.
    EXPECT_EQ(PlayerPrefs::GetInt("k", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");

    PlayerPrefs::SetInt("k", 12);
    // A key holds one value of one kind. Setting the int drops the string, and the int 12 is not
    // widened to a float either, hence the -1 below.
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("k", 0), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
}

TEST_F(PlayerPrefsTest, DeletionsArePersisted) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    // Removing a key has to count as a change, or the second Save would leave "a" in the file.
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, UpdateWritesChangesAtMostOncePerSecond) {
    PlayerPrefs::SetInt("n", 1);
    // Setting a value touches memory alone; the file appears with the first Update.
    EXPECT_FALSE(std::filesystem::exists(File()));

    PlayerPrefs::Update(10.0);
    EXPECT_NE(PlatformTests::ReadFile(File()).find("\"n\""), std::string::npos);

    PlayerPrefs::SetInt("m", 2);
    // Half a second after the write at 10.0 the change has to wait. At 11.0 exactly one second has
    // passed, and that is already enough.
    PlayerPrefs::Update(10.5);
    EXPECT_EQ(PlatformTests::ReadFile(File()).find("\"m\""), std::string::npos);

    PlayerPrefs::Update(11.0);
    EXPECT_NE(PlatformTests::ReadFile(File()).find("\"m\""), std::string::npos);

    // A frame loop that starts again from zero still gets its changes written.
    PlayerPrefs::SetInt("z", 3);
    PlayerPrefs::Update(0.0);
    EXPECT_NE(PlatformTests::ReadFile(File()).find("\"z\""), std::string::npos);
}

TEST_F(PlayerPrefsTest, QuittingWritesPendingChanges) {
    PlayerPrefs::SetString("last", "value");

    // No Save or Update runs here, so the value found after the restart must have been written by
    // Quit.
    Application::Quit();

    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("last"), "value");
}

TEST_F(PlayerPrefsTest, SaveLeavesOnlyTheFileBehind) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    // The second Save replaces an existing file, and neither save may leave a helper file next to
    // it.
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Save();

    EXPECT_EQ(PlatformTests::FolderEntries(data.path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PlayerPrefsTest, BrokenFileIsReportedOnceReadAsEmptyAndKept) {
    // Three braces are opened and one is closed, so the whole document is unreadable although the
    // entry for "a" looks complete.
    const std::string garbage = "{\"entries\": {\"a\": {\"int\": 1}";
    PlatformTests::WriteFile(File(), garbage);
    TestSupport::LogCapture capture;

    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // Nothing was set, so this Save must leave the damaged file as it is; the check on File()
    // below depends on that.
    PlayerPrefs::Save();

    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    ASSERT_FALSE(capture.entries.empty());
    EXPECT_NE(capture.entries[0].message.find("PlayerPrefs: \"" + File().string() + "\" cannot be read"),
              std::string::npos)
        << capture.entries[0].message;
    EXPECT_EQ(PlatformTests::ReadFile(File()), garbage);
    EXPECT_EQ(PlatformTests::ReadFile(BrokenCopy()), garbage);

    // The first real change replaces prefs.json with a readable file, while the copy keeps the old
    // bytes. The restart then finds nothing to complain about, and the error count stays at one.
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("b", 0), 2);
    EXPECT_EQ(PlatformTests::ReadFile(BrokenCopy()), garbage);
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(PlayerPrefsTest, BadEntriesAreSkippedAndTheGoodOnesKept) {
    // 4294967296 is 2^32, beyond an int's 2147483647; 1e300 is beyond a float's range of about
    // 3.4e38; a bare 5 names no kind. Each is dropped on its own, without taking its neighbours
    // along.
    const std::string text = R"({"format": 1, "entries": {
        "good": {"int": 4},
        "tooBig": {"int": 4294967296},
        "notFloat": {"float": 1e300},
        "wrongShape": 5,
        "fine": {"string": "ok"}}})";
    PlatformTests::WriteFile(File(), text);
    TestSupport::LogCapture capture;

    EXPECT_EQ(PlayerPrefs::GetInt("good", 0), 4);
    EXPECT_EQ(PlayerPrefs::GetString("fine"), "ok");
    EXPECT_FALSE(PlayerPrefs::HasKey("tooBig"));
    EXPECT_FALSE(PlayerPrefs::HasKey("notFloat"));
    EXPECT_FALSE(PlayerPrefs::HasKey("wrongShape"));

    // One message covers all the skipped entries and names each key, rather than one message per
    // entry.
    ASSERT_EQ(capture.Count(LogType::Error), 1u);
    for (const char* key : {"tooBig", "notFloat", "wrongShape"}) {
        EXPECT_NE(capture.entries[0].message.find(key), std::string::npos) << key;
    }
    // The copy holds the original text, including the entries that were skipped on reading.
    EXPECT_EQ(PlatformTests::ReadFile(BrokenCopy()), text);
}

TEST_F(PlayerPrefsTest, FailedWriteKeepsChangesAndIsLoggedOnceUntilItWorks) {
    PlayerPrefs::SetInt("keep", 1);
    // With the data folder gone, the saves below have nowhere to write.
    std::filesystem::remove_all(data.path());
    TestSupport::LogCapture capture;

    PlayerPrefs::Save();
    PlayerPrefs::Save();
    EXPECT_EQ(capture.Count(LogType::Error), 1u);

    std::filesystem::create_directory(data.path());
    // No value is set again before this Save, so the 1 read after the restart shows that the
    // failed saves kept the change pending.
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("keep", 0), 1);
}

TEST(PlayerPrefsFile, ParsesWhatItWrites) {
    // One entry of each kind; the comparison covers the kinds as well as the values.
    Engine::PlayerPrefEntries entries{{"i", -3}, {"f", 2.5f}, {"s", std::string("text")}};

    const auto parsed = Engine::PlayerPrefsFile::Parse(Engine::PlayerPrefsFile::Serialize(entries));

    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.entries, entries);
}

TEST(PlayerPrefsFile, UnusableDocumentsGiveNoEntriesAndAReason) {
    // Empty text, a list at the top, a list as "entries", plain words, and an object without
    // "entries": each must give exactly one problem, not a string of follow-up errors.
    for (const char* text : {"", "[]", "{\"entries\": []}", "not json", "{\"format\": 1}"}) {
        const auto parsed = Engine::PlayerPrefsFile::Parse(text);
        EXPECT_TRUE(parsed.entries.empty()) << text;
        EXPECT_EQ(parsed.problems.size(), 1u) << text;
    }
}
