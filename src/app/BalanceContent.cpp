/*
 * Builds the balance tables from the settings file and hands them over in one container. The list
 * in Creators() drives everything: names, construction and the container's order come from it.
 * Load first fills tables in the order of the settings, then arranges them in the order of that
 * list. A preload runs the same Load through ReadTables; LoadShipped takes the result, logs its
 * problems and calls OnEnable, which Load itself leaves out.
 */
#include "app/BalanceContent.h"

#include "balance/BattleEntitiesInfo.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/BattleWavesInfo.h"
#include "balance/SpawnMultipliersInfo.h"
#include "balance/TableSettings.h"
#include "balance/UnitsOnLocationsInfo.h"
#include "buffs/BuffsInfo.h"
#include "buffs/WaveBuffsRewardInfo.h"
#include "economy/UnitStatUpgradesInfo.h"
#include "economy/Upgrades.h"
#include "engine/platform/BackgroundLoad.h"
#include "engine/platform/ContentPath.h"
#include "localization/LocalizationContent.h"
#include "logging/Log.h"
#include "merge/LocationStartLayoutInfo.h"
#include "merge/ShapeInfo.h"
#include "merge/WaveShapesRewardInfo.h"
#include "merge/shop/MergeShopInfo.h"
#include "progress/LocationsInfo.h"

#include <functional>
#include <map>

namespace Game::App {

using Balance::ContentProblems;
using Balance::DataAsset;

namespace {

using Creator = std::function<std::shared_ptr<DataAsset>()>;

// The lambda keeps its own copy of the name because the parameter is gone by the time the creator
// is called. Each call makes a new table.
template <class Table>
std::pair<std::string, Creator> Entry(std::string name) {
    return {name, [name] { return std::make_shared<Table>(name); }};
}

// A table type that is not listed here is reported by Load as "no such table type" and does not
// reach the container. The list is built on the first call; C++ makes that initialisation
// thread-safe, which matters because the preload's worker also gets here through Load.
const std::vector<std::pair<std::string, Creator>>& Creators() {
    static const std::vector<std::pair<std::string, Creator>> creators = {
        Entry<Balance::BattleEntitiesInfo>("BattleEntitiesInfo"),
        Entry<Balance::BattleWavesInfo>("BattleWavesInfo"),
        Entry<Balance::UnitsOnLocationsInfo>("UnitsOnLocationsInfo"),
        Entry<Balance::BattleUnitsSpawnCountInfo>("BattleUnitsSpawnCountInfo"),
        Entry<Balance::SpawnMultipliersInfo>("SpawnMultipliersInfo"),
        Entry<Merge::ShapeInfo>("ShapeInfo"),
        Entry<Merge::WaveShapesRewardInfo>("WaveShapesRewardInfo"),
        Entry<Merge::LocationStartLayoutInfo>("LocationStartLayoutInfo"),
        Entry<Buffs::BuffsInfo>("BuffsInfo"),
        Entry<Buffs::WaveBuffsRewardInfo>("WaveBuffsRewardInfo"),
        Entry<Economy::UnitStatUpgradesInfo>("UnitStatUpgradesInfo"),
        Entry<Economy::Upgrades>("Upgrades"),
        Entry<Progress::LocationsInfo>("LocationsInfo"),
        Entry<Merge::MergeShopInfo>("MergeShopInfo"),
    };
    return creators;
}

/// The tables of one content folder and what was wrong with them.
struct Tables {
    std::shared_ptr<Balance::BalanceContainer> container;
    ContentProblems problems;
};

// Bundles the problems with the container so that both cross from the worker together and can be
// logged when the tables are taken.
Tables ReadTables(const std::filesystem::path& contentRoot) {
    Tables read;
    read.container = BalanceContent::Load(contentRoot, read.problems);
    return read;
}

/// The tables read ahead and not taken yet. Only the thread that runs the game touches it.
Engine::FolderPreload<Tables>& PendingPreload() {
    static Engine::FolderPreload<Tables> pending(&ReadTables);
    return pending;
}

} // namespace

const std::vector<std::string>& BalanceContent::TableNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const auto& [name, creator] : Creators()) {
            result.push_back(name);
        }
        return result;
    }();
    return names;
}

std::shared_ptr<DataAsset> BalanceContent::CreateTable(const std::string& table) {
    for (const auto& [name, creator] : Creators()) {
        if (name == table) {
            return creator();
        }
    }
    return nullptr;
}

std::shared_ptr<Balance::BalanceContainer> BalanceContent::Load(const std::filesystem::path& contentRoot,
                                                                ContentProblems& problems) {
    auto container = std::make_shared<Balance::BalanceContainer>();
    const std::vector<Balance::TableSetting> settings =
        Balance::ReadTableSettings(contentRoot / SettingsFile, SettingsFile, problems);

    std::map<std::string, std::shared_ptr<DataAsset>> built;
    for (const Balance::TableSetting& setting : settings) {
        if (setting.table == Localization::LocalizationContent::TableType) {
            continue; // the translation tables are read by the localization library
        }
        // Tested before the table is created, so the file of a second entry is not read. `built`
        // holds accepted tables only: an unknown name listed twice is reported as unknown both
        // times.
        if (built.contains(setting.table)) {
            problems.push_back(
                {SettingsFile, 0, setting.table, "the table is set up twice; the first entry is used"});
            continue;
        }
        std::shared_ptr<DataAsset> table = CreateTable(setting.table);
        // CreateTable returns null for an unknown name and dynamic_cast passes null through, so
        // the one test below covers that case too.
        auto* remote = dynamic_cast<Balance::RemoteData*>(table.get());
        if (remote == nullptr) {
            problems.push_back({SettingsFile, 0, setting.table, "no such table type"});
            continue;
        }
        setting.LoadInto(*remote, contentRoot, problems);
        built.emplace(setting.table, table);
    }
    // Walks the known names instead of the settings, so each type gets its place: settings that
    // list Upgrades before ShapeInfo still give a container with ShapeInfo first.
    for (const std::string& name : TableNames()) {
        const auto found = built.find(name);
        if (found == built.end()) {
            problems.push_back({SettingsFile, 0, name, "the table is not set up; it starts empty"});
            container->tables.push_back(CreateTable(name));
            continue;
        }
        container->tables.push_back(found->second);
    }
    return container;
}

void BalanceContent::PreloadShipped() {
    PendingPreload().Start(Engine::ContentPath::Root());
}

void BalanceContent::DropPreload() {
    PendingPreload().Drop();
}

std::shared_ptr<Balance::BalanceContainer> BalanceContent::LoadShipped() {
    Tables read = PendingPreload().Take(Engine::ContentPath::Root());
    for (const Balance::ContentProblem& problem : read.problems) {
        Logging::Log::TraceWarning(Logging::LogTag::Balance, Balance::ToString(problem));
    }
    // The assets are loaded now: their activation hook runs (it fetches for the OnEnable behaviour).
    for (const std::shared_ptr<DataAsset>& table : read.container->tables) {
        if (auto* remote = dynamic_cast<Balance::RemoteData*>(table.get())) {
            remote->OnEnable();
        }
    }
    // The container is a member of `read`, which a plain return would copy; the move hands over
    // the reference without counting it up.
    return std::move(read.container);
}

} // namespace Game::App
