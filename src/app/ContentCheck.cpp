/*
 * Finds content mistakes that show when tables are compared, such as a wave that names an enemy
 * without an entity row. Run gathers everything in one list: the problems of loading, then those
 * of Checker, the translations, the sounds and the storage settings. Checker works with two views
 * of the tables: the raw text, which knows the row and column to report, and the loaded tables,
 * which answer lookups. A lookup whose loaded table is null is skipped. RunAndPrint prints the
 * list and turns it into a result code.
 */
#include "app/ContentCheck.h"

#include "app/BalanceContent.h"
#include "app/RawTable.h"
#include "app/SoundContentCheck.h"
#include "app/TranslationContentCheck.h"
#include "balance/BattleEntitiesInfo.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/BattleWavesInfo.h"
#include "balance/NumberSyntax.h"
#include "balance/SpawnMultipliersInfo.h"
#include "balance/TableSettings.h"
#include "balance/TextCase.h"
#include "buffs/BuffsInfo.h"
#include "buffs/WaveBuffsRewardInfo.h"
#include "economy/UnitStatUpgradesInfo.h"
#include "engine/platform/Files.h"
#include "merge/LocationStartLayoutInfo.h"
#include "merge/ShapeInfo.h"
#include "merge/WaveShapesRewardInfo.h"
#include "merge/shop/MergeShopInfo.h"
#include "persistence/StorageSettings.h"
#include "progress/LocationsInfo.h"

#include <fmt/format.h>
#include <map>
#include <optional>

namespace Game::App {

using namespace Balance;

namespace {

// Keeps plain pointers to the tables of `balance` and a reference to `problems`, so both must
// outlive the checker.
class Checker {
public:
    Checker(const std::filesystem::path& root, const BalanceContainer& balance, ContentProblems& problems)
        : root(root), problems(problems) {
        // Loading has already reported what is wrong with the settings; this second reading drops
        // its problems so that they are not listed twice.
        ContentProblems ignored;
        for (const TableSetting& setting :
             ReadTableSettings(root / BalanceContent::SettingsFile, "", ignored)) {
            // emplace keeps the first entry of a table that is set up twice, the same one that
            // loading uses.
            files.emplace(setting.table, setting.file);
        }
        entities = balance.Get<BattleEntitiesInfo>();
        waves = balance.Get<BattleWavesInfo>();
        spawnCounts = balance.Get<BattleUnitsSpawnCountInfo>();
        multipliers = balance.Get<SpawnMultipliersInfo>();
        shapes = balance.Get<Merge::ShapeInfo>();
        shapeRewards = balance.Get<Merge::WaveShapesRewardInfo>();
        layouts = balance.Get<Merge::LocationStartLayoutInfo>();
        buffs = balance.Get<Buffs::BuffsInfo>();
        buffGroups = balance.Get<Buffs::WaveBuffsRewardInfo>();
        statUpgrades = balance.Get<Economy::UnitStatUpgradesInfo>();
        locations = balance.Get<Progress::LocationsInfo>();
        shop = balance.Get<Merge::MergeShopInfo>();
    }

    void Run() {
        CheckEntities();
        CheckWaves();
        CheckShapeRewards();
        CheckBuffGroups();
        CheckUnitsOnLocations();
        CheckSingleTables();
    }

private:
    // A table that the settings do not name gets an empty file name.
    RawTable Raw(const std::string& table) const {
        const auto found = files.find(table);
        const std::string file = found != files.end() ? found->second : std::string();
        return RawTable(root / file, file);
    }

    // Rows count from 0 in the raw table and from 1 in a report: the header, row 0, is reported as
    // 1 and the first data row as 2.
    void Report(const RawTable& table, std::size_t row, std::string column, std::string message) {
        problems.push_back({table.file, static_cast<int>(row) + 1, std::move(column), std::move(message)});
    }

