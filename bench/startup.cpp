// Start-up of the game as a new process: to the end of the first headless frame (`--headless --frames 1`)
// and to `--version`, each next to a bare program that only starts SDL and SDL_ttf, run alternately so that
// both meet the same machine load. Counters: the bare program's time and the game's time as a multiple of
// it. TILEWARDEN_BENCH_GAME names another game binary to measure instead of the one built here (an older
// build, to compare before and after on the same machine).
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

/// Seconds from starting `args` to its end; its output goes nowhere. Throws when it fails.
double RunSeconds(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + " failed");
    }
    return std::chrono::duration<double>(end - start).count();
}

/// The game binary measured: TILEWARDEN_BENCH_GAME when set, otherwise the one built with this benchmark.
std::string GameProgram() {
    const char* other = std::getenv("TILEWARDEN_BENCH_GAME");
    return other != nullptr && *other != '\0' ? std::string(other) : std::string(TW_GAME_PROGRAM);
}

void CompareWithBaseline(benchmark::State& state, const std::vector<std::string>& game) {
    double bareTotal = 0.0;
    double gameTotal = 0.0;
    try {
        RunSeconds(game); // the first run of a freshly built program fills the page cache
        for (auto _ : state) {
            bareTotal += RunSeconds({TW_BASELINE_PROGRAM});
            const double seconds = RunSeconds(game);
            gameTotal += seconds;
            state.SetIterationTime(seconds);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = bareTotal / runs * 1000.0;
    state.counters["x_baseline"] = bareTotal > 0.0 ? gameTotal / bareTotal : 0.0;
}

void BM_StartupToFirstHeadlessFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tilewarden-bench-startup";
    std::filesystem::create_directories(data);
    CompareWithBaseline(state, {GameProgram(), "--headless", "--frames", "1", "--data-dir", data.string()});
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_StartupToFirstHeadlessFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupVersion(benchmark::State& state) {
    CompareWithBaseline(state, {GameProgram(), "--version"});
}
BENCHMARK(BM_StartupVersion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
