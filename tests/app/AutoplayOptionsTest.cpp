/*
 * Checks how the command line options of the autoplay bot are parsed. A good line must yield
 * options holding the given values; a bad one must yield no options and an exact error text. The
 * cases also fix which options depend on one another: some need the bot, and `--fast` needs a
 * headless run without recording or replay.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

using Game::App::ParseLaunchOptions;

TEST(AutoplayOptions, ReadsTheBotsOptions) {
    // The line mixes both ways of giving a value: joined by '=' for the locations and as the next
    // argument for the shots folder.
    const auto result = ParseLaunchOptions({"--autoplay", "--headless", "--locations=3", "--autoplay-shots",
                                            "shots", "--no-upgrades", "--fast"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_TRUE(result.options->noUpgrades);
    EXPECT_TRUE(result.options->fast);
    EXPECT_TRUE(result.options->autoplay);
    EXPECT_EQ(result.options->locations, 3);
    EXPECT_EQ(result.options->autoplayShots, "shots");

    const auto plain = ParseLaunchOptions({"--autoplay"});
    // The asserts on `options` come first because reading through an empty optional is undefined.
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->locations) << "one location unless told";
    EXPECT_FALSE(plain.options->noUpgrades) << "the bot buys upgrades unless told";
    EXPECT_FALSE(plain.options->fast);
    EXPECT_TRUE(ParseLaunchOptions({"--headless", "--frames", "10", "--fast"}).options) << "no bot needed";
    EXPECT_FALSE(ParseLaunchOptions({}).options->autoplay);
}

TEST(AutoplayOptions, RefusesBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Each case breaks one rule, and the whole message is compared, so rewording an error in the
    // parser means changing it here too.
    const Case cases[] = {
        {{"--autoplay", "--locations"}, "option '--locations' requires a number of locations"},
        {{"--autoplay", "--locations", "0"}, "invalid number of locations '0' (a whole number from 1)"},
        {{"--autoplay", "--locations=two"}, "invalid number of locations 'two' (a whole number from 1)"},
        {{"--autoplay", "--autoplay-shots="}, "option '--autoplay-shots' requires a folder"},
        {{"--locations", "2"}, "options '--locations' and '--autoplay-shots' need '--autoplay'"},
        {{"--autoplay=yes"}, "unrecognized option '--autoplay=yes'"},
        {{"--no-upgrades"}, "option '--no-upgrades' needs '--autoplay'"},
        {{"--autoplay", "--no-upgrades=1"}, "unrecognized option '--no-upgrades=1'"},
        {{"--autoplay", "--fast"}, "option '--fast' needs '--headless'"},
        {{"--headless", "--fast", "--record", "run.twr"},
         "option '--fast' cannot be combined with '--record' or '--replay'"},
        {{"--headless", "--replay", "run.twr", "--fast"},
         "option '--fast' cannot be combined with '--record' or '--replay'"},
        {{"--headless", "--fast=1"}, "unrecognized option '--fast=1'"},
    };
    for (const auto& c : cases) {
        const auto result = ParseLaunchOptions(c.args);
        // The last argument labels a failure, since the loop has no other name for the case.
        EXPECT_FALSE(result.options) << c.args.back();
        EXPECT_EQ(result.error, c.error);
    }
}

} // namespace
