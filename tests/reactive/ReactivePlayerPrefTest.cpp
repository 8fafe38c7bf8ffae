/*
 * Checks reactive values whose contents live in PlayerPrefs under a key. Reads consult the store
 * and fall back to the default, while a write is compared with the current reading and is stored
 * and announced only if it differs. The fixture redirects the store to a temporary folder and
 * unloads it before and after each test, so tests do not share values.
 */
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "reactive/ReactivePlayerPrefBool.h"
#include "reactive/ReactivePlayerPrefDateTime.h"
#include "reactive/ReactivePlayerPrefFloat.h"
#include "reactive/ReactivePlayerPrefInt.h"
#include "reactive/ReactivePlayerPrefString.h"
#include "reactive/ReactivePlayerPrefTimeSpan.h"
#include "support/LogCapture.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Game::Reactive;
using namespace std::chrono;
using Engine::PlayerPrefs;

/// Points the player preference store at a fresh temporary folder for one test.
class ReactivePlayerPrefTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-reactive-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so pattern holds the real folder
        // name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        folder = pattern;
        Engine::Application::SetDataPathOverride(folder);
        // Drops values already in memory, so that the next access uses the new folder.
        PlayerPrefs::Unload();
    }

    void TearDown() override {
        PlayerPrefs::Unload();
        Engine::Application::ClearDataPathOverride();
        // The overload with an error code reports a failed removal through it, where the other one
        // would throw during teardown.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::filesystem::path folder;
};

TEST_F(ReactivePlayerPrefTest, FreshBoolReadsItsDefaultAndWritingItChangesNothing) {
    ReactivePlayerPrefBool sound("AudioController::Sound", true);
    int events = 0;
    sound.OnChanged().AddListener([&](bool) { ++events; });

    EXPECT_TRUE(sound.Value());
    EXPECT_TRUE(sound.IsDefault());
    // With no key stored, the value already reads as its default true. Writing true is therefore
    // no change: no event is raised and no key is created.
    sound = true;

    EXPECT_EQ(events, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("AudioController::Sound"));
}

TEST_F(ReactivePlayerPrefTest, BoolWritesAnnounceEachChangeAndStoreOneOrZero) {
    ReactivePlayerPrefBool music("AudioController::Music", true);
    std::vector<bool> heard;
    music.OnChanged().AddListener([&](bool value) { heard.push_back(value); });

    music = false;
    // The fallback -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("AudioController::Music", -1), 0);
    EXPECT_FALSE(music.IsDefault());
    // The store now holds 0, so going back to the default is a real change and is written as 1.
    music = true;

    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(PlayerPrefs::GetInt("AudioController::Music", -1), 1);
    PlayerPrefs::SetInt("AudioController::Music", 7);
    EXPECT_TRUE(music.Value()) << "any non-zero integer is true";
}

TEST_F(ReactivePlayerPrefTest, ComparesAgainstTheStoreNotTheLastWrite) {
    // Two objects share one key. They see the same value, but each has its own listeners, and a
    // write notifies only those of the object it was made through.
    ReactivePlayerPrefInt first("count", 0);
    ReactivePlayerPrefInt second("count", 0);
    int firstEvents = 0;
    int secondEvents = 0;
    first.OnChanged().AddListener([&](int) { ++firstEvents; });
    second.OnChanged().AddListener([&](int) { ++secondEvents; });

    first = 3;
    EXPECT_EQ(second.Value(), 3) << "same key, same stored value";
    EXPECT_EQ(secondEvents, 0) << "separate events";

    // Writes behind the object's back, without raising its event. A cached last value of 3 would
    // make the next assignment look unchanged.
    PlayerPrefs::SetInt("count", 9);
    first = 3;
    EXPECT_EQ(firstEvents, 2) << "the store held 9, so writing 3 is a change";
}

TEST_F(ReactivePlayerPrefTest, ValuesSurviveARestartOfTheStore) {
    ReactivePlayerPrefFloat volume("volume", 1.0f);
    ReactivePlayerPrefString name("name", "guest");
    volume = 0.25f;
    name = "Ada";
    // Save must precede Unload, because the values below are read by new objects and can come only
    // from the reloaded store.
    PlayerPrefs::Save();
    PlayerPrefs::Unload();

    EXPECT_EQ(ReactivePlayerPrefFloat("volume", 1.0f).Value(), 0.25f);
    EXPECT_EQ(ReactivePlayerPrefString("name", "guest").Value(), "Ada");
    EXPECT_EQ(ReactivePlayerPrefString("other", "guest").Value(), "guest");
}

