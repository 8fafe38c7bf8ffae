#include "TempFolder.h"
#include "TestSlots.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "support/LogCapture.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Game::Persistence {
namespace {

using PersistenceTest::PlainTestSlot;
using PersistenceTest::SecondTestSlot;

/// Content derived from a counter, long enough that a write takes more than one system call's worth.
std::string Payload(int counter) {
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text += std::to_string(counter + i);
        text += ',';
    }
    return text;
}

std::unique_ptr<Storage> OpenStorage(const std::filesystem::path& folder) {
    auto storage = std::make_unique<Storage>();
    storage->InitBegin()
        .AddSlot<PlainTestSlot>()
        .AddSlot<SecondTestSlot>()
        .AddDistributor(std::make_unique<LocalDistributor>(1.0f, "slot", folder))
        .InitEnd();
    return storage;
}

/// The child: keeps changing both records and saving them until it is killed. Once the records are loaded it
/// writes one byte to `ready`, so the parent's kill falls inside the saving and not into a slow start (a
/// sanitizer build on a busy machine can take longer to load than the parent's longest wait).
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int ready) {
    Engine::PlatformLog::SetEcho(false);
    try {
        auto storage = OpenStorage(folder);
        auto& plain = *storage->Get<PlainTestSlot>();
        auto& second = *storage->Get<SecondTestSlot>();
        const char byte = 1;
        if (write(ready, &byte, 1) != 1) {
            _exit(4);
        }
        for (int counter = plain.count + 1;; ++counter) {
            plain.count = counter;
            plain.title = Payload(counter);
            plain.list = {counter, counter * 3};
            plain.SetDirty();
            second.note = Payload(counter);
            second.SetDirty();
            storage->SaveAllNow();
            const timespec pause{0, 1'000'000}; // about one save per millisecond
            nanosleep(&pause, nullptr);
        }
    } catch (...) {
        _exit(3);
    }
}

int CountIn(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return nlohmann::json::parse(text.str()).at("count").get<int>();
}

TEST(CrashConsistencyTest, EveryRecordLoadsCompleteAfterAKillAtAnyMoment) {
    constexpr int kills = 200;
    Engine::Runtime runtime; // the child inherits it: the storage's loop waits on its clock
    PersistenceTest::TempFolder folder;
    Engine::Random::InitState(20261222);
    int lastCount = 7; // the default
    int killed = 0;

    for (int round = 0; round < kills; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveForever(folder.Path(), ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const ssize_t got = read(ready[0], &byte, 1);
        close(ready[0]);
        ASSERT_EQ(got, 1) << "the child ended before it had loaded the records";
        const timespec wait{0, static_cast<long>(Engine::Random::Range(1'000, 30'000)) * 1000};
        nanosleep(&wait, nullptr);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        ++killed;

        TestSupport::LogCapture log;
        auto storage = OpenStorage(folder.Path());
        const auto& plain = *storage->Get<PlainTestSlot>();
        const auto& second = *storage->Get<SecondTestSlot>();
        ASSERT_EQ(log.Count(Engine::LogType::Error), 0u) << "round " << round;
        ASSERT_EQ(log.Count(Engine::LogType::Exception), 0u) << "round " << round;
        ASSERT_GE(plain.count, lastCount) << "round " << round;
        if (plain.count != 7) {
            ASSERT_EQ(plain.title, Payload(plain.count)) << "round " << round;
            ASSERT_EQ(plain.list, (std::vector<int>{plain.count, plain.count * 3})) << "round " << round;
        }
        if (!second.note.empty()) {
            const int noteCounter = std::stoi(second.note);
            ASSERT_EQ(second.note, Payload(noteCounter)) << "round " << round;
            // Both records were changed and saved together: they come back from the same pass.
            ASSERT_EQ(noteCounter, plain.count) << "round " << round;
        }
        if (std::filesystem::exists(folder / "PlainTest.backup")) {
            ASSERT_LE(CountIn(folder / "PlainTest.backup"), plain.count) << "round " << round;
        }
        lastCount = plain.count;
    }
    std::cout << "[ crash    ] " << killed << " kills, last saved counter " << lastCount << std::endl;
    RecordProperty("kills", killed);
    EXPECT_EQ(killed, kills);
    EXPECT_GT(lastCount, 7); // the children did save
}

} // namespace
} // namespace Game::Persistence
