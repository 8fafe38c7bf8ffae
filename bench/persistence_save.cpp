// Cost of writing one typical record (a board of units) in both slot forms, of the whole save through
// the buffer, backup and fsync, and of loading six records at start-up.

#include "engine/platform/PlatformLog.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Slot.h"
#include "persistence/Storage.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Game::Persistence;

// Measures saving and loading of a board record at three depths: the serializer alone in memory,
// one changed record written to disk through a storage and its distributor, and a storage opened
// over six saved files. Argument 0 picks the plain form and 1 the secure form in all of them. The
// records hand their members to a visitor by name, and their constructors fill them with fixed
// data, so each run handles the same amount. The disk benchmarks work in a folder of their own and
// remove it at the end.
struct UnitState {
    int entityType = 1;
    int level = 1;
    int x = 0;
    int y = 0;
    std::vector<int> buffs;

    // The visitor gets a reference to each field, not a copy, so one list of members can serve
    // both writing and reading.
    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("entityType", entityType);
        visit("level", level);
        visit("x", x);
        visit("y", y);
        visit("buffs", buffs);
    }
};

/// About the size of a board record late in a location: 30 units, 40 cells, a few counters.
template <int Kind>
class BoardSlot final : public SlotBase<BoardSlot<Kind>> {
public:
    // Storages look slots up by type, so Kind makes six distinct types with the same content.
    // Kinds 0 to 4 have their own names; any other number gets the last one, so a seventh kind
    // would share its name with kind 5.
    static constexpr std::string_view TypeName = Kind == 0   ? "BoardSlot"
                                                 : Kind == 1 ? "EconomySlot"
                                                 : Kind == 2 ? "BattleSlot"
                                                 : Kind == 3 ? "ProgressSlot"
                                                 : Kind == 4 ? "TutorialSlot"
                                                             : "GlobalUpgradesSlot";
    std::vector<UnitState> units;
    std::vector<int> unlockedCells;
    std::map<std::string, double> resources;
    int wave = 3;

    BoardSlot() {
        for (int i = 0; i < 30; ++i) {
            // The values follow the order of the fields in UnitState. For i = 7 this gives type 3,
            // level 4, cell (1, 1) and buffs {1, 7}. Six columns by five rows hold the 30 units
            // without two on one cell.
            units.push_back({i % 5 + 1, i % 4 + 1, i % 6, i / 6, {i % 3, 7}});
        }
        for (int i = 0; i < 40; ++i) {
            unlockedCells.push_back(i * 3);
        }
        for (const char* id : {"coin", "star", "wood", "potion", "book", "gem"}) {
            resources[id] = 1234.5;
        }
    }

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("units", units);
        visit("unlockedCells", unlockedCells);
        visit("resources", resources);
        visit("wave", wave);
    }
};

// The process id keeps runs at the same time apart, and the name keeps the benchmarks apart.
// Leftovers of an earlier process with the same id are removed first.
std::filesystem::path BenchFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() /
                  (std::string("tw-bench-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void SerializeOne(benchmark::State& state) {
    const bool secure = state.range(0) != 0;
    JsonSlotSerializer serializer("bench-key");
    BoardSlot<0> slot;
    std::string bytes;
    for (auto _ : state) {
        serializer.Serialize(slot, bytes, secure);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetLabel(secure ? "secure" : "plain");
}
BENCHMARK(SerializeOne)->Arg(0)->Arg(1);

void DeserializeOne(benchmark::State& state) {
    const bool secure = state.range(0) != 0;
    JsonSlotSerializer serializer("bench-key");
    BoardSlot<0> source;
    std::string bytes;
    // Serialized once, outside the loop, so only reading is timed. The target is already filled by
    // its constructor, so reading meets existing units and resources rather than empty containers.
    serializer.Serialize(source, bytes, secure);
    BoardSlot<0> target;
    for (auto _ : state) {
        serializer.Deserialize(bytes, target, true);
        benchmark::DoNotOptimize(target.wave);
    }
    state.SetLabel(secure ? "secure" : "plain");
}
BENCHMARK(DeserializeOne)->Arg(0)->Arg(1);

/// One dirty record through buffer, fsync, backup link, rename and folder fsync.
void SaveOneWithFsync(benchmark::State& state) {
    Engine::PlatformLog::SetEcho(false);
    const auto folder = BenchFolder("save");
    StorageSettings settings;
    settings.securityKey = "bench-key";
    settings.security = state.range(0) != 0 ? SecurityBehaviour::Release : SecurityBehaviour::Never;
    auto storage = std::make_unique<Storage>(settings);
    auto local = std::make_unique<LocalDistributor>(1.0f, "slot", folder);
    // The pointer is taken before ownership moves into the storage, and is valid only while the
    // storage lives.
    LocalDistributor* distributor = local.get();
    storage->InitBegin().AddSlot<BoardSlot<0>>().AddDistributor(std::move(local)).InitEnd();
    auto& slot = *storage->Get<BoardSlot<0>>();
    for (auto _ : state) {
        // The record is changed and marked dirty in each iteration, so that every save has
        // something new to write.
        ++slot.wave;
        slot.SetDirty();
        distributor->Save(true);
    }
    state.SetLabel(state.range(0) != 0 ? "secure" : "plain");
    // The distributor inside the storage works on this folder, so the storage is destroyed before
    // the folder is removed.
    storage.reset();
    std::filesystem::remove_all(folder);
}
// Waiting for the disk uses little processor time, so the wall clock is what counts here.
BENCHMARK(SaveOneWithFsync)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// Start-up: a storage with six records reads all six files.
void LoadSixAtStartUp(benchmark::State& state) {
    Engine::PlatformLog::SetEcho(false);
    const auto folder = BenchFolder("load");
    StorageSettings settings;
    settings.securityKey = "bench-key";
    settings.security = state.range(0) != 0 ? SecurityBehaviour::Release : SecurityBehaviour::Never;
    const auto open = [&] {
        auto storage = std::make_unique<Storage>(settings);
        storage->InitBegin()
            .AddSlot<BoardSlot<1>>()
            .AddSlot<BoardSlot<0>>()
            .AddSlot<BoardSlot<2>>()
            .AddSlot<BoardSlot<3>>()
            .AddSlot<BoardSlot<4>>()
            .AddSlot<BoardSlot<5>>()
            .AddDistributor(std::make_unique<LocalDistributor>(1.0f, "slot", folder))
            .InitEnd();
        return storage;
    };
    {
        auto storage = open();
        for (State* s : storage->States()) {
            s->SetDirtyNonInitial(0);
        }
        storage->SaveAllNow();
    }
    for (auto _ : state) {
        // The storage is local to the loop body, so its destruction is timed along with opening
        // and loading.
        auto storage = open();
        benchmark::DoNotOptimize(storage->Get<BoardSlot<3>>()->wave);
    }
    state.SetLabel(state.range(0) != 0 ? "secure" : "plain");
    std::filesystem::remove_all(folder);
}
BENCHMARK(LoadSixAtStartUp)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
