#pragma once

#include <filesystem>

namespace Game::Replay {

class ReplayWriter;

/// While it lives, a run that dies of a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, which
/// std::terminate raises) leaves its replay: the handler writes the recording so far, up to the frame
/// being run, as replay-<time>.twr into `folder`, names it on stderr, and lets the signal end the process
/// as it would have. Only calls that are safe in a signal handler are made. One guard at a time; the
/// destructor restores the handlers it replaced.
class CrashReplay {
public:
    CrashReplay(const ReplayWriter& writer, const std::filesystem::path& folder);
    ~CrashReplay();
    CrashReplay(const CrashReplay&) = delete;
    CrashReplay& operator=(const CrashReplay&) = delete;
};

} // namespace Game::Replay
