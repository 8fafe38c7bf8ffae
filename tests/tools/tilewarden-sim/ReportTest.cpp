/*
 * Follows simulated games from the bot's printed lines to the finished report: lines are parsed
 * into waves, waves are grouped into game records, records are aggregated into statistics, and
 * those are written as Markdown tables and an SVG plot. TinyRun supplies the same three small
 * games to the statistics, file and report tests, so their expected numbers can be counted by
 * hand. The runner tests instead start a shell script as the game and check how its output and its
 * end become records.
 */
#include "Report.h"

#include "GameRunner.h"
#include "Stats.h"
#include "SvgPlot.h"
#include "WaveLine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Army and enemies grow with the wave number at a fixed 100 to 80, so the mean powers of a wave
// are known whatever mix of games is counted.
Sim::WaveLine Wave(int location, int wave, int waves, bool won, long long coins, long long stars) {
    Sim::WaveLine line;
    line.location = location;
    line.wave = wave;
    line.waves = waves;
    line.won = won;
    line.coins = coins;
    line.stars = stars;
    line.army = 100.0 * wave;
    line.enemies = 80.0 * wave;
    return line;
}

// The line is read with its line break and formatted again without it.
TEST(WaveLineTest, ReadsWhatTheBotPrints) {
    const auto line =
        Sim::ParseWaveLine("location 2 wave 3/6: lost, coins 140, stars 4, army 310, enemies 280\n");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->location, 2);
    EXPECT_EQ(line->wave, 3);
    EXPECT_EQ(line->waves, 6);
    EXPECT_FALSE(line->won);
    EXPECT_EQ(line->coins, 140);
    EXPECT_EQ(line->stars, 4);
    EXPECT_EQ(line->army, 310.0);
    EXPECT_EQ(line->enemies, 280.0);
    // A lost wave ends the run even at 3 of 6; a won one ends it when it is the last, as 5 of 5
    // below.
    EXPECT_TRUE(line->EndsRun());
    EXPECT_EQ(Sim::FormatWaveLine(*line),
              "location 2 wave 3/6: lost, coins 140, stars 4, army 310, enemies 280");

    const auto older = Sim::ParseWaveLine("location 1 wave 5/5: won, coins 90, stars 4");
    ASSERT_TRUE(older);
    // A line without the two powers is still valid, and the power is then absent rather than 0.
    EXPECT_FALSE(older->army);
    EXPECT_TRUE(older->EndsRun());
}

TEST(WaveLineTest, RefusesOtherLines) {
    // In turn: another kind of line, a wave beyond the number of waves, a result that is neither
    // won nor lost, a location that is no number, and an empty line.
    for (const char* text :
         {"autoplay: 2 location(s) played, 11 wave(s) fought",
          "location 1 wave 6/5: won, "
          "coins 1, stars 1",
          "location 1 wave 1/5: drawn, coins 1, stars 1", "location x wave 1/5: won", ""}) {
        EXPECT_FALSE(Sim::ParseWaveLine(text)) << text;
    }
}

/// Three games of a two-location run: the first wins both locations at once, the second loses location 1
/// once, the third loses location 2 three times.
std::vector<Sim::GameRecord> TinyRun() {
    Sim::GameRecord a{1,
                      true,
                      Sim::GameEnd::Finished,
                      0,
                      {Wave(1, 1, 2, true, 30, 1), Wave(1, 2, 2, true, 60, 1), Wave(2, 1, 2, true, 30, 3),
                       Wave(2, 2, 2, true, 70, 3)}};
    // The lost first wave ends a run, so this game needs two runs to win location 1.
    Sim::GameRecord b{2,
                      true,
                      Sim::GameEnd::Finished,
                      0,
                      {Wave(1, 1, 2, false, 0, 0), Wave(1, 1, 2, true, 30, 1), Wave(1, 2, 2, true, 60, 1),
                       Wave(2, 1, 2, true, 30, 2), Wave(2, 2, 2, true, 70, 2)}};
    // Location 2 is lost at wave 1, at wave 2 and at wave 1 again. The fourth run wins only its
    // first wave, so it never reaches an end.
    Sim::GameRecord c{3,
                      true,
                      Sim::GameEnd::Stalled,
                      1,
                      {Wave(1, 1, 2, true, 30, 1), Wave(1, 2, 2, true, 60, 1), Wave(2, 1, 2, false, 0, 1),
                       Wave(2, 1, 2, true, 30, 2), Wave(2, 2, 2, false, 0, 2), Wave(2, 1, 2, false, 0, 2),
                       Wave(2, 1, 2, true, 30, 3)}}; // the last run was cut off by the stall
    return {a, b, c};
}

