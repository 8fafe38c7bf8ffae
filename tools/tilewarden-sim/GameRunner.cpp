/*
 * Plays a list of jobs as child processes, several at once, from a single polling loop. RunGames
 * fills the free places, reads each child's stdout through a pipe, and lets ReadLines turn
 * complete lines into waves and say when the game has reached its target. A stopped game stays in
 * the list until its pipe closes; only then is it waited for, classified by EndOf and its data
 * folder removed. Records are addressed by job index, so the order in which games finish does not
 * matter.
 */
#include "GameRunner.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Sim {

namespace {

using Clock = std::chrono::steady_clock;

/// One game while it runs.
struct Running {
    // Index into both the jobs and the records.
    std::size_t job = 0;
    pid_t pid = -1;
    int output = -1; ///< read end of the child's stdout
    // Output read so far that has no line end yet.
    std::string pending;
    std::filesystem::path dataDir;
    Clock::time_point started;
    bool stopped = false; ///< the simulator ended it (target reached or timed out)
    bool timedOut = false;
    int lossesInARow = 0;
};

// Runs the command in a child with its stdout on a pipe. The caller receives the read end and the
// process id, and has to close the one and wait for the other.
pid_t Start(const std::vector<std::string>& command, int& output) {
    int pipeEnds[2];
    // Close-on-exec keeps these ends out of games started later. A write end inherited by another
    // game would hold back the end of file that marks this one as finished.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error(fmt::format("cannot make a pipe: {0}", std::strerror(errno)));
    }
    std::vector<char*> argv;
    for (const std::string& part : command) {
        argv.push_back(const_cast<char*>(part.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error(fmt::format("cannot start a game: {0}", std::strerror(errno)));
    }
    if (pid == 0) {
        // The duplicate does not carry the close-on-exec flag, so stdout stays open in the game.
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, and EndOf reports code 127 as Failed.
        _exit(127);
    }
    // While the parent held its own write end, reading would never report end of file.
    close(pipeEnds[1]);
    output = pipeEnds[0];
    return pid;
}

/// Takes the complete lines out of the game's output; true when the game should be stopped now.
bool ReadLines(Running& game, GameRecord& record, const RunnerOptions& options) {
    bool stop = false;
    std::size_t end = 0;
    // A last part without a line end waits for the next read: "ab\ncd" yields "ab" and leaves "cd"
    // pending.
    while ((end = game.pending.find('\n')) != std::string::npos) {
        const std::string line = game.pending.substr(0, end);
        game.pending.erase(0, end + 1);
        const auto wave = ParseWaveLine(line);
        if (!wave || stop || game.stopped) { // what comes after the stop is not counted
            continue;
        }
        record.waves.push_back(*wave);
        if (wave->EndsRun()) {
            // A win sets the count back to 0, so with a limit of 5, four losses and a win leave
            // room for five more losses.
            game.lossesInARow = wave->won ? 0 : game.lossesInARow + 1;
            stop |= wave->won && wave->location >= options.lastLocation;
            stop |= game.lossesInARow >= options.triesPerLocation;
        }
    }
    return stop;
}

// Signals the game at most once and does not wait; the polling loop collects it after its output
// closes.
void Stop(Running& game) {
    if (!game.stopped) {
        game.stopped = true;
        kill(game.pid, SIGTERM);
    }
}

GameEnd EndOf(const Running& game, int status, int& exitCode) {
    // Must come first: a timed-out game is also marked as stopped and could otherwise pass as
    // Finished.
    if (game.timedOut) {
        exitCode = -1;
        return GameEnd::TimedOut;
    }
    if (WIFEXITED(status)) {
        exitCode = WEXITSTATUS(status);
        if (exitCode == 0) {
            return GameEnd::Finished;
        }
        return exitCode == 1 || exitCode == 3 ? GameEnd::Stalled : GameEnd::Failed;
    }
    // Death by a signal is stored as the negative signal number, so SIGTERM gives -15. For a game
    // stopped at its target that is the expected end.
    exitCode = WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
    return game.stopped ? GameEnd::Finished : GameEnd::Failed;
}

} // namespace

std::vector<std::string> GameCommand(const RunnerOptions& options, const GameJob& job,
                                     const std::string& dataDir) {
    std::vector<std::string> command{options.game,
                                     "--autoplay",
                                     "--headless",
                                     "--seed",
                                     std::to_string(job.seed),
                                     "--locations",
                                     std::to_string(options.runs),
                                     "--data-dir",
                                     dataDir};
    if (!job.upgrades) {
        command.emplace_back("--no-upgrades");
    }
    command.insert(command.end(), options.gameFlags.begin(), options.gameFlags.end());
    return command;
}

std::vector<GameRecord> RunGames(const RunnerOptions& options, const std::vector<GameJob>& jobs,
                                 const std::function<void(int, int)>& progress) {
    // Sized once and never grown, so references to its elements stay valid throughout.
    std::vector<GameRecord> records(jobs.size());
    std::vector<Running> running;
    std::size_t next = 0;
    int done = 0;
    std::filesystem::create_directories(options.scratch);
    while (next < jobs.size() || !running.empty()) {
        // At least one place is kept even for a limit of 0 or less; otherwise no game would start
        // and the outer loop would never end.
        while (next < jobs.size() && static_cast<int>(running.size()) < std::max(1, options.jobs)) {
            const GameJob& job = jobs[next];
            Running game;
            game.job = next;
            game.dataDir = std::filesystem::path(options.scratch) /
                           fmt::format("seed{0}-{1}", job.seed, job.upgrades ? "upgrades" : "none");
            std::filesystem::remove_all(game.dataDir);
            std::filesystem::create_directories(game.dataDir);
            game.pid = Start(GameCommand(options, job, game.dataDir.string()), game.output);
            game.started = Clock::now();
            records[next].seed = job.seed;
            records[next].upgrades = job.upgrades;
            running.push_back(std::move(game));
            ++next;
        }
        std::vector<pollfd> fds;
        for (const Running& game : running) {
            fds.push_back({game.output, POLLIN, 0});
        }
        // Waits at most half a second, so that the time limit is also checked for games that print
        // nothing.
        poll(fds.data(), fds.size(), 500);
        for (std::size_t i = 0; i < running.size(); ++i) {
            Running& game = running[i];
            GameRecord& record = records[game.job];
            bool finished = false;
            if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                char buffer[4096];
                // One read per round is enough, since poll reports the pipe again while data is
                // left.
                const ssize_t got = read(game.output, buffer, sizeof buffer);
                if (got > 0) {
                    game.pending.append(buffer, static_cast<std::size_t>(got));
                    if (ReadLines(game, record, options)) {
                        Stop(game);
                    }
                } else if (got == 0 || errno != EINTR) {
                    // Zero bytes mean the write end is closed. An interrupted read is simply tried
                    // again in a later round.
                    finished = true;
                }
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - game.started).count();
            if (!game.stopped && seconds > options.timeoutSeconds) {
                game.timedOut = true;
                Stop(game);
            }
            if (!finished) {
                continue;
            }
            int status = 0;
            waitpid(game.pid, &status, 0);
            close(game.output);
            record.end = EndOf(game, status, record.exitCode);
            std::error_code ignored;
            // The overload with an error code does not throw, so a folder that cannot be removed
            // does not cost the other games' results.
            std::filesystem::remove_all(game.dataDir, ignored);
            // From here on `game` no longer names the finished game, so everything that needs it
            // comes earlier.
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i));
            // Both lists have shifted by one and share their indexes, so the same position is
            // visited again. At 0 the unsigned index wraps round and the loop's increment brings
            // it back to 0.
            --i;
            ++done;
            if (progress) {
                progress(done, static_cast<int>(jobs.size()));
            }
        }
    }
    return records;
}

} // namespace Sim
