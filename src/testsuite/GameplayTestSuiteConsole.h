#pragma once

#include "engine/core/Event.h"
#include "testsuite/LogMessage.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Game::TestSuite {

/// Captures every entry of the platform log from its construction until Dispose. When more than
/// `GameplayTestSuiteLogItemsManager::MaxLog` entries are held, a new plain entry (not an error or an
/// exception) pushes the oldest one out; errors and exceptions are always kept. Entries written on another
/// thread wait until DeliverPending runs on the thread that made the console.
class GameplayTestSuiteConsole {
public:
    GameplayTestSuiteConsole();
    ~GameplayTestSuiteConsole();
    GameplayTestSuiteConsole(const GameplayTestSuiteConsole&) = delete;
    GameplayTestSuiteConsole& operator=(const GameplayTestSuiteConsole&) = delete;

    /// Raised with every entry once it is held.
    Engine::Event<LogMessage> OnNewLogReceived;

    const std::vector<LogMessage>& LogMessages() const { return logMessages; }
    void ClearLogs();
    /// Every entry's message, a blank and its stack, one entry after the other with nothing between.
    std::string CopyText() const;
    void CopyLogsToClipboard() const;
    /// Stops capturing; the entries held stay.
    void Dispose();
    bool IsCapturing() const { return listenerToken != 0; }

    /// Takes the entries other threads wrote since the last call.
    void DeliverPending();
    /// What the log listener calls with every entry.
    void Receive(const Engine::LogEntry& entry);

private:
    void Append(LogMessage message);

    std::vector<LogMessage> logMessages;
    int listenerToken = 0;
    std::thread::id ownerThread;
    std::mutex pendingMutex;
    std::vector<LogMessage> pending;
};

} // namespace Game::TestSuite
