/*
 * Checks the life of a remote data asset: FetchData starts a request, the shared RemoteDataRunner
 * polls it, and the response goes by content type to the text or the table handler before the
 * update event and, if the asset was not ready, the ready event. A local HTTP server supplies
 * good, missing and delayed responses, and EventLog keeps the order of events. The runner is
 * shared between tests, so RunFetches drains it before results are checked. Tests that need no
 * server work without a usable address or without fetching.
 */
#include "balance/ColumnRemoteData.h"
#include "balance/RemoteData.h"
#include "balance/RemoteDataRunner.h"
#include "balance/SimpleTSVRemoteData.h"
#include "engine/core/Runtime.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace {

using Game::Balance::RemoteData;
using Game::Balance::RemoteDataRunner;
using Game::Balance::TextRow;
using Game::Balance::TextTable;

/// Records what each handler received.
class RecordingTable : public RemoteData {
public:
    // The name prefixes the asset's log lines, which tests match, as in 'RecordingTable: Data is
    // ready'.
    explicit RecordingTable(std::string name = "RecordingTable") : RemoteData(std::move(name)) {}

    std::vector<TextTable> tables;
    std::vector<std::string> texts;

protected:
    void OnData(const std::string& data) override { texts.push_back(data); }
    void OnData(const TextTable& table) override { tables.push_back(table); }
};

/// A column table that keeps its rows, for checking that failed fetches keep stored rows.
class RowsTable : public Game::Balance::ColumnRemoteData {
public:
    using ColumnRemoteData::ColumnRemoteData;
    std::vector<TextRow> rows;

protected:
    void BeginParse() override { rows.clear(); }
    void ParseLine(const TextRow& columns) override { rows.push_back(columns); }
    std::vector<std::string> ExpectedColumns() const override { return {}; }
};

/// A handler that fails while reading.
class ThrowingTable : public RemoteData {
public:
    using RemoteData::RemoteData;

protected:
    using RemoteData::OnData;
    // Just the text handler throws, so the fetch has to use a plain text route to reach it.
    void OnData(const std::string&) override { throw std::runtime_error("broken"); }
};

/// Without the base handlers overridden.
class BareTable : public RemoteData {
public:
    using RemoteData::RemoteData;
};

/// The test routes on a real local server (127.0.0.1, an ephemeral port), for the length of one test; the
/// slow route answers once the test is over.
class LocalServer {
public:
    // Handlers reach the mutex, the condition variable and the flag through this; as http is
    // declared last, those exist before the server is built.
    LocalServer() : http([this](httplib::Server& server) { AddRoutes(server); }) {}
    // Releases the /slow handler before the members go. Without it the handler would still be
    // waiting when http stops.
    ~LocalServer() {
        {
            // Setting the flag under the mutex keeps the wake-up from falling between the
            // handler's check and its wait.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
    }

    std::string Url(const std::string& path) const { return http.Url(path); }

private:
    void AddRoutes(httplib::Server& server) {
        server.Get("/tsv", [](const httplib::Request&, httplib::Response& res) {
            // Mixes both line endings and puts a comma and a quoted tab into cells, to show that
            // neither commas nor quotes affect the split at tabs.
            res.set_content("Name\tValue\r\nalpha\t1,5\nbeta\t\"a\tb\"\n",
                            "text/tab-separated-values; charset=utf-8");
        });
        server.Get("/csv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("Name,Value\nalpha,1\n", "text/csv; charset=utf-8");
        });
        server.Get("/plain", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("Name\tValue\ngamma\t3\n", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nothing here", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return release; });
            res.set_content("late", "text/plain");
        });
    }

    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    TestSupport::LocalHttpServer http; ///< last: it stops (after the release above) before the rest goes
};

/// Steps the shared runner frame by frame until it has nothing left (bounded by wall time).
void RunFetches() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (RemoteDataRunner::Shared().RunningCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        RemoteDataRunner::Shared().Poll();
        std::this_thread::yield();
    }
    // A fatal assertion returns from this helper alone; the calling test goes on with its own
    // checks.
    ASSERT_EQ(RemoteDataRunner::Shared().RunningCount(), 0u) << "a fetch did not finish";
}

// Collects both events in one list, so their order is checked too. The listeners hold this, so the
// log has to live as long as the data can raise events.
struct EventLog {
    std::vector<std::string> calls;
    void Attach(RemoteData& data) {
        data.OnDataUpdate.AddListener(
            [this](bool ok) { calls.push_back(ok ? "update:true" : "update:false"); });
        data.OnDataReady.AddListener([this](bool ok) { calls.push_back(ok ? "ready:true" : "ready:false"); });
    }
};

class RemoteDataFetchTest : public ::testing::Test {
protected:
    LocalServer server;
    TestSupport::LogCapture log;
};

