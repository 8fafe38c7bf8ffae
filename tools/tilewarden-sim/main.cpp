/*
 * Runs the simulation from the command line to the written report. The records come either from
 * freshly played games, which are also saved to games.txt, or from such a file of an earlier run;
 * from there both ways share the same steps: split by setting, aggregate, then write report.md and
 * report.svg. Notes appended to games.txt carry the command, job count and wall time, so a redrawn
 * report can show those of the original run. The exit code is 2 for bad arguments and 1 when the
 * game, an input or an output cannot be used.
 */
#include "Report.h"
#include "SimOptions.h"
#include "SvgPlot.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

namespace {

std::string SelfDir(const char* argv0) {
    std::error_code error;
    // On Linux this link names the running executable even if it was found through PATH, where
    // argv0 may be just a bare name. argv0 is the fallback when the link cannot be read.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::absolute(argv0) : self).parent_path().string();
}

std::string Clock(double seconds) {
    // Drops fractions and has no hours: 125.9 becomes "2:05" and 3725 becomes "62:05".
    const long total = static_cast<long>(seconds);
    return fmt::format("{0}:{1:02}", total / 60, total % 60);
}

/// The text after "# NAME " in a games file; empty when it has none.
std::string Note(const std::string& text, const std::string& name) {
    const std::string key = "# " + name + " ";
    const auto at = text.find(key);
    if (at == std::string::npos) {
        return {};
    }
    // The note ends at its line break or, on a last line without one, at the end of the text.
    const auto end = text.find('\n', at);
    return text.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

bool Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const Sim::ParsedSimOptions parsed = Sim::ParseSimOptions(arguments, SelfDir(argv[0]));
    if (!parsed.options) {
        std::fprintf(stderr, "tilewarden-sim: %s\n%s", parsed.error.c_str(), Sim::SimUsage().c_str());
        return 2;
    }
    Sim::SimOptions options = *parsed.options;
    if (options.help) {
        std::fputs(Sim::SimUsage().c_str(), stdout);
        return 0;
    }
    // Skipped with --from, which plays nothing and so needs no game.
    if (options.from.empty() && access(options.runner.game.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "tilewarden-sim: cannot run the game '%s' (use --game FILE)\n",
                     options.runner.game.c_str());
        return 1;
    }
    const std::filesystem::path out(options.out);
    // Throws when the folder cannot be made, so that shows before the games are played rather than
    // after.
    std::filesystem::create_directories(out);
    // The process id keeps simulators running at the same time out of each other's folder, which
    // is deleted after the games.
    options.runner.scratch =
        (std::filesystem::temp_directory_path() / fmt::format("tilewarden-sim-{0}", getpid())).string();

    std::vector<Sim::GameJob> jobs;
    // Both settings play the same seeds, so their results can be compared.
    for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        if (options.withUpgrades) {
            jobs.push_back({seed, true});
        }
        if (options.withoutUpgrades) {
            jobs.push_back({seed, false});
        }
    }
    const auto started = std::chrono::steady_clock::now();
    const bool terminal = isatty(STDERR_FILENO) != 0;
    // `done` must be at least 1, as the estimate divides by it: 10 of 40 games in 50 seconds leave
    // 5 * 30 = 150 seconds.
    const auto progress = [&](int done, int all) {
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double left = elapsed / done * (all - done);
        const std::string line =
            fmt::format("games {0}/{1}, {2} elapsed, about {3} left", done, all, Clock(elapsed), Clock(left));
        // A terminal gets one line that is overwritten, with blanks to cover the tail of a longer
        // one. Elsewhere a line appears about every twentieth of the games, so every 10th of 200;
        // the lower bound of 1 avoids a remainder by 0 with fewer than 20.
        if (terminal) {
            std::fprintf(stderr, "\r%s   ", line.c_str());
        } else if (done == all || done % std::max(1, all / 20) == 0) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (terminal && done == all) {
            std::fputc('\n', stderr);
        }
    };
    std::string command = "tilewarden-sim";
    for (const std::string& argument : arguments) {
        command += " " + argument;
    }
    std::vector<Sim::GameRecord> records;
    double wall = 0.0;
    if (!options.from.empty()) {
        std::ifstream in(options.from, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The iterators read past the stream's own state, so a file that was read stays good,
        // while one that did not open has failed without reaching its end.
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "tilewarden-sim: cannot read '%s'\n", options.from.c_str());
            return 1;
        }
        records = Sim::ParseRecords(text);
        wall = std::atof(Note(text, "wall").c_str());
        // Replaces the present command line, as the report should show the one that played the
        // games. The options --tries and --settings still come from the present one.
        command = Note(text, "command");
        options.runner.jobs = std::atoi(Note(text, "jobs").c_str());
        int lowest = records.empty() ? options.firstSeed : records.front().seed;
        // A set, because a seed occurs twice when both settings were played.
        std::set<int> seeds;
        for (const Sim::GameRecord& record : records) {
            seeds.insert(record.seed);
            lowest = std::min(lowest, record.seed);
        }
        options.seeds = static_cast<int>(seeds.size());
        options.firstSeed = lowest;
    } else {
        std::fprintf(stderr, "tilewarden-sim: %zu games, %d at a time\n", jobs.size(), options.runner.jobs);
        records = Sim::RunGames(options.runner, jobs, progress);
        // Failing to clean up must not cost the finished games, so the error is dropped.
        std::error_code ignored;
        std::filesystem::remove_all(options.runner.scratch, ignored);
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::string notes =
            fmt::format("# command {0}\n# jobs {1}\n# wall {2:.1f}\n", command, options.runner.jobs, wall);
        // Saved before the report is made, so it can be drawn again with --from without playing.
        if (!Write(out / "games.txt", Sim::RecordsText(records) + notes)) {
            std::fprintf(stderr, "tilewarden-sim: cannot write into '%s'\n", out.string().c_str());
            return 1;
        }
    }

    std::vector<Sim::SettingStats> settings;
    // This order gives the setting with upgrades the first colour and place. A chosen setting
    // without any records still gets an entry, with zero games.
    for (const bool upgrades : {true, false}) {
        if ((upgrades && !options.withUpgrades) || (!upgrades && !options.withoutUpgrades)) {
            continue;
        }
        std::vector<Sim::GameRecord> games;
        for (const Sim::GameRecord& record : records) {
            if (record.upgrades == upgrades) {
                games.push_back(record);
            }
        }
        settings.push_back(
            Sim::Aggregate(upgrades ? "with upgrades" : "without upgrades", upgrades, games, options.tries));
    }
    Sim::RunInfo info;
    info.command = command;
    info.seeds = options.seeds;
    info.firstSeed = options.firstSeed;
    info.jobs = options.runner.jobs;
    info.tries = options.tries;
    info.wallSeconds = wall;
    info.plotFile = "report.svg";
    // The plot is written only once report.md has succeeded.
    if (!Write(out / "report.md", Sim::MarkdownReport(info, settings)) ||
        !Write(out / "report.svg", Sim::SvgPlot(settings))) {
        std::fprintf(stderr, "tilewarden-sim: cannot write the report into '%s'\n", out.string().c_str());
        return 1;
    }
    std::printf("report: %s, plot: %s (wall time %s)\n", (out / "report.md").string().c_str(),
                (out / "report.svg").string().c_str(), Clock(wall).c_str());
    return 0;
}
