/*
 * Checks that loading the shipped sound recipes ahead of time on a worker gives the same result as
 * loading them on the spot. Both ways run over one temporary content folder with a broken recipe
 * in it, and count, sounds found and log lines are then compared.
 */
#include "services/audio/GameSounds.h"

#include "engine/core/Runtime.h"
#include "engine/platform/ContentPath.h"
#include "engine/platform/PlatformLog.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Services::GameSounds;

/// What a load made and wrote to the log.
struct Loaded {
    int count = 0;
    std::vector<std::string> found;
    std::vector<std::string> log;
};

Loaded Read(const TestSupport::LogCapture& capture, int count) {
    Loaded loaded;
    loaded.count = count;
    // Walks the names in their fixed order, so two loads can be compared as plain lists.
    for (const std::string_view name : GameSounds::Names()) {
        if (GameSounds::Get(name) != nullptr) {
            loaded.found.emplace_back(name);
        }
    }
    for (const Engine::LogEntry& entry : capture.entries) {
        // The stack trace has to be present but stays out of the compared text.
        EXPECT_FALSE(entry.stackTrace.empty()) << entry.message;
        loaded.log.push_back(std::string(Engine::LogTypeName(entry.type)) + " " + entry.message);
    }
    return loaded;
}

TEST(GameSoundsTest, RecipesReadOnAWorkerGiveTheSoundsAndTheLogOfRecipesReadWhereTheyAreTaken) {
    TestSupport::TempFolder content;
    // Works on a copy, so the broken recipe added next never reaches the source content.
    std::filesystem::copy(std::filesystem::path(TW_SOURCE_CONTENT_DIR) / "audio", content.path / "audio");
    std::ofstream(content.path / "audio" / "broken.json") << "{ not json";
    Engine::ContentPath::SetOverride(content.path);
    Loaded atOnce;
    {
        Engine::Runtime runtime;
        TestSupport::LogCapture capture;
        atOnce = Read(capture, GameSounds::LoadShipped());
    }
    Loaded preloaded;
    {
        Engine::Runtime runtime;
        TestSupport::LogCapture capture;
        GameSounds::PreloadShipped();
        // Written between the preload and the load. It has to come first in the log, ahead of the
        // recipe errors, which therefore may not appear before LoadShipped takes the results.
        Engine::PlatformLog::Message("written while the recipes are read");
        preloaded = Read(capture, GameSounds::LoadShipped());
    }
    Engine::ContentPath::ClearOverride();

    EXPECT_GT(atOnce.count, 0);
    EXPECT_EQ(preloaded.count, atOnce.count);
    EXPECT_EQ(preloaded.found, atOnce.found);
    ASSERT_FALSE(atOnce.log.empty()) << "the broken recipe is reported";
    std::vector<std::string> expected{"Log written while the recipes are read"};
    expected.insert(expected.end(), atOnce.log.begin(), atOnce.log.end());
    EXPECT_EQ(preloaded.log, expected);
}

} // namespace
