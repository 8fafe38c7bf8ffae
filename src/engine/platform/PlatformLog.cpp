#include "engine/platform/PlatformLog.h"

#include "engine/platform/LogFile.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

struct ListenerSlot {
    int token;
    PlatformLog::Listener listener;
};

struct LogState {
    std::recursive_mutex mutex; ///< Writes from another thread wait; a listener may log on its own thread.
    std::vector<ListenerSlot> listeners;
    int nextToken = 1;
    bool echo = true;
    PlatformLog::EchoLevel echoLevel = PlatformLog::EchoLevel::Everything;
    std::unique_ptr<LogFile> file;
    int depth = 0; ///< Guards against a listener that logs in turn.
};

LogState& State() {
    // Never destroyed, so that objects torn down at exit can still log.
    static LogState* const state = new LogState();
    return *state;
}

/// Counts a delivery in progress for as long as it lives, also when a listener throws.
class DeliveryScope {
public:
    explicit DeliveryScope(int& depth) : depth_(depth) { ++depth_; }
    ~DeliveryScope() { --depth_; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

private:
    int& depth_;
};

/// One frame as people read it: "Game::Merge::X::Y(int) +0x1c (tilewarden)" from the
/// "path/tilewarden(_ZN...+0x1c) [0x...]" that the C library gives; frames without a name stay as they are.
std::string ReadableFrame(const char* symbol) {
    const std::string frame(symbol);
    const auto open = frame.find('(');
    const auto plus = frame.find('+', open);
    const auto close = frame.find(')', open);
    if (open == std::string::npos || plus == std::string::npos || close == std::string::npos ||
        plus <= open + 1 || close < plus) {
        return frame;
    }
    const std::string mangled = frame.substr(open + 1, plus - open - 1);
    int status = -1;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    const std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    std::string binary = frame.substr(0, open);
    if (const auto slash = binary.rfind('/'); slash != std::string::npos) {
        binary = binary.substr(slash + 1);
    }
    return name + " " + frame.substr(plus, close - plus) + " (" + binary + ")";
}

/// The readable text of each code address met so far. Naming an address looks through the whole symbol
/// table of its binary, and most entries share most of their frames, so each address is named once.
/// Only read and written under the log's lock.
std::unordered_map<void*, std::string>& FrameNames() {
    static auto* const names = new std::unordered_map<void*, std::string>();
    return *names;
}

constexpr int kMaxFrames = 32;

/// The code addresses of the caller's caller and up: this function and PlatformLog::Write are left out.
[[gnu::noinline]] std::vector<void*> CaptureFrames() {
    constexpr int kSkipped = 2;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    if (count <= kSkipped) {
        return {};
    }
    return std::vector<void*>(frames + kSkipped, frames + count);
}

/// The frames one per line, as people read them. Called under the log's lock.
std::string NameFrames(const std::vector<void*>& frames) {
    if (frames.empty()) {
        return "(no stack available)\n";
    }
    auto& names = FrameNames();
    void* unnamed[kMaxFrames];
    int unnamedCount = 0;
    for (void* frame : frames) {
        if (!names.contains(frame) && unnamedCount < kMaxFrames) {
            unnamed[unnamedCount++] = frame;
        }
    }
    if (unnamedCount > 0) {
        char** symbols = backtrace_symbols(unnamed, unnamedCount);
        if (symbols == nullptr) {
            return "(no stack available)\n";
        }
        for (int i = 0; i < unnamedCount; ++i) {
            names.emplace(unnamed[i], ReadableFrame(symbols[i]));
        }
        std::free(symbols);
    }
    std::string text;
    for (void* frame : frames) {
        text += names.at(frame);
        text += '\n';
    }
    return text;
}

/// Where the entries of this thread go instead of out, while it holds them back.
thread_local HeldLogEntries* heldEntries = nullptr;

bool IsEchoed(const LogState& state, LogType type) {
    return state.echo && (state.echoLevel == PlatformLog::EchoLevel::Everything || type != LogType::Log);
}

void EchoToStandardError(const LogEntry& entry) {
    std::string line = "[";
    line.append(LogTypeName(entry.type)).append("] ");
    if (!entry.tag.empty()) {
        line.append("[").append(entry.tag).append("] ");
    }
    line.append(entry.message).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

namespace {

/// Naming the frames of a stack looks through the symbol tables, which costs more than all the rest of a
/// write: a stack is named only when the file keeps it or a listener receives the entry.
bool StackRead(const LogState& state, LogType type) {
    return (state.file && LogFile::KeepsStack(type)) || (state.depth == 0 && !state.listeners.empty());
}

/// Echoes, files and hands out one entry. Called under the log's lock.
void Deliver(LogState& state, const LogEntry& entry);

} // namespace

void PlatformLog::Write(LogType type, std::string_view tag, std::string_view message, const Object* context) {
    if (HeldLogEntries* held = heldEntries) {
        try {
            held->push_back({type, std::string(tag), std::string(message), CaptureFrames()});
        } catch (...) {
            std::fputs("[Error] the log failed to keep a message\n", stderr);
        }
        return;
    }
    LogState& state = State();
    try {
        const std::lock_guard lock(state.mutex);
        LogEntry entry{type, std::string(tag), std::string(message),
                       StackRead(state, type) ? NameFrames(CaptureFrames()) : std::string(), context};
        Deliver(state, entry);
    } catch (...) {
        std::fputs("[Error] the log failed to deliver a message\n", stderr);
    }
}

void PlatformLog::HoldOnThisThread(HeldLogEntries* into) {
    heldEntries = into;
}

void PlatformLog::WriteHeld(const HeldLogEntries& entries) {
    LogState& state = State();
    for (const HeldLogEntry& held : entries) {
        try {
            const std::lock_guard lock(state.mutex);
            LogEntry entry{held.type, held.tag, held.message,
                           StackRead(state, held.type) ? NameFrames(held.frames) : std::string(), nullptr};
            Deliver(state, entry);
        } catch (...) {
            std::fputs("[Error] the log failed to deliver a message\n", stderr);
        }
    }
}

namespace {

void Deliver(LogState& state, const LogEntry& entry) {
    if (IsEchoed(state, entry.type)) {
        EchoToStandardError(entry);
    }
    if (state.file) {
        state.file->Write(entry);
    }
    if (state.depth > 0) {
        return; // a listener logged: echo only, so that no listener recurses
    }
    const DeliveryScope delivery(state.depth);
    // A copy: a listener may add or remove listeners.
    const std::vector<ListenerSlot> listeners = state.listeners;
    for (const ListenerSlot& slot : listeners) {
        try {
            slot.listener(entry);
        } catch (...) {
            std::fputs("[Error] a log listener failed\n", stderr);
        }
    }
}

} // namespace

void PlatformLog::ClassMessage(LogType type, std::string_view className, std::string_view message) {
    std::string text;
    text.reserve(className.size() + 2 + message.size());
    text.append(className).append(": ").append(message);
    Write(type, text);
}

int PlatformLog::AddListener(Listener listener) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    const int token = state.nextToken++;
    state.listeners.push_back({token, std::move(listener)});
    return token;
}

void PlatformLog::RemoveListener(int token) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [token](const ListenerSlot& s) { return s.token == token; });
}

void PlatformLog::SetEcho(bool enabled) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.echo = enabled;
}

bool PlatformLog::Echo() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.echo;
}

void PlatformLog::SetEchoLevel(EchoLevel level) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.echoLevel = level;
}

PlatformLog::EchoLevel PlatformLog::echoLevel() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.echoLevel;
}

std::optional<std::string> PlatformLog::OpenFile(const std::filesystem::path& path) {
    std::string error;
    std::unique_ptr<LogFile> file = LogFile::Open(path, error);
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.file = std::move(file);
    if (!state.file) {
        return error;
    }
    return std::nullopt;
}

void PlatformLog::CloseFile() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.file.reset();
}

} // namespace Engine
