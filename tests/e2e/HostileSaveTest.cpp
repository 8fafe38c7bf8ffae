/*
 * Starts the game over deliberately broken save files and checks that it keeps running and reports
 * them. Each row of hostileSaves builds the bytes of one record file; the test writes them into a
 * fresh data folder, starts a session and waits for the location to load. It then searches the
 * captured log for the row's text and lets the bot play until a battle begins. The helpers before
 * the table write valid documents in the game's own form, so a row that damages one differs from a
 * good file only by that damage.
 */
#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/SlotDigest.h"
#include "persistence/StorageSettings.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace EndToEnd {
namespace {

using Game::Persistence::JsonSlotSerializer;
using Game::Persistence::SlotDigest;
using Game::Progress::LocationState;

/// One save file as a player might find it after a bad disk, a bad copy or a hand edit.
struct HostileSave {
    const char* name;
    const char* file; ///< the record file it replaces
    /// The file's bytes; `form` says how a good document is written (for the damages of a written file).
    std::function<std::string(const JsonSlotSerializer& form)> bytes;
    // Matched as a substring of one log message, so a row may give just part of the message.
    const char* named; ///< what the log must name
    // gtest finds this function by its argument types and prints the row's name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const HostileSave& save, std::ostream* out) { *out << save.name; }
};

// Takes the key from the default settings, so that a damaged file is refused for its damage and
// not for a foreign key.
JsonSlotSerializer ShippedForm() {
    return JsonSlotSerializer(Game::Persistence::StorageSettings::LoadDefault().securityKey);
}

/// A document written as the game writes it, with its digest, in the plain or the secure form.
std::string Written(const JsonSlotSerializer& form, nlohmann::json document, bool secure) {
    // The digest has to be stamped before encoding to become part of the bytes. The document is a
    // by-value copy, so the shared progressAtWave2 stays unchanged.
    SlotDigest::Stamp(document);
    return form.Encode(document, secure);
}

std::string Plain(const char* text) {
    return text;
}

// A valid record: wave 2 lies within the 0 to 4 that the WavePastTheEnd row quotes for location 1,
// so the value itself gives no reason for a refusal.
const nlohmann::json progressAtWave2 = {{"#", 0},
                                        {"CurrentLocation", 1},
                                        {"CurrentWave", 2},
                                        {"LocationState", 1},
                                        {"StarsBuffer", 2.0},
                                        {"IsFirstStart", false}};

// XOR flips just the bits set in mask and keeps the length; at() throws when the position lies
// past the end.
std::string FlipAt(std::string bytes, std::size_t position, int mask) {
    bytes.at(position) = static_cast<char>(bytes.at(position) ^ mask);
    return bytes;
}

// Each row becomes one test. A file refused for its first byte is reported with that byte in hex:
// '[' gives 5b, and the byte order mark begins with ef.
const HostileSave hostileSaves[] = {
    // Values out of range: read, then mended with a warning.
    {"PhaseOutOfRange", "Progress.slot", [](auto&) { return Plain(R"({"LocationState": 42})"); },
     "ProgressSlot: LocationState 42 is no location phase"},
    {"PlacingPhase", "Progress.slot",
     [](auto&) { return Plain(R"({"CurrentWave": 1, "LocationState": 4})"); },
     "ProgressSlot: LocationState WaitingPlacingCells"},
    {"NegativeLocation", "Progress.slot", [](auto&) { return Plain(R"({"CurrentLocation": -3})"); },
     "ProgressSlot: CurrentLocation -3 is outside the locations 1 to 5"},
    {"WavePastTheEnd", "Progress.slot", [](auto&) { return Plain(R"({"CurrentWave": 1000})"); },
     "ProgressSlot: CurrentWave 1000 is outside the waves 0 to 4 of location 1"},
    {"NegativeStarBuffer", "Progress.slot", [](auto&) { return Plain(R"({"StarsBuffer": -7.5})"); },
     "ProgressSlot: StarsBuffer -7.5"},
    {"NegativeCoins", "Economy.slot", [](auto&) { return Plain(R"({"Resources": {"coin": -50}})"); },
     "EconomySlot: Resources[coin] -50"},
    {"MergeLimitBelowTheList", "Battle.slot", [](auto&) { return Plain(R"({"EntityUpgrades": {"4": -5}})"); },
     "BattleSlot: EntityUpgrades[4] -5 is outside the levels 0 to"},
    {"UnknownUpgradeKind", "Battle.slot", [](auto&) { return Plain(R"({"EntityUpgrades": {"99": 1}})"); },
     "BattleSlot: EntityUpgrades[99] 1 is the level of no upgrade kind"},
    {"NullCollection", "Battle.slot", [](auto&) { return Plain(R"({"CollectionDataList": [null]})"); },
     "BattleSlot: CollectionDataList[0] null"},
    {"UnitLimitPastTheTable", "Battle.slot",
     [](auto&) { return Plain(R"({"CollectionDataList": [{"Collection": "Spider", "Level": 77}]})"); },
     "BattleSlot: CollectionDataList[0].Level 77"},
    {"UnknownUnitKind", "Merge.slot",
     [](auto&) { return Plain(R"({"Entities": [{"Id": "Dragon", "Level": 1, "X": 1, "Y": 1}]})"); },
     "MergeSlot: Entities[0].Id Dragon is no unit kind"},
    {"UnitLevelPastTheTable", "Merge.slot",
     [](auto&) { return Plain(R"({"Entities": [{"Id": "Spider", "Level": 40, "X": 1, "Y": 1}]})"); },
     "MergeSlot: Entities[0].Level 40 is no level of Spider"},
    {"NullUnit", "Merge.slot", [](auto&) { return Plain(R"({"Entities": [null]})"); },
     "MergeSlot: Entities[0] null"},
    {"NegativeTutorialStep", "Tutorial.slot", [](auto&) { return Plain(R"({"TutorialStep": -2})"); },
     "TutorialSlot: TutorialStep -2"},
    // Wrong types and numbers no member can hold: the file is refused, naming the member.
    {"TextForAWave", "Progress.slot", [](auto&) { return Plain(R"({"CurrentWave": "abc"})"); },
     "CurrentWave: Cannot read \"abc\" as Int32"},
    {"FractionForALocation", "Progress.slot", [](auto&) { return Plain(R"({"CurrentLocation": 2.5})"); },
     "CurrentLocation: Cannot read 2.5 as Int32"},
    {"HugeLocation", "Progress.slot", [](auto&) { return Plain(R"({"CurrentLocation": 1e30})"); },
     "CurrentLocation: Cannot read 1e+30 as Int32"},
    {"HugeStarBuffer", "Progress.slot", [](auto&) { return Plain(R"({"StarsBuffer": 1e300})"); },
     "StarsBuffer: Cannot read 1e+300 as Single"},
    {"TextForAUnitLevel", "Merge.slot",
     [](auto&) { return Plain(R"({"Entities": [{"Id": "Spider", "Level": "x", "X": 1, "Y": 1}]})"); },
     "Entities[0].Level: Cannot read \"x\" as Int32"},
    {"ArrayForARecord", "Economy.slot", [](auto&) { return Plain("[1, 2, 3]"); },
     "Economy.slot' cannot be loaded: Unknown signature 5b"},
    // Damaged files: the digest or the form refuses them.
    {"PlainDigitFlipped", "Progress.slot",
     [](auto& form) {
         const std::string bytes = Written(form, progressAtWave2, false);
         // The quoted name takes 13 characters, the colon and the space two more, so offset 15 is
         // the digit: '2' (0x32) becomes '3' (0x33). The result is still well-formed JSON with a
         // wave in range, so it takes the digest to give the change away.
         return FlipAt(bytes, bytes.find("\"CurrentWave\": 2") + 15, 0x01);
     },
     "Progress.slot' cannot be loaded: its content does not match its digest"},
    {"SecureByteFlipped", "Progress.slot",
     [](auto& form) {
         const std::string bytes = Written(form, progressAtWave2, true);
         // Changes one bit in the fifth byte from the end; the length stays the same, so a size
         // check could not notice it.
         return FlipAt(bytes, bytes.size() - 5, 0x20);
     },
     "Progress.slot' cannot be loaded"},
    {"PlainTruncated", "Progress.slot",
     [](auto& form) {
         const std::string bytes = Written(form, progressAtWave2, false);
         return bytes.substr(0, bytes.size() / 2);
     },
     "Progress.slot' cannot be loaded"},
    {"SecureTruncated", "Progress.slot",
     [](auto& form) {
         const std::string bytes = Written(form, progressAtWave2, true);
         return bytes.substr(0, 17);
     },
     "Progress.slot' cannot be loaded"},
    {"ByteOrderMark", "Progress.slot", [](auto&) { return Plain("\xEF\xBB\xBF{}"); }, "Unknown signature ef"},
};

class HostileSaveTest : public ::testing::TestWithParam<HostileSave> {};

TEST_P(HostileSaveTest, TheGameStartsAndPlaysAndTheLogNamesTheMember) {
    const HostileSave& save = GetParam();
    // Order matters from here: the folder must exist before the file is written, the file must be
    // closed before the session reads it, and the log must listen before the session's constructor
    // loads the first scene.
    StartupTests::TempDataFolder data;
    { std::ofstream(data.path() / save.file, std::ios::binary) << save.bytes(ShippedForm()); }
    TestSupport::LogCapture log;
    GameSession game(5);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 10.0));
    const bool named = std::any_of(log.entries.begin(), log.entries.end(), [&](const Engine::LogEntry& e) {
        return e.message.find(save.named) != std::string::npos;
    });
    std::string problems;
    for (const Engine::LogEntry& entry : log.entries) {
        if (entry.type == Engine::LogType::Warning || entry.type == Engine::LogType::Error) {
            problems += "\n  " + entry.message;
        }
    }
    EXPECT_TRUE(named) << "nothing in the log names '" << save.named << "'; it says:" << problems;

    // The location goes on as a player would play it: a unit is bought, a wave is fought.
    Game::App::PlayerBot& bot = game.StartBot(1);
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Progress().LocationState->Value() == LocationState::BattleInProgress; }, 120.0))
        << bot.stallReason();
    // Warnings and errors are allowed, since reporting the bad file is the point; a logged
    // exception is not.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

// The returned name becomes the last part of the test's name, so gtest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Saves, HostileSaveTest, ::testing::ValuesIn(hostileSaves),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace EndToEnd