    // The name must parse and also print back as the same text, apart from white space around it,
    // so a spelling that parses but is not the exact name is refused. `unit` chooses which side is
    // accepted: units or enemies.
    static bool IsKind(const std::string& name, bool unit) {
        EntityType type = EntityType::Unknown;
        if (!TryParseEntityType(name, type) || ToString(type) != NumberSyntax::TrimWhite(name)) {
            return false;
        }
        return unit ? IsUnitType(type) : IsEnemyType(type);
    }

    // True when each cell of `inner` is also in `outer`; an `inner` without cells is covered by
    // anything.
    static bool Covers(const Balance::TileShape& outer, const Balance::TileShape& inner) {
        for (const Balance::CellOffset& offset : inner.Shape()) {
            if (!outer.Contains(offset)) {
                return false;
            }
        }
        return true;
    }

    void CheckEntities() {
        const RawTable raw = Raw("BattleEntitiesInfo");
        // Starts at 1 because row 0 holds the column names.
        for (std::size_t row = 1; row < raw.rows.size(); ++row) {
            const std::string kind = raw.Cell(row, "Collection");
            const std::optional<int> level = raw.IntCell(row, "Level");
            if (!level) {
                continue; // reported by the table
            }
            const bool unit = IsKind(kind, true);
            if (!unit && !IsKind(kind, false)) {
                Report(raw, row, "Collection", QuoteCell(kind) + " is no unit or enemy kind");
                continue;
            }
            const std::string shapeId = raw.Cell(row, "Shape");
            if (shapes == nullptr) {
                continue;
            }
            // An empty shape id is not reported here. An unknown one is, but the row is not
            // skipped: for a unit, the footprint checks below still run on what GetShape returns.
            if (!shapeId.empty() && shapes->FindShape(shapeId) == nullptr) {
                Report(raw, row, "Shape", "no shape " + QuoteCell(shapeId) + " in the shape table");
            }
            // Footprint rules hold for units; enemy rows end here.
            if (!unit || entities == nullptr) {
                continue;
            }
            const Balance::TileShape& shape = shapes->GetShape(shapeId);
            if (!shape.Contains({0, 0})) {
                Report(raw, row, "Shape",
                       "unit footprint '" + shape.Id() + "' does not cover its root cell (0, 0)");
            }
            // A merged unit takes the place of its target, so the next level may use only cells
            // this level already covers. With (0,0) and (1,0) here and (0,0) and (0,1) on the next
            // level, (0,1) is outside and this level's row is reported. The highest level has no
            // next row and passes.
            const BattleEntityInfo* next = entities->TryGetBattleEntityInfo(kind, *level + 1);
            if (next != nullptr && !Covers(shape, shapes->GetShape(next->Shape()))) {
                Report(raw, row, "Shape",
                       fmt::format(
                           "level {0} footprint '{1}' does not fit in the cells of level {2} ('{3}'), so "
                           "a merge would not fit where the target stood",
                           *level + 1, next->Shape(), *level, shape.Id()));
            }
        }
    }

