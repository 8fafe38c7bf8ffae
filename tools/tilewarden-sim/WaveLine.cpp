/*
 * Converts between a wave's values and the bot's text line. ParseWaveLine consumes the line from
 * the front, with Skip for fixed words and Read for numbers, and gives up at the first required
 * piece that does not fit, which is how other output is told apart. FormatWaveLine writes the same
 * layout and has to change together with it.
 */
#include "WaveLine.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Sim {

namespace {

/// Reads the text at the front of `rest`, dropping it; false when it is not there.
bool Skip(std::string_view& rest, std::string_view text) {
    if (!rest.starts_with(text)) {
        return false;
    }
    rest.remove_prefix(text.size());
    return true;
}

template <class T>
bool Read(std::string_view& rest, T& value) {
    // from_chars takes the longest number at the front and leaves the rest, so "3/6" gives 3 and
    // "/6" remains.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end == rest.data()) {
        return false;
    }
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
}

} // namespace

std::optional<WaveLine> ParseWaveLine(std::string_view rest) {
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) {
        rest.remove_suffix(1);
    }
    WaveLine line;
    if (!Skip(rest, "location ") || !Read(rest, line.location) || !Skip(rest, " wave ") ||
        !Read(rest, line.wave) || !Skip(rest, "/") || !Read(rest, line.waves) || !Skip(rest, ": ")) {
        return std::nullopt;
    }
    if (Skip(rest, "won")) {
        line.won = true;
    } else if (!Skip(rest, "lost")) {
        return std::nullopt;
    }
    if (!Skip(rest, ", coins ") || !Read(rest, line.coins) || !Skip(rest, ", stars ") ||
        !Read(rest, line.stars)) {
        return std::nullopt;
    }
    double army = 0.0;
    double enemies = 0.0;
    // Stored only when both are read; otherwise both stay empty and the line still counts.
    if (Skip(rest, ", army ") && Read(rest, army) && Skip(rest, ", enemies ") && Read(rest, enemies)) {
        line.army = army;
        line.enemies = enemies;
    }
    // Refuses numbers below 1 and a wave beyond the location's last, such as 7/6.
    if (line.location < 1 || line.wave < 1 || line.waves < line.wave) {
        return std::nullopt;
    }
    return line;
}

std::string FormatWaveLine(const WaveLine& line) {
    std::string text = fmt::format("location {0} wave {1}/{2}: {3}, coins {4}, stars {5}", line.location,
                                   line.wave, line.waves, line.won ? "won" : "lost", line.coins, line.stars);
    if (line.army && line.enemies) {
        // Rounded to whole numbers, so 310.4 is read back as 310.
        text += fmt::format(", army {0}, enemies {1}", std::llround(*line.army), std::llround(*line.enemies));
    }
    return text;
}

} // namespace Sim
