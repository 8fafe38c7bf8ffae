/*
 * Takes the program from command line to exit code: it parses the options, answers those that need
 * no game, loads the storage settings, prepares the data folder and log file, and hands over to
 * the game loop. A start-up step that fails returns before the next one, except opening the log
 * file, which only prints a message. Exit code 2 marks a command line that did not parse and 1 a
 * failed start; the content check and the loop supply their own codes.
 */
#include "app/ContentCheck.h"
#include "app/GameLoop.h"
#include "app/LaunchOptions.h"
#include "engine/platform/Application.h"
#include "engine/platform/ContentPath.h"
#include "engine/platform/PlatformLog.h"
#include "persistence/StorageSettings.h"
#include "scenes/SceneCatalog.h"
#include "services/analytics/AnalyticsOutput.h"
#include "testsuite/VantorixGameplayTestSuite.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* ProgramName = "tilewarden";
constexpr const char* LogFileName = "tilewarden.log";

// Either variable is enough, and one that is set but empty counts as absent. Only the environment
// is read; no connection to a display is tried.
bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

} // namespace

int main(int argc, char** argv) {
    // Leaves out argv[0], so "tilewarden --help" gives the parser one argument.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = Game::App::ParseLaunchOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", ProgramName,
                     parsed.error.c_str(), ProgramName);
        return 2;
    }
    const Game::App::LaunchOptions& options = *parsed.options;
    if (options.showHelp) {
        std::fputs(Game::App::LaunchOptionsHelp(ProgramName).c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("%s %s\n", ProgramName, std::string(Engine::Application::version()).c_str());
        return 0;
    }

    // The terminal shows what needs attention; the log file and the overlay's console keep everything.
    Engine::PlatformLog::SetEchoLevel(options.verbose ? Engine::PlatformLog::EchoLevel::Everything
                                                      : Engine::PlatformLog::EchoLevel::WarningsAndErrors);
    // Returns before the storage settings and the data folder are touched, so the check needs
    // neither; its result becomes the exit code.
    if (options.checkContent) {
        return Game::App::ContentCheck::RunAndPrint(Engine::ContentPath::Root(), std::cout);
    }

    // Without its storage settings the game could not read saves of the secure form, and its first save
    // would replace them: it does not start.
    std::vector<std::string> settingsProblems;
    if (!Game::Persistence::StorageSettings::TryLoad(
            Engine::ContentPath::Get(Game::Persistence::StorageSettings::DefaultFile), settingsProblems)) {
        for (const std::string& problem : settingsProblems) {
            std::fprintf(stderr, "%s: %s\n", ProgramName, problem.c_str());
        }
        std::fprintf(stderr,
                     "%s: the storage settings are needed to read and write the saves; the game does not "
                     "start (the saves are left as they are)\n",
                     ProgramName);
        return 1;
    }

    // A replay runs in a data folder of its own, which the game loop prepares from the recording; it keeps
    // no log file, so the logs of the player's own runs stay as they are.
    if (!options.replay) {
        // The override has to be set before EnsureDataFolder and DataPath below, or the folder and
        // the log file would land in the default place.
        if (options.dataDir) {
            Engine::Application::SetDataPathOverride(*options.dataDir);
        }
        if (const auto error = Engine::Application::EnsureDataFolder()) {
            std::fprintf(stderr, "%s: %s\n", ProgramName, error->c_str());
            return 1;
        }
        if (const auto error = Engine::PlatformLog::OpenFile(Engine::Application::DataPath() / LogFileName)) {
            std::fprintf(stderr, "%s: %s; the run goes on without it\n", ProgramName, error->c_str());
        }
    }
    if (options.dev) {
        Game::TestSuite::VantorixGameplayTestSuite::SetOpensOnInput(true);
    }
    Engine::Application::SetHeadless(options.headless);
    Game::Services::AnalyticsOutput::SetEnabled(options.analytics);
    // Headless and screenshot runs pass without a display; the rest stop here, before the game
    // loop is created.
    if (!options.headless && !options.screenshot && !DisplayAvailable()) {
        std::fprintf(stderr,
                     "%s: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Run '%s --headless' to play without a window.\n",
                     ProgramName, ProgramName);
        return 1;
    }

    Game::App::GameLoop loop;
    const std::string firstScene =
        options.balancer ? Game::Scenes::BalancerSceneName() : Game::Scenes::FirstSceneName();
    const int exitCode = loop.Run(options, {&Game::Scenes::RegisterAllScenes, firstScene});
    // Closed only after Run has returned, so messages logged during the run can still reach the
    // file.
    Engine::PlatformLog::CloseFile();
    return exitCode;
}
