/*
 * Turns rows of the entity table into BattleEntityInfo records and finds them again by kind and
 * level. ParseLine first insists on the cells that identify a row, then fills the other fields
 * through small readers that fall back to a default instead of rejecting the row. Records are
 * appended in row order, and the lookup scans in that same order.
 */
#include "balance/BattleEntitiesInfo.h"

#include "balance/TextCase.h"

namespace Game::Balance {

// The result points into infos, so it must not be kept across a parse, which clears and refills
// that vector. The level is tested first, so names are compared only on rows of the right level.
const BattleEntityInfo* BattleEntitiesInfo::TryGetBattleEntityInfo(std::string_view type, int level) const {
    for (const BattleEntityInfo& info : infos) {
        if (info.Id().Level() == level && TextCase::EqualsIgnoreCase(info.Id().Collection(), type)) {
            return &info;
        }
    }
    return nullptr;
}

void BattleEntitiesInfo::ParseLine(const TextRow& columns) {
    // Three cells are the least that can hold the mandatory values. A longer row may still end
    // before some optional columns, which then read as defaults.
    if (columns.size() < 3) {
        if (!IsBlankRow(columns)) {
            ReportCellProblem("", "too few cells");
        }
        return;
    }
    std::string collection;
    int level = 0;
    std::string shape;
    if (!TryGetColumnStringValue("Collection", columns, collection) ||
        !TryGetColumnIntValue("Level", columns, level) || !TryGetColumnStringValue("Shape", columns, shape)) {
        // A spacer row wide enough to pass the size test can end up here, so blankness is checked
        // again to keep it out of the report.
        if (!IsBlankRow(columns)) {
            ReportCellProblem("Level",
                              "the row needs a Collection, a whole-number Level and a Shape; it is skipped");
        }
        return;
    }

    BattleEntityInfo::Data data;
    data.id = BattleEntityDescriptor(collection, level);
    data.shape = shape;
    data.shapeOffsetX = ReadFloat("Shape offset X", columns);
    data.shapeOffsetZ = ReadFloat("Shape offset Z", columns);
    data.basePrice = ReadResources("Base Price", columns);
    data.reward = ReadResources("Reward", columns);
    data.speed = ReadFloat("Speed", columns);
    data.hp = ReadFloat("HP", columns);
    data.attack = ReadFloat("Attack", columns);
    data.attackRate = ReadFloat("Attack Rate", columns);
    data.attackType = ReadEnum<BattleAttackType>("Attack Type", columns, BattleAttackTypeNames);
    data.abilityType = ReadEnum<BattleAbilityType>("Ability Type", columns, BattleAbilityTypeNames);
    data.attackRange = ReadFloat("Attack Range", columns);
    data.splashRadius = ReadFloat("Splash Radius", columns);
    data.damageType = ReadEnum<DamageType>("Damage Type", columns, DamageTypeNames);
    data.physicalResist = ReadFloat("Physical resist", columns);
    data.magicResist = ReadFloat("Magic resist", columns);
    data.abilityPower = ReadFloat("Ability Power", columns);
    data.abilityCooldown = ReadFloat("Ability Cooldown", columns);
    data.abilityRadius = ReadFloat("Ability Radius", columns);
    data.abilityCastRange = ReadFloat("Ability Cast Range", columns);
    data.power = ReadFloat("Power", columns);
    infos.emplace_back(std::move(data));
}

float BattleEntitiesInfo::ReadFloat(std::string_view id, const TextRow& row) const {
    float value = 0;
    // A missing column gives 0 as well, but ReportUnreadable stays silent for missing columns and
    // blank cells, so only text that is no number is reported.
    if (!TryGetColumnFloatValue(id, row, value)) {
        ReportUnreadable(id, row, "a number; 0 is used");
    }
    return value;
}

std::vector<KeyValueItem> BattleEntitiesInfo::ReadResources(std::string_view id, const TextRow& row) const {
    std::vector<KeyValueItem> items;
    std::string text;
    if (TryGetColumnStringValue(id, row, text)) {
        KeyValueItem::TryParse(text, items);
    }
    return items;
}

// Defined in this file rather than the header, so only code here can instantiate it. For the
// attack type, a cell "range" gives Range, while "Bow" is reported and gives Melee, the enumerator
// with value 0.
template <class E>
E BattleEntitiesInfo::ReadEnum(std::string_view id, const TextRow& row,
                               std::span<const EnumName<E>> names) const {
    std::string text;
    if (!TryGetColumnStringValue(id, row, text)) {
        return E{};
    }
    if (const auto value = EnumFromNameIgnoreCase<E>(names, text)) {
        return *value;
    }
    ReportUnreadable(id, row, "a known name; " + EnumToString<E>(names, E{}) + " is used");
    return E{};
}

// The order has no effect on reading, because cells are found by title. A column that ParseLine
// starts to read must be added here too, or its absence from a header row goes unreported.
std::vector<std::string> BattleEntitiesInfo::ExpectedColumns() const {
    return {"Collection",
            "Level",
            "Shape",
            "Shape offset X",
            "Shape offset Z",
            "Base Price",
            "Reward",
            "Speed",
            "HP",
            "Attack",
            "Attack Rate",
            "Attack Type",
            "Ability Type",
            "Attack Range",
            "Splash Radius",
            "Damage Type",
            "Physical resist",
            "Magic resist",
            "Ability Power",
            "Ability Cooldown",
            "Ability Radius",
            "Ability Cast Range",
            "Power"};
}

} // namespace Game::Balance
