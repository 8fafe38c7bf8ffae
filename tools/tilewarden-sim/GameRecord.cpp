/*
 * Groups a game's wave lines into location runs, and turns game records into text and back. The
 * text has a header line per game followed by its waves, so the parser hands each wave to the
 * latest header. Writer and parser share one table of end names, which keeps the two directions in
 * step.
 */
#include "GameRecord.h"

#include <array>
#include <fmt/format.h>
#include <map>
#include <sstream>

namespace Sim {

std::vector<LocationRun> GameRecord::Runs() const {
    std::vector<LocationRun> runs;
    std::map<int, int> attempts;
    LocationRun current;
    for (const WaveLine& wave : waves) {
        if (!current.fights.empty() && current.location != wave.location) {
            current.fights.clear(); // a run the game left without an end line: not counted
        }
        // An empty fight list is the mark of a new run, which takes its location from its first
        // wave.
        if (current.fights.empty()) {
            current.location = wave.location;
        }
        current.fights.push_back(wave);
        if (wave.EndsRun()) {
            current.won = wave.won;
            // A location missing from the map starts at 0, so its first finished run becomes
            // attempt 1. Runs dropped above do not use up a number.
            current.attempt = ++attempts[current.location];
            runs.push_back(std::move(current));
            // A moved-from run has unspecified contents, so it is replaced before the next wave
            // looks at its fights.
            current = LocationRun{};
        }
    }
    return runs;
}

namespace {

// Indexed by the value of GameEnd, so the order must match the enumerators.
constexpr std::array<const char*, 4> EndNames{"finished", "stalled", "timed-out", "failed"};

} // namespace

std::string RecordsText(const std::vector<GameRecord>& records) {
    std::string text;
    for (const GameRecord& record : records) {
        text += fmt::format("game {0} {1} {2} {3}\n", record.seed, record.upgrades ? "upgrades" : "none",
                            EndNames[static_cast<std::size_t>(record.end)], record.exitCode);
        for (const WaveLine& wave : record.waves) {
            text += FormatWaveLine(wave) + "\n";
        }
    }
    return text;
}

std::vector<GameRecord> ParseRecords(std::string_view text) {
    std::vector<GameRecord> records;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("game ")) {
            std::istringstream head(line.substr(5));
            GameRecord record;
            std::string upgrades;
            std::string end;
            head >> record.seed >> upgrades >> end >> record.exitCode;
            record.upgrades = upgrades == "upgrades";
            for (std::size_t i = 0; i < EndNames.size(); ++i) {
                if (end == EndNames[i]) {
                    record.end = static_cast<GameEnd>(i);
                }
            }
            records.push_back(record);
        } else if (const auto wave = ParseWaveLine(line); wave && !records.empty()) {
            records.back().waves.push_back(*wave);
        }
    }
    return records;
}

} // namespace Sim