TEST_F(RemoteDataFetchTest, TabSeparatedResponseWithCharsetIsSplitAtTabs) {
    RecordingTable table;
    EventLog events;
    events.Attach(table);
    table.dataUrl = server.Url("/tsv");
    table.FetchData();
    // Nothing has polled the runner yet, so the response cannot have been handled.
    EXPECT_FALSE(table.IsReady());
    RunFetches();

    ASSERT_EQ(table.tables.size(), 1u);
    const TextTable& grid = table.tables[0];
    ASSERT_EQ(grid.size(), 4u) << "the trailing line feed gives a last row";
    EXPECT_EQ(grid[0], (TextRow{"Name", "Value"}));
    EXPECT_EQ(grid[1], (TextRow{"alpha", "1,5"}));
    EXPECT_EQ(grid[2], (TextRow{"beta", "\"a", "b\""})) << "quotes do not protect separators";
    EXPECT_EQ(grid[3], (TextRow{""}));
    EXPECT_TRUE(table.IsReady());
    EXPECT_EQ(events.calls, (std::vector<std::string>{"update:true", "ready:true"}));
    EXPECT_TRUE(log.Contains("RecordingTable: Requesting data..."));
    EXPECT_TRUE(log.Contains("RecordingTable: Response is accepted"));
    EXPECT_TRUE(log.Contains("RecordingTable: Data is ready"));
}

TEST_F(RemoteDataFetchTest, CsvIsSplitAtCommasAndPlainTextGoesToTheTextHandler) {
    RecordingTable csv;
    csv.dataUrl = server.Url("/csv");
    RecordingTable plain;
    plain.dataUrl = server.Url("/plain");
    csv.FetchData();
    plain.FetchData();
    RunFetches();

    ASSERT_EQ(csv.tables.size(), 1u);
    EXPECT_EQ(csv.tables[0][1], (TextRow{"alpha", "1"}));
    EXPECT_TRUE(plain.tables.empty());
    ASSERT_EQ(plain.texts.size(), 1u);
    EXPECT_EQ(plain.texts[0], "Name\tValue\ngamma\t3\n");
}

TEST_F(RemoteDataFetchTest, PlainTextReachesColumnTablesAsTabSeparated) {
    RowsTable table("Rows");
    table.dataUrl = server.Url("/plain");
    table.FetchData();
    RunFetches();
    // With the header aside, the text gives the gamma row and one more from its trailing line
    // feed, which a fetch keeps.
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (TextRow{"gamma", "3"}));
}

