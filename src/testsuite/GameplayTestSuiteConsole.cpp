/*
 * Gathers platform log entries into one list and raises an event for each. The listener added in
 * the constructor calls Receive, which appends at once on the constructing thread and queues
 * entries from other threads until DeliverPending moves them over. The mutex guards only that
 * queue; the list itself has no lock, so the remaining calls belong on the constructing thread.
 */
#include "testsuite/GameplayTestSuiteConsole.h"

#include "engine/platform/Clipboard.h"
#include "testsuite/GameplayTestSuiteLogItemsManager.h"

#include <utility>

namespace Game::TestSuite {

namespace {

// A tag goes in front of the text in brackets: tag "Net" with "lost" becomes "[Net] lost", and an
// empty tag adds nothing.
LogMessage ToMessage(const Engine::LogEntry& entry) {
    LogMessage message;
    message.message = entry.tag.empty() ? entry.message : "[" + entry.tag + "] " + entry.message;
    message.stackTrace = entry.stackTrace;
    message.type = entry.type;
    return message;
}

} // namespace

GameplayTestSuiteConsole::GameplayTestSuiteConsole() : ownerThread(std::this_thread::get_id()) {
    // The lambda holds `this`, so the listener has to be gone before the object is; the destructor
    // sees to that through Dispose. `ownerThread` is set before this body runs, so Receive can
    // compare against it from the first entry.
    listenerToken =
        Engine::PlatformLog::AddListener([this](const Engine::LogEntry& entry) { Receive(entry); });
}

GameplayTestSuiteConsole::~GameplayTestSuiteConsole() {
    Dispose();
}

void GameplayTestSuiteConsole::Dispose() {
    if (listenerToken != 0) {
        Engine::PlatformLog::RemoveListener(listenerToken);
        // Zero marks the listener as removed, which makes a second Dispose, such as the
        // destructor's after an explicit one, do nothing.
        listenerToken = 0;
    }
}

// The list is in order of arrival here, not of writing: an entry queued by another thread lands
// behind those the owner thread wrote before the next DeliverPending.
void GameplayTestSuiteConsole::Receive(const Engine::LogEntry& entry) {
    if (std::this_thread::get_id() != ownerThread) {
        const std::lock_guard lock(pendingMutex);
        pending.push_back(ToMessage(entry));
        return;
    }
    Append(ToMessage(entry));
}

void GameplayTestSuiteConsole::DeliverPending() {
    std::vector<LogMessage> arrived;
    {
        // The lock is held for the swap alone, so writers on other threads don't wait while the
        // listeners run.
        const std::lock_guard lock(pendingMutex);
        arrived.swap(pending);
    }
    for (LogMessage& message : arrived) {
        Append(std::move(message));
    }
}

void GameplayTestSuiteConsole::Append(LogMessage message) {
    logMessages.push_back(std::move(message));
    const LogMessage& added = logMessages.back();
    if (logMessages.size() > static_cast<std::size_t>(GameplayTestSuiteLogItemsManager::MaxLog) &&
        !IsKeptWhenFull(added.type)) {
        // Erasing the front shifts the rest, so `added` must not be used after this; the last
        // entry is read again through back().
        logMessages.erase(logMessages.begin());
    }
    // A copy: a listener may clear the list.
    const LogMessage raised = logMessages.back();
    OnNewLogReceived.Invoke(raised);
}

// Entries still queued in `pending` are untouched and appear at the next DeliverPending.
void GameplayTestSuiteConsole::ClearLogs() {
    logMessages.clear();
}

// Entries "A" with stack "s" and "B" with stack "t" give "A sB t".
std::string GameplayTestSuiteConsole::CopyText() const {
    std::string text;
    for (const LogMessage& entry : logMessages) {
        text.append(entry.message).append(" ").append(entry.stackTrace);
    }
    return text;
}

void GameplayTestSuiteConsole::CopyLogsToClipboard() const {
    Engine::Clipboard::SetText(CopyText());
}

} // namespace Game::TestSuite
