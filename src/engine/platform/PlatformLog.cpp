#include "engine/platform/PlatformLog.h"

#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <vector>

namespace Engine {
namespace {

struct ListenerSlot {
    int token;
    PlatformLog::Listener listener;
};

struct LogState {
    std::vector<ListenerSlot> listeners;
    int nextToken = 1;
    bool echo = true;
    int depth = 0; ///< Guards against a listener that logs in turn.
};

LogState& State() {
    static LogState state;
    return state;
}

std::string CaptureStack() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    if (symbols == nullptr) {
        return text;
    }
    // Skip this function and PlatformLog::Write.
    for (int i = 2; i < count; ++i) {
        text += symbols[i];
        text += '\n';
    }
    std::free(symbols);
    return text;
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

void PlatformLog::Write(LogType type, std::string_view tag, std::string_view message, const Object* context) {
    LogState& state = State();
    try {
        LogEntry entry{type, std::string(tag), std::string(message), CaptureStack(), context};
        if (state.echo) {
            if (entry.tag.empty()) {
                std::fprintf(stderr, "[%s] %s\n", LogTypeName(type).data(), entry.message.c_str());
            } else {
                std::fprintf(stderr, "[%s] [%s] %s\n", LogTypeName(type).data(), entry.tag.c_str(),
                             entry.message.c_str());
            }
        }
        if (state.depth > 0) {
            return; // a listener logged: echo only, so that no listener recurses
        }
        ++state.depth;
        // Copy: a listener may add or remove listeners.
        const std::vector<ListenerSlot> listeners = state.listeners;
        for (const ListenerSlot& slot : listeners) {
            slot.listener(entry);
        }
        --state.depth;
    } catch (...) {
        state.depth = 0;
        std::fputs("[Error] the log failed to deliver a message\n", stderr);
    }
}

void PlatformLog::ClassMessage(LogType type, std::string_view className, std::string_view message) {
    std::string text;
    text.reserve(className.size() + 2 + message.size());
    text.append(className).append(": ").append(message);
    Write(type, text);
}

int PlatformLog::AddListener(Listener listener) {
    LogState& state = State();
    const int token = state.nextToken++;
    state.listeners.push_back({token, std::move(listener)});
    return token;
}

void PlatformLog::RemoveListener(int token) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [token](const ListenerSlot& s) { return s.token == token; });
}

void PlatformLog::SetEcho(bool enabled) { State().echo = enabled; }
bool PlatformLog::Echo() { return State().echo; }

} // namespace Engine