TEST_F(RemoteDataFetchTest, FailedFetchesCompleteWithFalseAndKeepTheStoredRows) {
    struct Case {
        const char* path;
        int timeout;
    };
    // /missing fails by its 404 status. /slow gives no answer while the test lives, so its fetch
    // ends by the timeout, set to 1 to keep the wait short.
    for (const Case& c : {Case{"/missing", 5}, Case{"/slow", 1}}) {
        SCOPED_TRACE(c.path);
        RowsTable table("Rows");
        // Stored rows and Init come first and make the asset ready; the event log is attached
        // after that, so it sees just the events of the fetch.
        table.LoadStoredRows("A\nstored\n", "rows.tsv", nullptr);
        table.Init();
        ASSERT_TRUE(table.IsReady());
        EventLog events;
        events.Attach(table);
        table.dataUrl = server.Url(c.path);
        table.timeout = c.timeout;
        table.FetchData();
        RunFetches();
        EXPECT_EQ(events.calls, (std::vector<std::string>{"update:false"}))
            << "already ready: no second ready";
        EXPECT_TRUE(table.IsReady());
        ASSERT_EQ(table.rows.size(), 1u) << "the stored file's final line feed is dropped";
        EXPECT_EQ(table.rows[0], (TextRow{"stored"}));
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Rows: Request data error: HTTP/1.1 404 Not Found"));
}

TEST_F(RemoteDataFetchTest, AFailedFirstFetchStillMakesTheAssetReady) {
    RecordingTable table;
    EventLog events;
    events.Attach(table);
    table.dataUrl = server.Url("/missing");
    // Init was not called, so this failed fetch is the first thing to complete. Readiness means
    // the wait is over, not that data came: ready is raised with false.
    table.FetchData();
    RunFetches();
    EXPECT_TRUE(table.IsReady());
    EXPECT_EQ(events.calls, (std::vector<std::string>{"update:false", "ready:false"}));
}

TEST_F(RemoteDataFetchTest, MissingHandlersAreReportedAndTheFetchStillSucceeds) {
    BareTable table("Bare");
    EventLog events;
    events.Attach(table);
    table.dataUrl = server.Url("/plain");
    table.FetchData();
    RunFetches();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Bare: Override OnData to interpret received data"));
    // The second fetch has another content type and so misses the table handler instead. The asset
    // is ready by now, so it adds an update and no ready event.
    table.dataUrl = server.Url("/tsv");
    table.FetchData();
    RunFetches();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Bare: Override OnData to interpret received table"));
    EXPECT_EQ(events.calls, (std::vector<std::string>{"update:true", "ready:true", "update:true"}));
}

TEST_F(RemoteDataFetchTest, TheEngineFrameLoopPollsRunningFetches) {
    Engine::Runtime runtime;
    RecordingTable table;
    table.dataUrl = server.Url("/tsv");
    table.FetchData();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    int frames = 0;
    // There is no direct Poll here: stepping the runtime has to be enough to move the fetch along.
    while (!table.IsReady() && std::chrono::steady_clock::now() < deadline) {
        runtime.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_TRUE(table.IsReady());
    EXPECT_GE(frames, 1) << "the response is handled in a frame, not inside FetchData";
    EXPECT_EQ(table.tables.size(), 1u);
}

TEST_F(RemoteDataFetchTest, AHandlerThatThrowsEndsTheFetchWithoutCompletion) {
    ThrowingTable table("Throwing");
    EventLog events;
    events.Attach(table);
    table.dataUrl = server.Url("/plain");
    table.FetchData();
    RunFetches();
    // The fetch has left the runner, as RunFetches checked, but raised neither event, so a
    // listener waiting for ready gets no call.
    EXPECT_TRUE(events.calls.empty());
    EXPECT_FALSE(table.IsReady());
    EXPECT_FALSE(log.Contains("Throwing: Data is ready"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Throwing: Exception while reading the response: broken"));
}

TEST_F(RemoteDataFetchTest, DestroyingAnAssetDropsItsRunningFetch) {
    {
        // The inner scope ends the asset while /slow is still held back. Its destruction has to
        // take the fetch off the runner without a poll, or a later completion would reach a dead
        // object.
        RecordingTable table;
        table.dataUrl = server.Url("/slow");
        table.FetchData();
        EXPECT_EQ(RemoteDataRunner::Shared().RunningCount(), 1u);
    }
    EXPECT_EQ(RemoteDataRunner::Shared().RunningCount(), 0u);
}

TEST(RemoteDataTest, EmptyAddressCompletesAtOnceWithFalse) {
    TestSupport::LogCapture log;
    RecordingTable table;
    EventLog events;
    events.Attach(table);
    table.dataUrl = "   ";
    table.FetchData();
    EXPECT_EQ(RemoteDataRunner::Shared().RunningCount(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "RecordingTable: Data URL is empty"));
    // The events are there without a poll, because a blank address completes inside FetchData.
    EXPECT_EQ(events.calls, (std::vector<std::string>{"update:false", "ready:false"}));
}

TEST(RemoteDataTest, InitWithoutAutoFetchIsReadyAtOnceAndOnlyOnce) {
    TestSupport::LogCapture log;
    RecordingTable table;
    EventLog events;
    events.Attach(table);
    table.Init();
    table.Init();
    EXPECT_TRUE(table.IsReady());
    EXPECT_EQ(events.calls, (std::vector<std::string>{"update:true", "ready:true"}));
    EXPECT_TRUE(log.Contains("RecordingTable: Initializing with no auto-fetching"));
}

TEST(RemoteDataTest, FetchBehavioursStartFetchesOnInitAndOnEnable) {
    TestSupport::LogCapture log;
    // The build flag is static, so it is saved here and put back at the end; the checks between
    // are non-fatal, which lets the last line run after a failed one too.
    const bool development = RemoteData::IsDevelopmentBuild();
    RemoteData::SetDevelopmentBuild(false);
    RecordingTable onInit;
    onInit.fetchBehaviour = RemoteData::FetchBehaviour::OnInit;
    onInit.Init();
    EXPECT_TRUE(log.Contains("RecordingTable: Auto-fetching"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "RecordingTable: Data URL is empty"));
    EXPECT_TRUE(onInit.IsReady());

    RecordingTable onEnable;
    // Init makes the asset ready before the listener is added and the behaviour changes. OnEnable
    // then clears readiness, and the fetch without an address ends at once, raising ready one
    // time.
    onEnable.Init();
    onEnable.fetchBehaviour = RemoteData::FetchBehaviour::OnEnable;
    int readyCount = 0;
    onEnable.OnDataReady.AddListener([&](bool) { ++readyCount; });
    onEnable.OnEnable();
    EXPECT_EQ(readyCount, 1) << "each activation clears readiness, so ready is raised again";

    RecordingTable developmentOnly;
    developmentOnly.fetchBehaviour = RemoteData::FetchBehaviour::OnEnableIfDevelopmentBuild;
    developmentOnly.OnEnable();
    EXPECT_FALSE(developmentOnly.IsReady()) << "acts as Manual in a release configuration";
    RemoteData::SetDevelopmentBuild(development);
}

TEST(RemoteDataTest, DebugAddressIsUsedOnlyInDevelopmentBuilds) {
    const bool development = RemoteData::IsDevelopmentBuild();
    Game::Balance::SimpleTSVRemoteData table("Texts");
    table.dataUrl = "http://release";
    table.debugDataUrl = "http://debug";
    // The flag is read when DataURL is called, so the same asset changes address between the two
    // checks.
    RemoteData::SetDevelopmentBuild(false);
    EXPECT_EQ(table.DataURL(), "http://release");
    RemoteData::SetDevelopmentBuild(true);
    EXPECT_EQ(table.DataURL(), "http://debug");
    RemoteData::SetDevelopmentBuild(development);
}

} // namespace
