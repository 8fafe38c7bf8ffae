/*
 * Keeps process-wide settings and services behind one shared state object: the data folder, the
 * frame rate, the headless flag, quitting, and the desktop's language and browser. The data folder
 * is worked out anew on each request, and the last good and last reported folders are remembered
 * to save repeated checks and log lines. Quit records the code and runs the hooks at once, while
 * the frame loop has to ask whether a quit was requested. An address is checked first and then
 * handed to a launcher.
 */
#include "engine/platform/Application.h"

#include "engine/platform/PlatformLog.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <fmt/format.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Engine {
namespace {

constexpr std::string_view kClassName = "Application";

struct QuitHook {
    int token;
    std::function<void()> hook;
};

struct ApplicationState {
    std::optional<std::filesystem::path> dataPathOverride;
    std::optional<std::filesystem::path> reportedDataPath; ///< The folder whose failure was last logged.
    std::optional<std::filesystem::path> readyDataPath;    ///< The folder last found usable.
    int targetFrameRate = -1;
    bool headless = false;
    bool quitRequested = false;
    int exitCode = 0;
    std::vector<QuitHook> quitHooks;
    int nextHookToken = 1;
    Application::UrlLauncher urlLauncher;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Unset and empty variables look the same to callers. The view points into the environment itself,
// so it lasts only until the variable is changed.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

std::filesystem::path HomeFolder() {
    if (const auto home = Environment("HOME"); !home.empty()) {
        return std::filesystem::path(home);
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call returns 0 even when the user has no entry, so found is tested too. pw_dir points
    // into buffer, so the path has to be copied out before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return std::filesystem::path(found->pw_dir);
    }
    return {};
}

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::optional<std::string> LaunchWithXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error instead of setting errno. Success means that the program
    // started, not that it opened the address.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        return fmt::format("cannot start xdg-open: {0}", ErrnoText(error));
    }
    // xdg-open may live as long as the browser it starts; reap it in the background.
    std::thread([pid] {
        // Without a wait the ended child would stay a zombie. A signal can interrupt the wait, so
        // EINTR starts it again; the pid is captured by value because this thread can outlive the
        // function.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return std::nullopt;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool HasAllowedScheme(std::string_view url) {
    for (std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://"), std::string_view("mailto:")}) {
        if (StartsWithIgnoreCase(url, scheme) && url.size() > scheme.size()) {
            return true;
        }
    }
    return false;
}

bool HasControlOrSpace(std::string_view url) {
    for (const char c : url) {
        // Bytes from 0x80 up pass, so UTF-8 text is not refused; as signed chars they would be
        // negative and count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            return true;
        }
    }
    return false;
}

std::string_view LocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = Environment(name); !value.empty()) {
            return value;
        }
    }
    return {};
}

} // namespace

std::filesystem::path Application::DataPath() {
    const ApplicationState& state = State();
    if (state.dataPathOverride) {
        return *state.dataPathOverride;
    }
    if (const auto dir = Environment("TILEWARDEN_DATA_DIR"); !dir.empty()) {
        return std::filesystem::path(dir);
    }
    // A relative value is passed over in favour of the home folder; TILEWARDEN_DATA_DIR has no
    // such test and may be relative.
    if (const auto xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return std::filesystem::path(xdg) / "tilewarden";
    }
    const auto home = HomeFolder();
    if (home.empty()) {
        return {};
    }
    return home / ".local" / "share" / "tilewarden";
}

std::optional<std::string> Application::EnsureDataFolder() {
    const auto folder = DataPath();
    if (folder.empty()) {
        return std::string("No data folder: none of TILEWARDEN_DATA_DIR, XDG_DATA_HOME and HOME is set "
                           "(choose one with --data-dir DIR)");
    }
    std::error_code ec;
    // Returns false without an error when the folder exists already, so only a folder made here
    // has its permissions changed.
    const bool created = std::filesystem::create_directories(folder, ec);
    if (ec) {
        return fmt::format("Cannot create the data folder \"{0}\": {1}", folder.string(), ec.message());
    }
    if (created) {
        // Saves and settings are the user's own: a new data folder is private, as XDG asks.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        return fmt::format("Cannot use the data folder \"{0}\": it exists and is not a folder",
                           folder.string());
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return fmt::format("Cannot write to the data folder \"{0}\": {1}", folder.string(), ErrnoText(errno));
    }
    return std::nullopt;
}