    void CheckWaves() {
        const RawTable raw = Raw("BattleWavesInfo");
        // First row of every (location position, wave position), found the way the table groups rows.
        std::map<std::pair<int, std::int64_t>, std::size_t> firstRows;
        std::map<int, std::size_t> locationRows;
        std::optional<int> location;
        std::optional<std::int64_t> wave;
        for (std::size_t row = 1; row < raw.rows.size(); ++row) {
            if (raw.rows[row].size() < 3) {
                continue;
            }
            const std::string kind = raw.Cell(row, "Collection");
            const std::optional<int> level = raw.IntCell(row, "Level");
            // Comes before the Location cell is read, so a row without a level does not change the
            // current location or wave.
            if (!level) {
                continue;
            }
            if (const auto number = raw.IntCell(row, "Location")) {
                // A new location forgets the wave of the previous one. If wave 2 of location 1 is
                // followed by a row with location 2 and a blank Wave, that row is skipped instead
                // of being counted as wave 2 of location 2.
                if (number != location) {
                    wave.reset();
                }
                location = number;
                // A blank Location cell carries the last number on. emplace keeps the first row
                // seen for each location, which is the row later reports point to.
                locationRows.emplace(*location, row);
            }
            if (!location) {
                continue;
            }
            std::int64_t waveNumber = 0;
            if (NumberSyntax::TryParseAny(raw.Cell(row, "Wave"), waveNumber)) {
                wave = waveNumber;
            }
            if (!wave) {
                continue;
            }
            firstRows.emplace(std::make_pair(*location, *wave), row);

            // The level is looked up only for a valid enemy kind, so a wrong kind does not cause a
            // second report about its level.
            if (!IsKind(kind, false)) {
                Report(raw, row, "Collection", QuoteCell(kind) + " is no enemy kind");
            } else if (entities != nullptr && entities->TryGetBattleEntityInfo(kind, *level) == nullptr) {
                Report(raw, row, "Level", fmt::format("no entity row for {0} level {1}", kind, *level));
            }
            for (int i = 1; i <= BattleWavesInfo::RewardsPerRow; ++i) {
                const std::string shapeColumn = fmt::format("Shape Reward {0}", i);
                const std::string buffColumn = fmt::format("Buff Reward {0}", i);
                const std::string shapeReward = raw.Cell(row, shapeColumn);
                const std::string buffReward = raw.Cell(row, buffColumn);
                if (!shapeReward.empty() && shapeRewards != nullptr &&
                    shapeRewards->TryGetRewardInfo(shapeReward) == nullptr) {
                    Report(raw, row, shapeColumn, "no shape reward " + QuoteCell(shapeReward));
                }
                if (!buffReward.empty() && buffGroups != nullptr &&
                    buffGroups->TryGetRewardInfo(buffReward) == nullptr) {
                    Report(raw, row, buffColumn, "no buff group " + QuoteCell(buffReward));
                }
            }
        }
        // From here on the loaded waves are checked, and the two maps lead from them back to a row
        // of the file.
        if (waves == nullptr) {
            return;
        }
        const auto& all = waves->LocationWaves();
        if (all.empty()) {
            Report(raw, 0, "", "the wave table has no location");
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto& entry = all[i];
            // A location that the scan above did not record falls back to row 0, so the report
            // names the header row.
            const std::size_t entryRow =
                locationRows.contains(entry.Location()) ? locationRows[entry.Location()] : 0;
            // Position and number must agree because EnemyPower finds a location by its number
            // minus 1. If the table lists 1 and then 3, the second entry has i = 1, 2 is expected,
            // and the report says 3 was found at position 2.
            if (entry.Location() != static_cast<int>(i) + 1) {
                Report(
                    raw, entryRow, "Location",
                    fmt::format("locations must be listed 1, 2, 3, ... in order; found {0} at position {1}",
                                entry.Location(), i + 1));
            }
            if (locations != nullptr) {
                Progress::LocationInfo info;
                if (!locations->TryGetLocationInfo(entry.Location(), info)) {
                    Report(raw, entryRow, "Location",
                           fmt::format("location {0} has no name", entry.Location()));
                }
            }
            const auto& locationWaves = entry.Waves();
            for (std::size_t w = 0; w < locationWaves.size(); ++w) {
                const auto& waveInfo = locationWaves[w];
                const auto first = firstRows.find({entry.Location(), waveInfo.Index()});
                // Points to the wave's own first row, or to that of its location if the wave was
                // not recorded.
                const std::size_t waveRow = first != firstRows.end() ? first->second : entryRow;
                // The last wave may go without a special reward: of 5 waves, those at w = 0 to 3
                // need one.
                if (w + 1 < locationWaves.size() && waveInfo.SpecialReward().empty()) {
                    Report(raw, waveRow, "SpecialReward",
                           fmt::format("wave {0} of location {1} is not the last and needs a special reward",
                                       waveInfo.Index(), entry.Location()));
                }
                // The sum over the whole wave counts, so a group of 0 is accepted as long as
                // another group sends enemies.
                int enemies = 0;
                for (const auto& group : waveInfo.Entities()) {
                    enemies += group.Count();
                }
                if (enemies <= 0) {
                    Report(raw, waveRow, "Count",
                           fmt::format("wave {0} of location {1} sends no enemy", waveInfo.Index(),
                                       entry.Location()));
                }
            }
        }
    }

