#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// One stored preference: an int, a float or a string.
using PlayerPrefValue = std::variant<int, float, std::string>;
using PlayerPrefEntries = std::map<std::string, PlayerPrefValue, std::less<>>;

/// The text form of the player preferences file:
/// `{"format": 1, "entries": {"key": {"int": 1}, "volume": {"float": 0.5}, "name": {"string": "x"}}}`.
/// Floats that JSON cannot hold are written as the strings "NaN", "Infinity" and "-Infinity". Text that is
/// not valid UTF-8 is written with replacement characters.
class PlayerPrefsFile {
public:
    struct ParseResult {
        PlayerPrefEntries entries;
        /// Why the file could not be read at all, or which entries were skipped; empty when all is well.
        std::vector<std::string> problems;
    };

    static std::string Serialize(const PlayerPrefEntries& entries);
    static ParseResult Parse(std::string_view text);

    static constexpr int kFormat = 1;
};

} // namespace Engine