TEST_F(ReactivePlayerPrefTest, DateTimeIsStoredAsInvariantTextAndBadTextReadsAsDefault) {
    const DateTime fallback = sys_days{2020y / 1 / 1};
    ReactivePlayerPrefDateTime lastVisit("lastVisit", fallback);
    EXPECT_EQ(lastVisit.Value(), fallback);

    // The stored text puts the month first and uses a 24-hour clock, so 7 March becomes 03/07.
    lastVisit = sys_days{2024y / 3 / 7} + 14h + 5min + 9s;
    EXPECT_EQ(PlayerPrefs::GetString("lastVisit"), "03/07/2024 14:05:09");
    EXPECT_EQ(lastVisit.Value(), sys_days{2024y / 3 / 7} + 14h + 5min + 9s);

    PlayerPrefs::SetString("lastVisit", "yesterday-ish");
    EXPECT_EQ(lastVisit.Value(), fallback);
    // IsDefault goes by the value read, not by the presence of the key: the key exists here, but
    // its text cannot be parsed.
    EXPECT_TRUE(lastVisit.IsDefault());
}

TEST_F(ReactivePlayerPrefTest, TimeSpanIsStoredAsFloatDays) {
    ReactivePlayerPrefTimeSpan cooldown("cooldown", TimeSpan::zero());
    cooldown = duration_cast<TimeSpan>(36h);

    // 36 hours are 1.5 days, which a float holds exactly, so the round trip can be compared
    // without a tolerance.
    EXPECT_EQ(PlayerPrefs::GetFloat("cooldown"), 1.5f);
    EXPECT_EQ(cooldown.Value(), duration_cast<TimeSpan>(36h));
    // The text form is days, a dot, then hours, minutes and seconds: one day and twelve hours.
    EXPECT_EQ(cooldown.ToString(), "cooldown=1.12:00:00");
}

TEST_F(ReactivePlayerPrefTest, ToStringIsKeyEqualsValue) {
    ReactivePlayerPrefBool sound("AudioController::Sound", true);
    EXPECT_EQ(sound.ToString(), "AudioController::Sound=True");
    ReactivePlayerPrefFloat volume("volume", 0.5f);
    EXPECT_EQ(volume.ToString(), "volume=0.5");
    ReactivePlayerPrefDateTime visit("visit", sys_days{2001y / 12 / 31});
    EXPECT_EQ(visit.ToString(), "visit=12/31/2001 00:00:00");
}

TEST_F(ReactivePlayerPrefTest, UntypedWriteOfTheTypeGoesThroughTheChangeRule) {
    ReactivePlayerPrefInt level("level", 1);
    std::vector<int> heard;
    level.OnChanged().AddListener([&](int value) { heard.push_back(value); });
    // Writing through the untyped interface still compares with the store, so the second 4 is
    // silent. A plain ReactiveValue differs here: its untyped write raises no events at all.
    IReadWriteReactive<>& untyped = level;

    untyped.SetValueUntyped(4);
    untyped.SetValueUntyped(4);

    EXPECT_EQ(heard, (std::vector<int>{4}));
    EXPECT_EQ(untyped.GetValueUntyped(), nlohmann::json(4));
}

TEST_F(ReactivePlayerPrefTest, UntypedWriteOfAnotherTypeIsRefusedWithAnError) {
    ReactivePlayerPrefBool sound("AudioController::Sound", true);
    ReactivePlayerPrefDateTime visit("visit", sys_days{2001y / 1 / 1});
    int events = 0;
    sound.OnChanged().AddListener([&](bool) { ++events; });
    TestSupport::LogCapture log;

    // False is stored as the integer 0, yet an untyped 0 is refused, and so is the text "false".
    // The refusal is logged instead of thrown, and neither the store nor the listeners notice it.
    sound.SetValueUntyped(0);
    sound.SetValueUntyped("false");
    visit.SetValueUntyped(5);

    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Trying to set 0 to Boolean"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Trying to set false to Boolean"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Trying to set 5 to DateTime"));
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("AudioController::Sound"));
}

} // namespace
