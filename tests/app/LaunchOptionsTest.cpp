/*
 * Pins down how ParseLaunchOptions turns a list of argument strings into either a set of options
 * or an error message. On refusal the result's options member is empty and error holds the text,
 * so a test checks options before reading through it. Values may follow an option as the next
 * argument or after an equals sign, while plain switches accept no value. Some options are valid
 * alone but refused together, above all next to --replay.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

using Game::App::ParseLaunchOptions;

TEST(LaunchOptions, ReadsEveryOptionInBothForms) {
    const auto spaced = ParseLaunchOptions(
        {"--headless", "--frames", "600", "--seed", "1", "--data-dir", "/tmp/x", "--screenshot", "a.png"});
    const auto joined = ParseLaunchOptions(
        {"--headless", "--frames=600", "--seed=1", "--data-dir=/tmp/x", "--screenshot=a.png"});
    // Both spellings go through the same checks, so neither form can drift from the other.
    for (const auto& result : {spaced, joined}) {
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_TRUE(result.options->headless);
        EXPECT_EQ(result.options->frames, 600);
        EXPECT_EQ(result.options->seed, 1u);
        EXPECT_EQ(result.options->dataDir, "/tmp/x");
        EXPECT_EQ(result.options->screenshot, "a.png");
    }
}

TEST(LaunchOptions, NoArgumentsMeansAWindowWithoutLimits) {
    const auto result = ParseLaunchOptions({});
    ASSERT_TRUE(result.options);
    EXPECT_FALSE(result.options->headless);
    EXPECT_FALSE(result.options->frames);
    EXPECT_FALSE(result.options->seed);
    EXPECT_FALSE(result.options->checkContent);
    // Analytics is the one switch checked here that is on by default, which is why it takes a
    // value while the others are simply named.
    EXPECT_TRUE(result.options->analytics);
    EXPECT_FALSE(result.options->dev);
    EXPECT_FALSE(result.options->balancer);
    EXPECT_FALSE(result.options->verbose);
    EXPECT_TRUE(ParseLaunchOptions({"--check-content"}).options->checkContent);
}

TEST(LaunchOptions, LanguageOfTheRunByShortFormOrName) {
    using Game::Localization::Language;
    // Upper-case EN is accepted like lower-case ru, and the full name russian selects the same
    // value as the short form.
    EXPECT_EQ(ParseLaunchOptions({"--language", "ru"}).options->language, Language::Russian);
    EXPECT_EQ(ParseLaunchOptions({"--language=EN"}).options->language, Language::English);
    EXPECT_EQ(ParseLaunchOptions({"--language", "russian"}).options->language, Language::Russian);
    // The language stays unset when none is given, so a caller can tell "not asked for" from a
    // choice.
    EXPECT_FALSE(ParseLaunchOptions({}).options->language);
}

TEST(LaunchOptions, AnalyticsIsSwitchedOnOrOffByName) {
    EXPECT_FALSE(ParseLaunchOptions({"--analytics", "off"}).options->analytics);
    EXPECT_FALSE(ParseLaunchOptions({"--analytics=off"}).options->analytics);
    EXPECT_TRUE(ParseLaunchOptions({"--analytics", "on"}).options->analytics);
}

TEST(LaunchOptions, ReadsTheTestersSwitches) {
    const auto result = ParseLaunchOptions({"--dev", "--balancer", "--verbose"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_TRUE(result.options->dev);
    EXPECT_TRUE(result.options->balancer);
    EXPECT_TRUE(result.options->verbose);
    // A switch with a value is refused as a whole and quoted with its value; it is not read as a
    // plain --dev.
    EXPECT_EQ(ParseLaunchOptions({"--dev=1"}).error, "unrecognized option '--dev=1'");
}

TEST(LaunchOptions, WindowSizeAsWidthByHeight) {
    const auto result = ParseLaunchOptions({"--window-size", "1080x1920", "--screenshot", "a.png"});
    ASSERT_TRUE(result.options) << result.error;
    ASSERT_TRUE(result.options->windowSize);
    // The number before the x is the width. Using unequal sides makes a swap of the two fail.
    EXPECT_EQ(result.options->windowSize->width, 1080);
    EXPECT_EQ(result.options->windowSize->height, 1920);
    EXPECT_EQ(ParseLaunchOptions({"--window-size=540x960"}).options->windowSize->height, 960);
    EXPECT_FALSE(ParseLaunchOptions({}).options->windowSize);
}

TEST(LaunchOptions, ReadsTheReplayOptions) {
    // Autoplay may be combined with recording, although the table of refusals below rejects it
    // next to --replay.
    const auto recording = ParseLaunchOptions({"--autoplay", "--headless", "--record", "run.twr"});
    ASSERT_TRUE(recording.options) << recording.error;
    EXPECT_EQ(recording.options->record, "run.twr");
    EXPECT_FALSE(recording.options->replay);

    // Headless mode and a frame limit remain allowed in a replay, and --force is accepted only
    // because --replay is present.
    const auto replay = ParseLaunchOptions({"--replay=run.twr", "--force", "--headless", "--frames", "10"});
    ASSERT_TRUE(replay.options) << replay.error;
    EXPECT_EQ(replay.options->replay, "run.twr");
    EXPECT_TRUE(replay.options->force);
    EXPECT_EQ(replay.options->frames, 10);
}

// One message serves all four conflicts in the table and names the full set, whichever option
// caused the refusal. The adjacent literals join into a single string.
constexpr const char* ReplayConflict =
    "option '--replay' cannot be combined with '--record', '--autoplay', '--seed' or '--language' (a replay "
    "repeats the recorded seed, language and input)";

TEST(LaunchOptions, RefusesBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Messages are compared in full, so rewording one in the parser means changing its row here.
    // Several rows sit at the edge of a rule: 12x starts with digits but is not a whole number,
    // 0x960 has a width below 1, and 99999x2 fails on its width alone, since 99999 exceeds 8192
    // while 2 is in range.
    const Case cases[] = {
        {{"--frames"}, "option '--frames' requires a number of frames"},
        {{"--frames", "ten"}, "invalid number of frames 'ten' (a whole number from 0)"},
        {{"--frames=-3"}, "invalid number of frames '-3' (a whole number from 0)"},
        {{"--frames", "12x"}, "invalid number of frames '12x' (a whole number from 0)"},
        {{"--seed", "-1"}, "invalid seed '-1' (a whole number from 0)"},
        {{"--data-dir="}, "option '--data-dir' requires a folder"},
        {{"--screenshot"}, "option '--screenshot' requires a file name"},
        {{"--analytics"}, "option '--analytics' requires 'on' or 'off'"},
        {{"--analytics", "no"}, "invalid value 'no' for '--analytics' (on or off)"},
        {{"--fly"}, "unrecognized option '--fly'"},
        {{"--headless=yes"}, "unrecognized option '--headless=yes'"},
        {{"level1"}, "unexpected argument 'level1'"},
        {{"--language"}, "option '--language' requires a language (en or ru)"},
        {{"--language", "klingon"}, "invalid language 'klingon' (en or ru)"},
        {{"--language=30"}, "invalid language '30' (en or ru)"},
        {{"--record"}, "option '--record' requires a file name"},
        {{"--replay="}, "option '--replay' requires a file name"},
        {{"--force"}, "option '--force' needs '--replay'"},
        {{"--replay", "a.twr", "--autoplay"}, ReplayConflict},
        {{"--replay", "a.twr", "--seed", "3"}, ReplayConflict},
        {{"--replay", "a.twr", "--record", "b.twr"}, ReplayConflict},
        {{"--replay", "a.twr", "--language", "ru"}, ReplayConflict},
        {{"--window-size"}, "option '--window-size' requires a size (WIDTHxHEIGHT)"},
        {{"--window-size", "1080"}, "invalid window size '1080' (WIDTHxHEIGHT, 1 to 8192 pixels each)"},
        {{"--window-size", "0x960"}, "invalid window size '0x960' (WIDTHxHEIGHT, 1 to 8192 pixels each)"},
        {{"--window-size", "540x-9"}, "invalid window size '540x-9' (WIDTHxHEIGHT, 1 to 8192 pixels each)"},
        {{"--window-size", "99999x2"}, "invalid window size '99999x2' (WIDTHxHEIGHT, 1 to 8192 pixels each)"},
        {{"--replay", "a.twr", "--window-size", "540x960"},
         "option '--window-size' cannot be combined with '--replay' (a replay opens at the recorded size)"},
    };
    for (const auto& c : cases) {
        const auto result = ParseLaunchOptions(c.args);
        // Every row needs at least one argument, because the first one labels a failure.
        EXPECT_FALSE(result.options) << c.args[0];
        EXPECT_EQ(result.error, c.error);
    }
}

} // namespace