    void CheckShapeRewards() {
        const RawTable raw = Raw("WaveShapesRewardInfo");
        if (shapes == nullptr) {
            return;
        }
        for (std::size_t row = 1; row < raw.rows.size(); ++row) {
            const TextRow& cells = raw.rows[row];
            // After the first cell the row is read in groups of three, with the shape id at index
            // 1, 4, 7 and so on. Only full groups are checked: with 6 cells, index 1 passes the
            // test but index 4 does not, as 4 + 2 is not below 6. The column is reported as a
            // number counted from 1, so index 4 becomes "5".
            for (std::size_t i = 1; i + 2 < cells.size(); i += 3) {
                if (!cells[i].empty() && shapes->FindShape(cells[i]) == nullptr) {
                    Report(raw, row, std::to_string(i + 1),
                           "no shape " + QuoteCell(cells[i]) + " in the shape table");
                }
            }
        }
    }

    void CheckBuffGroups() {
        const RawTable raw = Raw("WaveBuffsRewardInfo");
        for (std::size_t row = 1; row < raw.rows.size(); ++row) {
            const TextRow& cells = raw.rows[row];
            // Here the groups are pairs, with the buff at index 1, 3, 5 and so on; a last cell
            // without its partner is not checked. A blank buff is skipped, and later pairs are
            // still read.
            for (std::size_t i = 1; i + 1 < cells.size(); i += 2) {
                if (cells[i].empty()) {
                    continue;
                }
                Buffs::EntityBuffType type = Buffs::EntityBuffType::None;
                // Parsing alone is not enough: the value must also be one of the defined kinds.
                if (!Buffs::TryParseEntityBuffType(cells[i], type) || !Buffs::IsDefined(type)) {
                    // GetBuff is compared by its type, so a result of another kind counts as a
                    // missing row. None is accepted without a row.
                    Report(raw, row, std::to_string(i + 1), QuoteCell(cells[i]) + " is no buff kind");
                } else if (type != Buffs::EntityBuffType::None && buffs != nullptr &&
                           buffs->GetBuff(type).Type() != type) {
                    Report(raw, row, std::to_string(i + 1),
                           "buff '" + cells[i] + "' has no row in the buff table");
                }
            }
        }
    }

    void CheckUnitsOnLocations() {
        const RawTable raw = Raw("UnitsOnLocationsInfo");
        std::optional<int> location;
        for (std::size_t row = 1; row < raw.rows.size(); ++row) {
            if (raw.rows[row].size() < 2) {
                continue;
            }
            // A blank Location cell keeps the location of the rows above; rows before the first
            // location are skipped.
            if (const auto number = raw.IntCell(row, "Location")) {
                location = number;
            }
            const std::string kind = raw.Cell(row, "Collection");
            if (!location || kind.empty()) {
                continue;
            }
            if (!IsKind(kind, true)) {
                Report(raw, row, "Collection", QuoteCell(kind) + " is no unit kind");
                continue;
            }
            // Filled by the lookup but not read: what matters is whether level 1 exists. The
            // entity lookup below runs either way, so one row can give two reports.
            std::vector<Balance::KeyValueItem> price;
            if (spawnCounts != nullptr && !spawnCounts->TryGetPrice(*location, kind, 1, price)) {
                Report(raw, row, "Collection",
                       fmt::format("{0} has no spawn-count level 1 at location {1}", kind, *location));
            }
            if (entities != nullptr && entities->TryGetBattleEntityInfo(kind, 1) == nullptr) {
                Report(raw, row, "Collection", fmt::format("no entity row for {0} level 1", kind));
            }
        }
    }

