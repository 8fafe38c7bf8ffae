/*
 * Turns the command line into a LaunchOptions value or a message for the user, and holds the help
 * text. Parsing has two stages: a left-to-right loop that checks each option by itself, then a set
 * of rules on combinations that need the whole line. The first problem met ends the parsing, and
 * its message is returned without any options. The loop's two lambdas share the current argument's
 * inline value, and one of them moves the loop index forward when a value stands in the next
 * argument.
 */
#include "app/LaunchOptions.h"

#include <charconv>
#include <fmt/format.h>

namespace Game::App {
namespace {

/// The longest side of a window or picture --window-size accepts.
constexpr int MaxWindowSide = 8192;

// Accepts the text only when all of it is one number that fits Int. std::from_chars skips no
// spaces and takes no plus sign, so "10" gives 10 while " 10" and "+10" give nullopt; it also
// ignores the locale.
template <class Int>
std::optional<Int> ParseInteger(const std::string& text) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number too large for Int sets ec. Trailing text leaves ec clear but stops ptr early:
    // "12abc" reads 12 and halts at 'a', so the comparison with end is what rejects it.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// A repeated option overwrites its earlier value, so "--frames 5 --frames 9" runs 9. Help and
// version requests only set flags and do not stop the scan, so a later bad argument still produces
// an error.
LaunchOptionsResult ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, and only for names starting with "--": "--data-dir=a=b"
        // becomes "--data-dir" with the value "a=b". A short form such as "-h=1" stays whole and
        // ends as an unrecognized option.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Call it at most once per option, since it may consume an argument. An inline value wins,
        // even an empty one; otherwise the next argument is taken whatever it looks like, and
        // advancing i keeps the loop from reading it again as an option. For "--frames --seed" the
        // value is therefore "--seed", which the number parser rejects.
        auto takeValue = [&]() -> std::optional<std::string> {
            if (inlineValue) {
                return inlineValue;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        // Flags test this in their own condition, so "--headless=1" matches no flag branch and
        // falls through to the unrecognized option message instead of having its value silently
        // dropped.
        auto noValue = [&]() { return !inlineValue.has_value(); };

        if ((name == "--help" || name == "-h") && noValue()) {
            options.showHelp = true;
        } else if (name == "--version" && noValue()) {
            options.showVersion = true;
        } else if (name == "--headless" && noValue()) {
            options.headless = true;
        } else if (name == "--check-content" && noValue()) {
            options.checkContent = true;
        } else if (name == "--dev" && noValue()) {
            options.dev = true;
        } else if (name == "--balancer" && noValue()) {
            options.balancer = true;
        } else if (name == "--verbose" && noValue()) {
            options.verbose = true;
        } else if (name == "--frames") {
            const auto value = takeValue();
            if (!value) {
                return {std::nullopt, "option '--frames' requires a number of frames"};
            }
            const auto frames = ParseInteger<std::int64_t>(*value);
            // Zero is a valid count and stays distinct from a missing option, because frames is an
            // optional: "--frames 0" holds 0, no option holds nullopt.
            if (!frames || *frames < 0) {
                return {std::nullopt,
                        fmt::format("invalid number of frames '{0}' (a whole number from 0)", *value)};
            }
            options.frames = frames;
        } else if (name == "--seed") {
            const auto value = takeValue();
            if (!value) {
                return {std::nullopt, "option '--seed' requires a number"};
            }
            // Parsing into an unsigned type refuses a minus sign, so "-1" is an error and does not
            // wrap round to a huge seed. The whole 64-bit range is accepted, 0 included.
            const auto seed = ParseInteger<std::uint64_t>(*value);
            if (!seed) {
                return {std::nullopt, fmt::format("invalid seed '{0}' (a whole number from 0)", *value)};
            }
            options.seed = seed;
        } else if (name == "--data-dir") {
            const auto value = takeValue();
            // The empty test catches "--data-dir=", where an inline value exists but has no text.
            if (!value || value->empty()) {
                return {std::nullopt, "option '--data-dir' requires a folder"};
            }
            options.dataDir = *value;
        } else if (name == "--screenshot") {
            const auto value = takeValue();
            if (!value || value->empty()) {
                return {std::nullopt, "option '--screenshot' requires a file name"};
            }
            options.screenshot = *value;
        } else if (name == "--autoplay" && noValue()) {
            options.autoplay = true;
        } else if (name == "--locations") {
            const auto value = takeValue();
            if (!value) {
                return {std::nullopt, "option '--locations' requires a number of locations"};
            }
            const auto locations = ParseInteger<int>(*value);
            // Unlike --frames, the lowest count here is 1, so "--locations 0" is refused.
            if (!locations || *locations < 1) {
                return {std::nullopt,
                        fmt::format("invalid number of locations '{0}' (a whole number from 1)", *value)};
            }
            options.locations = locations;
        } else if (name == "--autoplay-shots") {
            const auto value = takeValue();
            if (!value || value->empty()) {
                return {std::nullopt, "option '--autoplay-shots' requires a folder"};
            }
            options.autoplayShots = *value;
        } else if (name == "--language") {
            const auto value = takeValue();
            if (!value) {
                return {std::nullopt, "option '--language' requires a language (en or ru)"};
            }
            const auto language = Localization::ParseLanguageOption(*value);
            if (!language) {
                return {std::nullopt, fmt::format("invalid language '{0}' (en or ru)", *value)};
            }
            options.language = language;
        } else if (name == "--window-size") {
            const auto value = takeValue();
            if (!value) {
                return {std::nullopt, "option '--window-size' requires a size (WIDTHxHEIGHT)"};
            }
            const std::size_t cross = value->find('x');
            // A part that does not parse becomes 0, which lets the single range test below report
            // every malformed size. "1080x1920" splits at index 4 into 1080 and 1920. In "1080"
            // there is no 'x', so the width reads 1080 and the height is 0; in "1x2x3" the height
            // text "2x3" fails and is 0 as well.
            const int width = ParseInteger<int>(value->substr(0, cross)).value_or(0);
            const int height =
                cross == std::string::npos ? 0 : ParseInteger<int>(value->substr(cross + 1)).value_or(0);
            if (width < 1 || height < 1 || width > MaxWindowSide || height > MaxWindowSide) {
                return {std::nullopt,
                        fmt::format("invalid window size '{0}' (WIDTHxHEIGHT, 1 to {1} pixels each)", *value,
                                    MaxWindowSide)};
            }
            options.windowSize = LaunchOptions::WindowSize{width, height};
        } else if (name == "--record" || name == "--replay") {
            // The two options share one branch; name, already stripped of any inline value, fills
            // in the message and then selects the field to write.
            const auto value = takeValue();
            if (!value || value->empty()) {
                return {std::nullopt, fmt::format("option '{0}' requires a file name", name)};
            }
            (name == "--record" ? options.record : options.replay) = *value;
        } else if (name == "--force" && noValue()) {
            options.force = true;
        } else if (name == "--no-upgrades" && noValue()) {
            options.noUpgrades = true;
        } else if (name == "--analytics") {
            const auto value = takeValue();
            if (!value) {
                return {std::nullopt, "option '--analytics' requires 'on' or 'off'"};
            }
            if (*value != "on" && *value != "off") {
                return {std::nullopt,
                        fmt::format("invalid value '{0}' for '--analytics' (on or off)", *value)};
            }
            // The check above has left just two spellings, so anything other than "on" is "off"
            // here. Case matters: "On" was already refused.
            options.analytics = *value == "on";
        } else if (name == "--fast" && noValue()) {
            options.fast = true;
        } else if (name.rfind("-", 0) == 0) {
            // rfind with position 0 is a prefix test. No value has been taken on this path, so
            // args[i] is still the argument as typed, with any "=value" part that was cut from
            // name.
            return {std::nullopt, fmt::format("unrecognized option '{0}'", args[i])};
        } else {
            // Positional arguments are not supported, so a stray word, such as a second value
            // after an option, is an error.
            return {std::nullopt, fmt::format("unexpected argument '{0}'", args[i])};
        }
    }
    // Checked after the loop so that the order of options does not matter: "--locations 2
    // --autoplay" is as good as the reverse.
    if ((options.locations || options.autoplayShots) && !options.autoplay) {
        return {std::nullopt, "options '--locations' and '--autoplay-shots' need '--autoplay'"};
    }
    // Seed and language are tested for presence, not value, so even "--seed 0" conflicts with a
    // replay. The else branch makes --force depend on --replay alone.
    if (options.replay) {
        if (options.record || options.autoplay || options.seed || options.language) {
            return {std::nullopt,
                    "option '--replay' cannot be combined with '--record', '--autoplay', '--seed' or "
                    "'--language' (a replay repeats the recorded seed, language and input)"};
        }
    } else if (options.force) {
        return {std::nullopt, "option '--force' needs '--replay'"};
    }
    if (options.replay && options.windowSize) {
        return {std::nullopt, "option '--window-size' cannot be combined with '--replay' (a replay opens at "
                              "the recorded size)"};
    }
    // Tested before the record and replay rule, so "--fast --record FILE" without --headless gets
    // this message first.
    if (options.fast && !options.headless) {
        return {std::nullopt, "option '--fast' needs '--headless'"};
    }
    if (options.fast && (options.record || options.replay)) {
        // A replay repeats the frames of its run; a fast run's frames hold more game steps.
        return {std::nullopt, "option '--fast' cannot be combined with '--record' or '--replay'"};
    }
    if (options.noUpgrades && !options.autoplay) {
        return {std::nullopt, "option '--no-upgrades' needs '--autoplay'"};
    }
    // On success the error text is empty; on every error path the options are nullopt, so the
    // presence of options tells the two outcomes apart.
    return {options, {}};
}

std::string LaunchOptionsHelp(const std::string& programName) {
    // The raw string is an fmt format string: {0} is the program name, and a literal brace added
    // to the text must be doubled. Everything else is fixed text, so option names, defaults and
    // exit codes quoted here must be edited by hand when the code changes.
    return fmt::format(R"(Usage: {0} [OPTION]...
Tilewarden: a merge board with automatic battles.

  --headless        run without a window and without sound, until --frames N
                    are run or the game is interrupted (Ctrl+C)
  --frames N        run N frames, then quit (exit code 0)
  --seed N          seed the random generator, so that a run can be repeated
  --data-dir DIR    keep saves and settings in DIR instead of the data folder
  --screenshot FILE draw the last frame offscreen (no display needed) and
                    write it to FILE as PNG; without --frames, once the first
                    scene has been drawn
  --language en|ru  show the game in English or Russian for this run (the
                    language chosen in the settings stays as it is)
  --window-size WxH open the window (or draw the pictures) W by H pixels
                    instead of 540x960, e.g. 1080x1920
  --check-content   check every shipped content file, print each problem with
                    its file, row and column; exit 0 only when there is none
  --autoplay        let the player bot play through the pointer, printing one
                    line per wave; exit 0 once the locations are played, 1
                    when the game stops making progress (3 when the tile to
                    place fits nowhere)
  --locations N     with --autoplay: the number of location runs to play to
                    their end, won or lost (default 1)
  --autoplay-shots DIR
                    with --autoplay: write a picture (drawn offscreen) of the
                    first battle, tile choice, end popup, menu, upgrades
                    track, tutorial steps and a notice (when one shows) into
                    DIR
  --record FILE     write a replay of this run into FILE as it goes
  --replay FILE     replay FILE (in the window, or with --headless) from the
                    saves it recorded, in a temporary data folder; say whether
                    the final state matches (exit 4 when it does not)
  --force           with --replay: replay a file of another version or other
                    content anyway
  --no-upgrades     with --autoplay: buy no global upgrades in the menu
  --analytics on|off
                    write mission events to analytics.jsonl in the data
                    folder (on, the default) or nowhere (off)
  --dev             testers' tools: Space opens the debug overlay (cheats, log
                    console, frame counter)
  --balancer        start with the balance and save snapshot screen
  --verbose         show every log line in the terminal, not only warnings
                    and errors (the log file in the data folder keeps all)
  --fast            with --headless: run as fast as the machine can, for
                    simulations: frames are not prepared for drawing, battles
                    run at the fastest speed and the bot waits no longer than
                    the game needs; a seeded run ends as it would without
  -h, --help        show this help and quit
      --version     show the version and quit

The data folder is $TILEWARDEN_DATA_DIR, else $XDG_DATA_HOME/tilewarden,
else ~/.local/share/tilewarden. Each run logs to tilewarden.log there (the
previous runs' logs are kept as tilewarden.log.1 to .3). A run that stops
making progress (--autoplay) or fails leaves its replay there as
replay-<time>.twr.
)",
                       programName);
}

} // namespace Game::App
