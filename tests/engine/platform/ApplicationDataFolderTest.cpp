/*
 * Checks which folder the application picks for its data, and what it reports when that folder
 * must be created or cannot be used. The tests point the application at a folder through
 * environment variables or the path override, then ask for the path or have the folder made. The
 * override stays set between calls, so the fixture clears it after a test, also when an assertion
 * ended that test early.
 */
#include "PlatformTestSupport.h"
#include "engine/platform/Application.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using Engine::Application;
using PlatformTests::ScopedEnv;
using PlatformTests::TempFolder;

namespace {

class DataFolder : public testing::Test {
protected:
    void TearDown() override { Application::ClearDataPathOverride(); }
};

// In the optional fields nullopt stands for a variable or override that is not set, which differs
// from an empty string: one case sets TILEWARDEN_DATA_DIR to "" and expects the next source to be
// used.
struct DataPathCase {
    const char* name;
    std::optional<std::string> dataDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::optional<std::string> commandLine;
    std::string expected;
};

} // namespace

TEST_F(DataFolder, ChosenFromOverrideThenEnvironment) {
    const DataPathCase cases[] = {
        {"override wins", "/env/data", "/xdg", "/home/u", "/cli/data", "/cli/data"},
        {"TILEWARDEN_DATA_DIR", "/env/data", "/xdg", "/home/u", std::nullopt, "/env/data"},
        {"empty TILEWARDEN_DATA_DIR is ignored", "", "/xdg", "/home/u", std::nullopt, "/xdg/tilewarden"},
        {"XDG_DATA_HOME", std::nullopt, "/xdg", "/home/u", std::nullopt, "/xdg/tilewarden"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, "rel/xdg", "/home/u", std::nullopt,
         "/home/u/.local/share/tilewarden"},
        {"HOME", std::nullopt, std::nullopt, "/home/u", std::nullopt, "/home/u/.local/share/tilewarden"},
    };
    for (const DataPathCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv dataDir("TILEWARDEN_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        if (c.commandLine) {
            Application::SetDataPathOverride(*c.commandLine);
        } else {
            // The first case leaves its override behind. Without this call "/cli/data" would win
            // in the later cases too.
            Application::ClearDataPathOverride();
        }
        EXPECT_EQ(Application::DataPath(), std::filesystem::path(c.expected));
    }
}

TEST_F(DataFolder, CreatedOnDemandWithMissingParents) {
    TempFolder temp;
    const auto folder = temp.path() / "a" / "b" / "tilewarden";
    ScopedEnv dataDir("TILEWARDEN_DATA_DIR", folder.string());
    TestSupport::LogCapture capture;

    EXPECT_EQ(Application::persistentDataPath(), folder);

    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Only the owner gets access: read, write and enter, which is mode 0700.
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
    // Asking again for a folder that now exists is no error.
    EXPECT_EQ(Application::EnsureDataFolder(), std::nullopt);
    EXPECT_TRUE(capture.entries.empty());
}

TEST_F(DataFolder, FolderUnderARegularFileGivesAClearErrorLoggedOnce) {
    TempFolder temp;
    const auto blocker = temp.path() / "file";
    // A regular file cannot have children, so creating a folder below it fails with "Not a
    // directory".
    PlatformTests::WriteFile(blocker, "x");
    const auto folder = blocker / "tilewarden";
    Application::SetDataPathOverride(folder);
    TestSupport::LogCapture capture;

    const auto error = Application::EnsureDataFolder();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(folder.string()), std::string::npos) << *error;
    EXPECT_NE(error->find("Not a directory"), std::string::npos) << *error;

    // The path is returned even though the folder cannot be made. The three calls of this test
    // together leave a single log entry.
    EXPECT_EQ(Application::persistentDataPath(), folder);
    EXPECT_EQ(Application::persistentDataPath(), folder);
    ASSERT_EQ(capture.entries.size(), 1u);
    EXPECT_EQ(capture.entries[0].type, Engine::LogType::Error);
    EXPECT_EQ(capture.entries[0].message, "Application: " + *error);
}

TEST_F(DataFolder, ExistingRegularFileIsNotAFolder) {
    TempFolder temp;
    const auto file = temp.path() / "tilewarden";
    PlatformTests::WriteFile(file, "x");
    Application::SetDataPathOverride(file);

    const auto error = Application::EnsureDataFolder();

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
}

TEST_F(DataFolder, ReadOnlyFolderIsReported) {
    // Permission bits do not stop root from writing, so the failure could not be provoked.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write anywhere";
    }
    TempFolder temp;
    const auto folder = temp.path() / "ro";
    // Mode 0500 lets the owner list and enter the folder but not create files in it.
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0500);
    Application::SetDataPathOverride(folder);

    const auto error = Application::EnsureDataFolder();

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Cannot write to the data folder \"" + folder.string() + "\""), std::string::npos)
        << *error;
}