TEST(StatsTest, CountsFirstTriesTriesAndFights) {
    // The last argument is the number of tries within which a location counts as won.
    const Sim::SettingStats stats = Sim::Aggregate("with upgrades", true, TinyRun(), 3);
    EXPECT_EQ(stats.games, 3);
    EXPECT_EQ(stats.stalled, 1);
    ASSERT_EQ(stats.locations.size(), 2u);
    const Sim::LocationStats& first = stats.locations[0];
    EXPECT_EQ(first.reached, 3);
    EXPECT_EQ(first.wonFirst, 2);
    EXPECT_EQ(first.wonWithinTries, 3);
    EXPECT_EQ(first.triedEnough, 3);
    // The games needed 1, 2 and 1 runs to win location 1, hence 4 / 3.
    EXPECT_DOUBLE_EQ(first.MeanRunsToWin(), 4.0 / 3.0);
    const Sim::LocationStats& second = stats.locations[1];
    EXPECT_EQ(second.reached, 3);
    EXPECT_EQ(second.wonFirst, 2);
    // Game 3 lost location 2 three times: tried enough and not won.
    EXPECT_EQ(second.triedEnough, 3);
    EXPECT_EQ(second.wonWithinTries, 2);
    EXPECT_EQ(second.wonEver, 2);

    ASSERT_EQ(stats.waves.size(), 4u);
    const Sim::WaveStats& opening = stats.waves[0]; // location 1 wave 1: four fights, three won
    EXPECT_EQ(opening.fights, 4);
    EXPECT_EQ(opening.wins, 3);
    EXPECT_DOUBLE_EQ(opening.MeanArmy(), 100.0);
    // Coins of 30, 0, 30 and 30 over the four fights give 22.5; the lost fight counts in the mean.
    EXPECT_DOUBLE_EQ(opening.MeanCoins(), 90.0 / 4.0);
    const Sim::WaveStats& secondOpening = stats.waves[2]; // the cut-off run's fight is not counted
    // Games 1 and 2 fight this wave once each and win. Game 3 adds three counted fights with one
    // win, giving 5 and 3.
    EXPECT_EQ(secondOpening.fights, 5);
    EXPECT_EQ(secondOpening.wins, 3);

    ASSERT_GE(stats.stars.size(), 4u);
    EXPECT_EQ(stats.stars[0].games, 3);
    // Stars are taken after each finished run. After the second run the games hold 3, 1 and 1:
    // game 2 has only just won location 1, and game 3 has lost location 2 once.
    EXPECT_DOUBLE_EQ(stats.stars[1].Mean(), (3.0 + 1.0 + 1.0) / 3.0);
}

TEST(StatsTest, TheGamesFileGivesBackTheSameRecords) {
    const std::vector<Sim::GameRecord> records = TinyRun();
    // The extra line starting with "#" must be passed over without adding a record or breaking the
    // last one.
    const std::vector<Sim::GameRecord> back = Sim::ParseRecords(Sim::RecordsText(records) + "# wall 12.5\n");
    ASSERT_EQ(back.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(back[i].seed, records[i].seed);
        EXPECT_EQ(back[i].end, records[i].end);
        EXPECT_EQ(back[i].exitCode, records[i].exitCode);
        ASSERT_EQ(back[i].waves.size(), records[i].waves.size());
        for (std::size_t w = 0; w < records[i].waves.size(); ++w) {
            // Comparing the formatted lines covers every value a wave line prints, including the
            // waves of the run that was cut off.
            EXPECT_EQ(Sim::FormatWaveLine(back[i].waves[w]), Sim::FormatWaveLine(records[i].waves[w]));
        }
    }
}