std::filesystem::path Application::persistentDataPath() {
    ApplicationState& state = State();
    auto folder = DataPath();
    std::error_code ec;
    // The disk is looked at on each call, so a folder deleted during the run is created anew; a
    // changed override or variable gives a different path and a full check.
    if (state.readyDataPath == folder && std::filesystem::is_directory(folder, ec)) {
        return folder;
    }
    if (const auto error = EnsureDataFolder()) {
        // The same folder failing again in a row is not logged twice; success below clears the
        // memory, so a later failure is logged again.
        if (state.reportedDataPath != folder) {
            state.reportedDataPath = folder;
            PlatformLog::ClassMessage(LogType::Error, kClassName, *error);
        }
        return folder;
    }
    state.readyDataPath = folder;
    state.reportedDataPath.reset();
    return folder;
}

void Application::SetDataPathOverride(const std::filesystem::path& folder) {
    State().dataPathOverride = folder;
}

void Application::ClearDataPathOverride() {
    State().dataPathOverride.reset();
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

std::string_view Application::version() {
    return TW_VERSION;
}

bool Application::isHeadless() {
    return State().headless;
}

void Application::SetHeadless(bool headless) {
    State().headless = headless;
}

void Application::Quit(int exitCode) {
    ApplicationState& state = State();
    if (state.quitRequested) {
        return;
    }
    // Both fields are set before the hooks run, so a hook that calls Quit returns at once and one
    // that calls FailExit changes the final code.
    state.quitRequested = true;
    state.exitCode = exitCode;
    // A copy: hooks may add or remove hooks while they run.
    const std::vector<QuitHook> hooks = state.quitHooks;
    // A hook removed by an earlier one still runs from this copy, and one added meanwhile does
    // not.
    for (const QuitHook& entry : hooks) {
        try {
            entry.hook();
        } catch (const std::exception& e) {
            PlatformLog::ClassMessage(LogType::Exception, kClassName,
                                      fmt::format("quit hook failed: {0}", e.what()));
        } catch (...) {
            PlatformLog::ClassMessage(LogType::Exception, kClassName, "quit hook failed");
        }
    }
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

int Application::exitCode() {
    return State().exitCode;
}

// Has to come after Quit, which overwrites the code: Quit(0) then FailExit(3) gives 3, while
// Quit(2) then FailExit(3) keeps 2.
void Application::FailExit(int exitCode) {
    ApplicationState& state = State();
    if (state.exitCode == 0) {
        state.exitCode = exitCode;
    }
}

// Tokens start at 1 and count up, so a removed hook's token does not come to name a later hook.
int Application::AddQuitHook(std::function<void()> hook) {
    ApplicationState& state = State();
    const int token = state.nextHookToken++;
    state.quitHooks.push_back({token, std::move(hook)});
    return token;
}

void Application::RemoveQuitHook(int token) {
    std::erase_if(State().quitHooks, [token](const QuitHook& entry) { return entry.token == token; });
}

void Application::ResetQuitRequest() {
    ApplicationState& state = State();
    state.quitRequested = false;
    state.exitCode = 0;
}

SystemLanguage Application::systemLanguage() {
    return ParseLocaleLanguage(LocaleName()).language;
}

std::string Application::systemLanguageCode() {
    return ParseLocaleLanguage(LocaleName()).isoCode;
}

bool Application::OpenURL(std::string_view url) {
    // The address checks come before the headless test, so a headless run reports bad addresses as
    // well. This message leaves the address out, which keeps its control characters out of the
    // log.
    if (HasControlOrSpace(url)) {
        PlatformLog::ClassMessage(LogType::Error, kClassName,
                                  "OpenURL refused an address that contains spaces or control characters");
        return false;
    }
    if (!HasAllowedScheme(url)) {
        PlatformLog::ClassMessage(
            LogType::Error, kClassName,
            fmt::format("OpenURL refused \"{0}\": only http, https and mailto addresses are opened", url));
        return false;
    }
    const ApplicationState& state = State();
    if (state.headless) {
        PlatformLog::ClassMessage(LogType::Log, kClassName,
                                  fmt::format("headless run, not opening {0}", url));
        return false;
    }
    const std::string address(url);
    // A replaced launcher gets only addresses that passed the checks above; an empty result from
    // it means success.
    const auto error = state.urlLauncher ? state.urlLauncher(address) : LaunchWithXdgOpen(address);
    if (error) {
        PlatformLog::ClassMessage(LogType::Error, kClassName,
                                  fmt::format("OpenURL could not open {0}: {1}", address, *error));
        return false;
    }
    return true;
}

void Application::SetUrlLauncher(UrlLauncher launcher) {
    State().urlLauncher = std::move(launcher);
}

} // namespace Engine
