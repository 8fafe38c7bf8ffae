/*
 * Reads the buff table row by row and answers lookups by kind. Each accepted row is appended to
 * one list, which is emptied when a parse begins, and lookups scan from the front, so the first of
 * several rows of a kind wins. Pictures come from a separate list that parsing leaves alone.
 */
#include "buffs/BuffsInfo.h"

#include "balance/ContentProblem.h"

#include <fmt/format.h>

namespace Game::Buffs {

const BuffValueInfo& BuffsInfo::GetBuff(std::string_view id) const {
    EntityBuffType type = EntityBuffType::None;
    if (!TryParseEntityBuffType(id, type)) {
        type = EntityBuffType::None;
    }
    return GetBuff(type);
}

const BuffValueInfo& BuffsInfo::GetBuff(EntityBuffType type) const {
    for (const BuffValueInfo& buff : buffsValue) {
        if (buff.Type() == type) {
            return buff;
        }
    }
    return emptyBuff;
}

std::optional<std::string> BuffsInfo::GetBuffSprite(EntityBuffType type) const {
    for (const BuffSpriteInfo& sprite : buffsSprite) {
        if (sprite.Type() == type) {
            return sprite.Sprite();
        }
    }
    return std::nullopt;
}

std::optional<std::string> BuffsInfo::GetBuffSpriteMonochrome(EntityBuffType type) const {
    for (const BuffSpriteInfo& sprite : buffsSprite) {
        if (sprite.Type() == type) {
            return sprite.MonochromeSprite();
        }
    }
    return std::nullopt;
}

void BuffsInfo::ParseLine(const Balance::TextRow& columns) {
    std::string typeText;
    // A blank row is dropped silently, while a row that has content but no usable Type is
    // reported.
    if (columns.size() < 2 || !TryGetColumnStringValue("Type", columns, typeText)) {
        if (!IsBlankRow(columns)) {
            ReportCellProblem("Type", "the row has no Type cell; it is skipped");
        }
        return;
    }
    std::optional<std::string> desc;
    std::string descText;
    // When the lookup fails, desc stays without a value, which is distinct from an empty
    // description.
    if (TryGetColumnStringValue("Desc", columns, descText)) {
        desc = descText;
    }
    float values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::string column = fmt::format("Value {0}", i + 1);
        if (!TryGetColumnFloatValue(column, columns, values[i])) {
            ReportUnreadable(column, columns, "a number; 0 is used");
        }
    }
    EntityBuffType type = EntityBuffType::None;
    // Parsing alone is not enough, since numbers naming no member also parse: "3" becomes
    // DoubleAttack, but "99" passes the parse and is stopped by IsDefined.
    if (!TryParseEntityBuffType(typeText, type) || !IsDefined(type)) {
        ReportCellProblem("Type", Balance::QuoteCell(typeText) +
                                      " is no buff kind (names are case-sensitive); the row is skipped");
        return;
    }
    buffsValue.emplace_back(type, desc, values[0], values[1], values[2], values[3]);
}

std::vector<std::string> BuffsInfo::ExpectedColumns() const {
    return {"Type", "Desc", "Value 1", "Value 2", "Value 3", "Value 4"};
}

} // namespace Game::Buffs
