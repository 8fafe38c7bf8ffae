#pragma once

#include "GameSession.h"
#include "balance/BattleEntitiesInfo.h"
#include "balance/EntityType.h"
#include "battle/BattleEntity.h"
#include "battle/EntityAttack.h"
#include "battle/EntityHitPoints.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/Upgrades.h"

#include <gtest/gtest.h>

namespace EndToEnd {

/// The bought upgrades' health and attack percentages, summed as the stats controller sums them.
struct BoughtBonus {
    float health = 0.0f;
    float attack = 0.0f;
};

inline BoughtBonus BonusOf(GameSession& game) {
    BoughtBonus bonus;
    const auto* table = game.Balance().Get<Game::Economy::Upgrades>();
    const auto* bought = game.Storage().Get<Game::Economy::GlobalUpgradesSlot>();
    if (table == nullptr || bought == nullptr) {
        return bonus;
    }
    for (const Game::Economy::UpgradeInfo& row : table->All()) {
        if (bought->IsBought(row.Id)) {
            bonus.health += row.Health;
            bonus.attack += row.Attack;
        }
    }
    return bonus;
}

/// Every unit of the location (on the board or in the shop) has the table's hit points and attack raised
/// by `bonus`; returns how many units were checked.
inline int ExpectUnitsUpgraded(GameSession& game, const BoughtBonus& bonus) {
    const auto* entities = game.Balance().Get<Game::Balance::BattleEntitiesInfo>();
    int checked = 0;
    for (const auto* unit : game.Visible<Game::Battle::BattleEntity>()) {
        if (!Game::Balance::IsUnitType(unit->Type()) || entities == nullptr) {
            continue;
        }
        const auto* row = entities->TryGetBattleEntityInfo(unit->Type(), unit->Level());
        if (row == nullptr || unit->HitPoints() == nullptr || unit->Attack() == nullptr) {
            continue;
        }
        EXPECT_FLOAT_EQ(unit->HitPoints()->MaxHitPoints(), row->HP() * (1.0f + bonus.health / 100.0f))
            << Game::Balance::ToString(unit->Type());
        EXPECT_FLOAT_EQ(unit->Attack()->AttackDamage(), row->Attack() * (1.0f + bonus.attack / 100.0f))
            << Game::Balance::ToString(unit->Type());
        ++checked;
    }
    return checked;
}

} // namespace EndToEnd
