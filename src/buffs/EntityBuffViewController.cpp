/*
 * Keeps a unit's buffs as pointers to rows owned elsewhere, at most one per kind. Adding goes
 * through the same lookup that readers use, then notifies listeners. The text for display is
 * rebuilt from the list on every call.
 */
#include "buffs/EntityBuffViewController.h"

#include <string_view>

namespace Game::Buffs {

namespace {

std::string_view MarkOf(EntityBuffType type) {
    switch (type) {
    case EntityBuffType::Attack:
        return "<sprite name=sword>";
    case EntityBuffType::HitPoints:
        return "<sprite name=heart>";
    case EntityBuffType::DoubleAttack:
        return "<sprite name=multistrike>";
    case EntityBuffType::Vampirism:
        return "<sprite name=vampirism>";
    case EntityBuffType::Armor:
        return "<sprite name=armor_up>";
    case EntityBuffType::Dodge:
        return "<sprite name=dodge>";
    case EntityBuffType::AttackSpeed:
        return "<sprite name=aura_sword>";
    case EntityBuffType::CastSpeed:
        return "<sprite name=aura_glass>";
    // Kinds without a mark, such as Shield or Crit, add nothing to the string, so a unit can hold
    // buffs and still show empty text.
    default:
        return {};
    }
}

} // namespace

const BuffValueInfo* EntityBuffViewController::TryGetBuff(EntityBuffType type) const {
    for (const BuffValueInfo* buff : buffs) {
        if (buff->Type() == type) {
            return buff;
        }
    }
    return nullptr;
}

bool EntityBuffViewController::AddBuff(const BuffValueInfo& buff) {
    if (TryGetBuff(buff.Type()) != nullptr) {
        return false;
    }
    buffs.push_back(&buff);
    // Raised after the push so that listeners reading the list already see the new buff.
    onBuffsChanged.Invoke();
    return true;
}

std::string EntityBuffViewController::GetBuffsString() const {
    std::string result;
    for (const BuffValueInfo* buff : buffs) {
        result += MarkOf(buff->Type());
    }
    return result;
}

} // namespace Game::Buffs
