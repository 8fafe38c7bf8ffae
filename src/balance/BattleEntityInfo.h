/*
 * Holds one row of the entity table as a value object. The parser fills a plain Data struct field
 * by field and hands it to the constructor; from then on the values are reached through const
 * getters. Nothing is validated here, so a number can be zero or negative if the table says so.
 */
#pragma once

#include "balance/BattleAbilityType.h"
#include "balance/BattleAttackType.h"
#include "balance/BattleEntityDescriptor.h"
#include "balance/DamageType.h"
#include "balance/KeyValueItem.h"

#include <string>
#include <vector>

namespace Game::Balance {

/// All numbers of one entity kind at one level: one row of the entity table. Immutable once built.
class BattleEntityInfo {
public:
    /// The row's values, in the order of the table's columns.
    struct Data {
        // Both parts are needed to identify a row, since one kind has a row for each level.
        BattleEntityDescriptor id;
        // Merge specs
        std::string shape;
        float shapeOffsetX = 0;
        float shapeOffsetZ = 0;
        // Economy
        std::vector<KeyValueItem> basePrice;
        // Stays empty when the table has no such column.
        std::vector<KeyValueItem> reward;
        // Battle specs
        float speed = 0;
        float hp = 0;
        float attack = 0;
        float attackRate = 0;
        BattleAttackType attackType = BattleAttackType::Melee;
        BattleAbilityType abilityType = BattleAbilityType::None;
        float attackRange = 0;
        float splashRadius = 0;
        DamageType damageType = Balance::DamageType::Unknown;
        float physicalResist = 0;
        float magicResist = 0;
        float abilityPower = 0;
        float abilityCooldown = 0;
        float abilityRadius = 0;
        float abilityCastRange = 0;
        float power = 0;
    };

    // Taken by value and then moved, so a caller that passes std::move, as ParseLine does, hands
    // over the strings and lists without copying them.
    explicit BattleEntityInfo(Data data) : data(std::move(data)) {}

    // Getters that return a reference point into this record, so the reference must not outlive
    // it.
    const BattleEntityDescriptor& Id() const { return data.id; }
    const std::string& Shape() const { return data.shape; }
    float ShapeOffsetX() const { return data.shapeOffsetX; }
    float ShapeOffsetZ() const { return data.shapeOffsetZ; }
    const std::vector<KeyValueItem>& BasePrice() const { return data.basePrice; }
    const std::vector<KeyValueItem>& Reward() const { return data.reward; }
    float Speed() const { return data.speed; }
    float HP() const { return data.hp; }
    float Attack() const { return data.attack; }
    float AttackRate() const { return data.attackRate; }
    BattleAttackType AttackType() const { return data.attackType; }
    BattleAbilityType AbilityType() const { return data.abilityType; }
    float AttackRange() const { return data.attackRange; }
    float SplashRadius() const { return data.splashRadius; }
    // The return type is qualified because the method has the same name as the enum, and within
    // the class the plain name would clash with it.
    Balance::DamageType DamageType() const { return data.damageType; }
    float PhysicalResist() const { return data.physicalResist; }
    float MagicResist() const { return data.magicResist; }
    float AbilityPower() const { return data.abilityPower; }
    float AbilityCooldown() const { return data.abilityCooldown; }
    float AbilityRadius() const { return data.abilityRadius; }
    float AbilityCastRange() const { return data.abilityCastRange; }
    float Power() const { return data.power; }

private:
    // Not const, so that a vector of records can still move them when it grows.
    Data data;
};

} // namespace Game::Balance