    // These checks concern a table as a whole, so they report row 0, and the raw table is opened
    // only when there is something to report.
    void CheckSingleTables() {
        if (layouts != nullptr && layouts->Layouts().empty()) {
            const RawTable raw = Raw("LocationStartLayoutInfo");
            Report(raw, 0, "", "no start layout: the board would have no open cell");
        }
        if (multipliers != nullptr && multipliers->Multipliers().empty()) {
            const RawTable raw = Raw("SpawnMultipliersInfo");
            Report(raw, 0, "", "no price multiplier");
        }
        if (statUpgrades != nullptr) {
            const auto* mergeLimit = statUpgrades->FindUpgrades(Economy::UpgradeType::MergeLimit);
            // A missing list and an empty one are treated alike.
            if (mergeLimit == nullptr || mergeLimit->empty()) {
                const RawTable raw = Raw("UnitStatUpgradesInfo");
                Report(raw, 0, "Merge limit value", "no merge-limit level: the board could hold no unit");
            }
        }
        // The game has a built-in price to fall back on, but the missing setting still counts as a
        // problem and makes RunAndPrint return 1.
        if (shop != nullptr && !shop->HasRerollPrice()) {
            const RawTable raw = Raw("MergeShopInfo");
            Report(raw, 0, "Setting",
                   fmt::format("no '{0}': a reroll costs the built-in {1} coins",
                               Merge::MergeShopInfo::RerollPriceSetting,
                               Merge::MergeShopInfo::DefaultRerollPrice));
        }
    }

    std::filesystem::path root;
    ContentProblems& problems;
    std::map<std::string, std::string> files;
    const BattleEntitiesInfo* entities = nullptr;
    const BattleWavesInfo* waves = nullptr;
    const BattleUnitsSpawnCountInfo* spawnCounts = nullptr;
    const SpawnMultipliersInfo* multipliers = nullptr;
    const Merge::ShapeInfo* shapes = nullptr;
    const Merge::WaveShapesRewardInfo* shapeRewards = nullptr;
    const Merge::LocationStartLayoutInfo* layouts = nullptr;
    const Buffs::BuffsInfo* buffs = nullptr;
    const Buffs::WaveBuffsRewardInfo* buffGroups = nullptr;
    const Economy::UnitStatUpgradesInfo* statUpgrades = nullptr;
    const Progress::LocationsInfo* locations = nullptr;
    const Merge::MergeShopInfo* shop = nullptr;
};

} // namespace

ContentProblems ContentCheck::Run(const std::filesystem::path& contentRoot) {
    ContentProblems problems;
    // Must come first: Checker needs the loaded tables, and it adds to the same list, after the
    // problems of loading.
    const auto balance = BalanceContent::Load(contentRoot, problems);
    Checker(contentRoot, *balance, problems).Run();
    TranslationContentCheck::Run(contentRoot, problems);
    SoundContentCheck::Run(contentRoot, problems);
    std::vector<std::string> settingsProblems;
    const std::string settingsFile = Persistence::StorageSettings::DefaultFile;
    // The messages are taken over only when loading fails. They are plain texts, so they go in
    // with row 0 and no column.
    if (!Persistence::StorageSettings::TryLoad(contentRoot / settingsFile, settingsProblems)) {
        for (std::string& problem : settingsProblems) {
            problems.push_back({settingsFile, 0, "", std::move(problem)});
        }
    }
    return problems;
}

// Returns 0 for no problem and 1 for one or more, whatever their number, so the result can serve
// as a process exit code.
int ContentCheck::RunAndPrint(const std::filesystem::path& contentRoot, std::ostream& out) {
    const ContentProblems problems = Run(contentRoot);
    if (problems.empty()) {
        out << "Content check: no problem found in " << contentRoot.string() << '\n';
        return 0;
    }
    PrintProblems(out, problems);
    out << "Content check: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << '\n';
    return 1;
}

} // namespace Game::App
