#pragma once

#include "engine/platform/SystemLanguage.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The process as a whole: where its data lives, how fast it wants to run, how it ends, and what the
/// desktop tells it (language, browser). Main thread only.
class Application {
public:
    /// Launches a URL; returns an error text when it could not be started.
    using UrlLauncher = std::function<std::optional<std::string>(const std::string& url)>;

    // ---- data folder ----------------------------------------------------------------------------

    /// The folder for saves and settings, without touching the disk: the override when set, else
    /// `$TILEWARDEN_DATA_DIR`, else `$XDG_DATA_HOME/tilewarden` (only an absolute XDG_DATA_HOME counts),
    /// else `~/.local/share/tilewarden`. Empty when not even a home folder is known.
    static std::filesystem::path DataPath();

    /// Creates the data folder when it is missing and checks that it can be written. Returns a message
    /// naming the folder and the reason when it cannot be used, nothing when it is fine.
    static std::optional<std::string> EnsureDataFolder();

    /// The data folder, created on demand. When it cannot be created the reason is logged once and the
    /// path is returned anyway, so that the caller's own file operation fails with its own message.
    static std::filesystem::path persistentDataPath();

    /// A folder given on the command line (or by a test) that wins over the environment.
    static void SetDataPathOverride(const std::filesystem::path& folder);
    static void ClearDataPathOverride();

    // ---- frame rate, version, headless ----------------------------------------------------------

    /// Frames per second the frame loop aims at; zero or less means no cap of its own (the default, -1).
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The game's version ("0.1.0").
    static std::string_view version();

    /// True when running without a window and without sound.
    static bool isHeadless();
    static void SetHeadless(bool headless);

    // ---- quitting -------------------------------------------------------------------------------

    /// Asks the process to end with `exitCode`: the quit hooks run at once, once, in the order they were
    /// added; the frame loop sees IsQuitRequested() and stops. Later calls change nothing.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    /// The code given to the first Quit; 0 before any.
    static int exitCode();
    /// A failure found while the run ends (a quit hook that could not save): a run that would end with 0
    /// ends with `exitCode` instead; a run that has failed already keeps its own code.
    static void FailExit(int exitCode);

    /// Returns a token for RemoveQuitHook. A hook that throws is logged; the others still run.
    static int AddQuitHook(std::function<void()> hook);
    static void RemoveQuitHook(int token);

    /// Forgets an earlier Quit so that the next one runs the hooks again (tests, and a restart in-process).
    static void ResetQuitRequest();

    // ---- desktop --------------------------------------------------------------------------------

    /// The user's language from LC_ALL, else LC_MESSAGES, else LANG (the first that is set and not empty).
    static SystemLanguage systemLanguage();
    /// The ISO 639 code of that language as the locale gives it ("de"); empty when none is set.
    static std::string systemLanguageCode();

    /// Opens an http, https or mailto address with the desktop's handler (xdg-open, started directly,
    /// never through a shell). Anything else is refused with a logged error. Headless runs open nothing.
    /// Returns true when the handler was started.
    static bool OpenURL(std::string_view url);

    /// Replaces the launcher (tests); an empty function restores the xdg-open one.
    static void SetUrlLauncher(UrlLauncher launcher);
};

} // namespace Engine