TEST(ReportTest, TablesAndPlotOfATinyRun) {
    // The second setting has no games at all, so the tables and the plot must also cope with empty
    // statistics.
    const std::vector<Sim::SettingStats> settings{Sim::Aggregate("with upgrades", true, TinyRun(), 3),
                                                  Sim::Aggregate("without upgrades", false, {}, 3)};
    Sim::RunInfo info;
    info.command = "tilewarden-sim --seeds 3";
    info.seeds = 3;
    info.wallSeconds = 75.0;
    info.plotFile = "report.svg";
    const std::string report = Sim::MarkdownReport(info, settings);
    EXPECT_NE(report.find("`tilewarden-sim --seeds 3`"), std::string::npos);
    EXPECT_NE(report.find("wall time 1 min 15 s"), std::string::npos);
    EXPECT_NE(report.find("1 stalled"), std::string::npos);
    EXPECT_NE(report.find("![win rates, powers, coins and stars](report.svg)"), std::string::npos);
    // Location 1: 2 of 3 at the first try, 3 of 3 within three tries; 1.3 runs to the first win.
    EXPECT_NE(report.find("| 1 | with upgrades | 3 | 67 % (21–94) | 100 % (44–100) | 100 % (44–100) | 1.3 |"),
              std::string::npos)
        << report;
    // Location 1 wave 1: 3 of 4 fights; army 100 against 80.
    EXPECT_NE(report.find("| 1 | 1 | with upgrades | 4 | 3 | 75 % (30–95) | 100 | 80 | 1.25 | 22 |"),
              std::string::npos)
        << report;
    // Without trials there is no share to print, so a dash stands there instead of a percentage.
    EXPECT_EQ(Sim::PercentText(Sim::Wilson(0, 0), 0), "–");

    const std::string svg = Sim::SvgPlot(settings);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("location 2"), std::string::npos);
    EXPECT_NE(svg.find("enemies of the wave"), std::string::npos);
    // Seven characters are the closing tag of six and the line break.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

/// A stand-in game: a shell script that prints bot lines, its seed choosing how it plays.
class RunnerTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("tw-sim-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        game = folder / "fake-game";
        std::ofstream script(game);
        // The seed is the fourth argument, as the command checked below places it. Seed 2 quits
        // with code 1 after location 1; other seeds go on and then sleep, so they end early only
        // if the runner stops them. With exec the sleep takes over the shell's own process,
        // leaving no child behind when that process is stopped.
        script
            << "#!/bin/sh\n"
               "seed=$4\n"
               "for a in \"$@\"; do [ \"$a\" = --no-upgrades ] && echo 'location 1 wave 1/1: lost, coins 0, "
               "stars 0'; done\n"
               "echo 'location 1 wave 1/1: won, coins 10, stars 1, army 5, enemies 4'\n"
               "if [ \"$seed\" = 2 ]; then exit 1; fi\n"
               "echo 'location 2 wave 1/1: won, coins 20, stars 3, army 9, enemies 8'\n"
               "echo 'location 3 wave 1/1: won, coins 20, stars 3'\n"
               "exec sleep 30\n";
        // The text must be written out before the runner starts the script, and the file needs the
        // execute bit set next.
        script.close();
        chmod(game.c_str(), 0755);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path game;
};

TEST_F(RunnerTest, PlaysTheJobsAndStopsAGameOnceTheLastLocationIsWon) {
    Sim::RunnerOptions options;
    options.game = game.string();
    options.gameFlags = {"--fast"};
    options.jobs = 2;
    // Winning location 2 ends a game, so the line for location 3 must not be recorded.
    options.lastLocation = 2;
    options.scratch = (folder / "scratch").string();
    std::vector<std::pair<int, int>> progress;
    const auto records = Sim::RunGames(options, {{1, true}, {2, true}, {3, false}},
                                       [&](int done, int all) { progress.emplace_back(done, all); });
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].end, Sim::GameEnd::Finished);
    EXPECT_EQ(records[0].waves.size(), 2u) << "location 3 came after the stop";
    // Seed 2 leaves before winning location 2, so its game counts as stalled with the one wave it
    // printed.
    EXPECT_EQ(records[1].end, Sim::GameEnd::Stalled);
    EXPECT_EQ(records[1].waves.size(), 1u);
    EXPECT_FALSE(records[2].upgrades);
    // The run without upgrades prints a lost wave first, then the wins of locations 1 and 2.
    EXPECT_EQ(records[2].waves.size(), 3u);
    EXPECT_FALSE(records[2].waves[0].won);
    // Two games run side by side, so only the last report of progress is checked.
    EXPECT_EQ(progress.back(), (std::pair{3, 3}));
    EXPECT_FALSE(std::filesystem::exists(folder / "scratch" / "seed1-upgrades"))
        << "data folders are removed";

    // The extra game flags come last, and "--locations" is 20 although lastLocation is 2: the stop
    // comes from the runner reading the output, not from the command.
    const auto command = Sim::GameCommand(options, {7, false}, "/tmp/d");
    const std::vector<std::string> expected{game.string(), "--autoplay",    "--headless", "--seed",
                                            "7",           "--locations",   "20",         "--data-dir",
                                            "/tmp/d",      "--no-upgrades", "--fast"};
    EXPECT_EQ(command, expected);
}

} // namespace
