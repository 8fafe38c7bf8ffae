#pragma once

#include "balance/NumberSyntax.h"

#include <fmt/format.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Balance {

/// A resource id with an amount: one entry of every price and reward cell. Header-only so that the
/// balance tables, which sit below the economy library, can read their price cells with it.
struct KeyValueItem {
    std::string Id;
    float Value = 1;

    KeyValueItem Clone() const { return *this; }

    bool IsSame(const KeyValueItem& other) const {
        const float difference = Value - other.Value;
        return Id == other.Id &&
               (difference < 0 ? -difference : difference) < std::numeric_limits<float>::denorm_min();
    }

    std::string ToString() const { return fmt::format("{0}={1}", Id, Value); }

    /// Reads a resource list such as "coin=10, star": pieces between commas (empty ones skipped), each an
    /// id and an optional amount after '=' or a blank (1 when missing, 0 when not a number). False only for
    /// a blank text; `result` is always a list.
    static bool TryParse(std::string_view value, std::vector<KeyValueItem>& result) {
        result.clear();
        if (NumberSyntax::TrimWhite(value).empty()) {
            return false;
        }
        for (std::string_view piece : Split(value, [](char c) { return c == ','; })) {
            piece = NumberSyntax::TrimWhite(piece);
            if (piece.empty()) {
                continue;
            }
            result.push_back(ParsePiece(piece));
        }
        return true;
    }

    /// The text form of a list: its items joined by ", ".
    static std::string ToString(const std::vector<KeyValueItem>& items) {
        std::string text;
        for (const KeyValueItem& item : items) {
            text += (text.empty() ? "" : ", ") + item.ToString();
        }
        return text;
    }

private:
    template <class IsSeparator>
    static std::vector<std::string_view> Split(std::string_view text, IsSeparator isSeparator) {
        std::vector<std::string_view> pieces;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || isSeparator(text[i])) {
                pieces.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        }
        return pieces;
    }

    static KeyValueItem ParsePiece(std::string_view piece) {
        KeyValueItem item;
        std::vector<std::string_view> words = Split(piece, [](char c) { return c == '=' || c == ' '; });
        if (words.size() < 2) {
            item.Id = std::string(piece);
            return item;
        }
        if (NumberSyntax::TryParseStrictDecimal(words.back(), item.Value)) {
            words.pop_back();
        } else {
            item.Value = 0;
        }
        std::string id;
        for (std::size_t i = 0; i < words.size(); ++i) {
            id += (i == 0 ? "" : " ") + std::string(words[i]);
        }
        item.Id = std::string(NumberSyntax::TrimWhite(id));
        return item;
    }
};

} // namespace Game::Balance
