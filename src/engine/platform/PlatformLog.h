#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

/// Levels of the platform log, most severe first.
enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view LogTypeName(LogType type);

/// One message as it reached the platform log.
struct LogEntry {
    LogType type = LogType::Log;
    std::string tag; ///< Channel text ("Merge", "Storage" ...); empty when the caller gave none.
    std::string message;
    /// Where the message was written from, one frame per line; never empty where it is read (listeners, and
    /// the file for the kinds it keeps stacks of).
    std::string stackTrace;
    const Object* context = nullptr; ///< Valid only while listeners run: scene objects die at frame ends.
};

/// An entry written on a thread that held its entries back (PlatformLog::HoldOnThisThread): what it says
/// and the code addresses of where it was written.
struct HeldLogEntry {
    LogType type = LogType::Log;
    std::string tag;
    std::string message;
    std::vector<void*> frames;
};
using HeldLogEntries = std::vector<HeldLogEntry>;

/// The process-wide platform log. Every entry is echoed to standard error (unless muted, and only from
/// warnings up unless the echo shows everything), written to the log file when one is open, and handed to
/// every listener in the order they were added. Writing never throws. Entries written by a listener while
/// it runs are echoed and written to the file but not delivered again, so no listener recurses. Writes
/// from several threads are delivered one at a time; listeners run on the writing thread.
class PlatformLog {
public:
    using Listener = std::function<void(const LogEntry&)>;
    /// What the standard error echo shows: every entry, or warnings, errors, asserts and exceptions.
    enum class EchoLevel { Everything, WarningsAndErrors };

    static void Write(LogType type, std::string_view tag, std::string_view message,
                      const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr) {
        Write(type, {}, message, context);
    }

    static void Message(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(std::string_view message) { Write(LogType::Exception, message); }
    static void Assert(std::string_view message) { Write(LogType::Assert, message); }

    /// From now on what this thread writes is kept in `into` instead of written (nullptr: written again).
    /// Work moved to a worker thread logs this way, and the thread that waits for it writes the entries
    /// where the work used to run (WriteHeld), so the log keeps its order.
    static void HoldOnThisThread(HeldLogEntries* into);
    /// Writes held entries in their order, as if written now, each with the stack where it was written.
    static void WriteHeld(const HeldLogEntries& entries);

    /// The "{0}: {1}" form used by self-contained modules: class name, then the message.
    static void ClassMessage(LogType type, std::string_view className, std::string_view message);

    /// Returns a token for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);

    /// Standard error echo; tests mute it while they capture entries.
    static void SetEcho(bool enabled);
    static bool Echo();
    /// Everything by default; the game's executable shows warnings and errors unless asked for more.
    static void SetEchoLevel(EchoLevel level);
    static EchoLevel echoLevel();

    /// Keeps every entry from now on in `path` as well (see LogFile), replacing a file already open.
    /// Returns the reason when the file cannot be written; the log goes on without a file then.
    static std::optional<std::string> OpenFile(const std::filesystem::path& path);
    /// Closes the log file; nothing when none is open.
    static void CloseFile();
};

} // namespace Engine
