/*
 * Turns the arguments after the program name into a SimOptions, or into an error text when one of
 * them cannot be used. ParseSimOptions walks the list once: the help flag stands alone, any other
 * option takes the next argument as its value, and Number checks whole numbers against a range.
 * The first error ends the walk, so a result holds either options or an error. The text of
 * SimUsage is written by hand and has to be kept in step with the names, ranges and defaults.
 */
#include "SimOptions.h"

#include <charconv>
#include <filesystem>
#include <fmt/format.h>

namespace Sim {

namespace {

// Accepts the text only if all of it is one decimal number within low..high. from_chars stops at
// the first foreign character, so "12x" ends early and fails the comparison with the text's end; a
// leading "+" or blank and a number too large for an int are refused as well.
std::optional<int> Number(const std::string& text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string SimUsage() {
    return R"(usage: tilewarden-sim [options]
Plays seeded bot games of tilewarden in parallel processes and writes a balance report
(report.md and report.svg) for the content files the game reads.

  --seeds N          games per setting (default 100)
  --first-seed S     seed of the first game (default 1); games use S .. S+N-1
  --jobs J           games running at the same time, 1 to 6 (default 6)
  --settings WHICH   both (default), upgrades (the bot buys global upgrades) or none
  --locations L      a game ends once location L is won (default 5)
  --runs R           location runs a game plays at most (default 20)
  --give-up K        a game ends once one location was lost K times in a row (default 5)
  --tries T          the report counts a location won within T runs (default 3)
  --timeout S        seconds of wall time after which a game is stopped (default 1800)
  --game FILE        the game's executable (default: tilewarden next to the simulator)
  --game-flag FLAG   pass FLAG to every game (repeatable), e.g. --game-flag --fast
  --out DIR          folder of the report (default balance-report); games.txt there
                     keeps every game's wave lines
  --from FILE        draw the report again from the games.txt of an earlier run
  -h, --help         show this text
)";
}

ParsedSimOptions ParseSimOptions(const std::vector<std::string>& arguments, const std::string& selfDir) {
    SimOptions options;
    options.runner.game = (std::filesystem::path(selfDir) / "tilewarden").string();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Tested before the check for a value, since help takes none. The walk goes on, so a wrong
        // option further along still yields an error.
        if (name == "-h" || name == "--help") {
            options.help = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return {std::nullopt, fmt::format("option '{0}' needs a value", name)};
        }
        // The value is taken whatever it looks like: "--game-flag --fast" passes "--fast" on
        // instead of reading it as an option.
        const std::string& value = arguments[++i];
        const auto number = [&](int low, int high, int& target) {
            const auto read = Number(value, low, high);
            if (read) {
                target = *read;
            }
            return read.has_value();
        };
        bool good = true;
        if (name == "--seeds") {
            good = number(1, 100000, options.seeds);
        } else if (name == "--first-seed") {
            // With at most 100000 seeds, firstSeed + seeds stays at or below 1000100000, which
            // fits the int that main counts seeds with.
            good = number(0, 1000000000, options.firstSeed);
        } else if (name == "--jobs") {
            good = number(1, 6, options.runner.jobs);
        } else if (name == "--locations") {
            good = number(1, 1000, options.runner.lastLocation);
        } else if (name == "--runs") {
            good = number(1, 1000, options.runner.runs);
        } else if (name == "--give-up") {
            good = number(1, 1000, options.runner.triesPerLocation);
        } else if (name == "--tries") {
            good = number(1, 1000, options.tries);
        } else if (name == "--timeout") {
            int seconds = 0;
            good = number(1, 1000000, seconds);
            options.runner.timeoutSeconds = seconds;
        } else if (name == "--settings") {
            good = value == "both" || value == "upgrades" || value == "none";
            // "upgrades" clears only the second flag and "none" only the first, so at least one
            // setting is left to play.
            options.withUpgrades = value != "none";
            options.withoutUpgrades = value != "upgrades";
        } else if (name == "--game") {
            options.runner.game = value;
        } else if (name == "--game-flag") {
            options.runner.gameFlags.push_back(value);
        } else if (name == "--from") {
            options.from = value;
        } else if (name == "--out") {
            options.out = value;
        } else {
            return {std::nullopt, fmt::format("unknown option '{0}'", name)};
        }
        if (!good) {
            return {std::nullopt, fmt::format("option '{0}' does not take '{1}'", name, value)};
        }
    }
    return {options, {}};
}

} // namespace Sim
