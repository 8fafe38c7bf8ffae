/*
 * Catches fatal signals and tries to save the replay before the process dies. The constructor
 * stores the folder and the writer in file-level state and then hooks the signals; the destructor
 * puts the earlier handlers back. Since the handler reaches nothing but that state, use one
 * instance at a time, and keep the writer alive longer than it.
 */
#include "replay/CrashReplay.h"

#include "replay/ReplayFileName.h"
#include "replay/ReplayWriter.h"

#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace Game::Replay {
namespace {

constexpr std::array<int, 5> FatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

const ReplayWriter* crashWriter = nullptr;
// Filled in advance, so the handler has the folder at hand without allocating memory, which may be
// unusable after a crash.
char crashFolder[4096];
struct sigaction previous[FatalSignals.size()];

void Say(const char* text) noexcept {
    const std::size_t length = std::strlen(text);
    // write may be called from a signal handler, unlike the buffered stdio functions.
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, text, length);
}

extern "C" void OnFatalSignal(int signal) {
    const ReplayWriter* writer = crashWriter;
    crashWriter = nullptr; // a second fault inside this handler ends the process plainly
    if (writer != nullptr) {
        // The extra 64 bytes leave room for the file name after the longest folder.
        char file[sizeof crashFolder + 64];
        const std::time_t now = std::time(nullptr);
        for (int attempt = 1; attempt <= ReplayFileName::MaxAttempts; ++attempt) {
            if (!ReplayFileName::FormatForCrash(file, sizeof file, crashFolder, now, attempt)) {
                break;
            }
            if (writer->WriteForCrash(file)) {
                Say("tilewarden: the game crashed; its replay is in ");
                Say(file);
                Say("\n");
                break;
            }
        }
    }
    // The handler was reset on entry (SA_RESETHAND): the signal, delivered again on return, ends the process.
    std::raise(signal);
}

} // namespace

CrashReplay::CrashReplay(const ReplayWriter& writer, const std::filesystem::path& folder) {
    const std::string text = folder.string();
    const std::size_t length = std::min(text.size(), sizeof crashFolder - 1);
    std::memcpy(crashFolder, text.data(), length);
    crashFolder[length] = '\0';
    // Set before the handlers are installed, so a signal arriving in between already finds folder
    // and writer.
    crashWriter = &writer;
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
        sigaction(FatalSignals[i], &action, &previous[i]);
    }
}

CrashReplay::~CrashReplay() {
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
        // The writer stays set during this loop, so a crash on a signal not yet restored is still
        // recorded.
        sigaction(FatalSignals[i], &previous[i], nullptr);
    }
    crashWriter = nullptr;
}

} // namespace Game::Replay
