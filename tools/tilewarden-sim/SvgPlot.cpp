/*
 * Draws the statistics as one SVG text of four panels: win rates, powers, coins and stars. SvgPlot
 * builds a WaveAxis from all settings, then lets each panel function set up a Panel, which turns
 * values into pixels, and append its elements to the shared Svg. Later elements cover earlier
 * ones, so a panel's frame has to be written before its data. A setting's place in the list picks
 * its colour in the legend and in the panels alike. The wave panels need at least one wave on the
 * axis, which SvgPlot checks before calling them.
 */
#include "SvgPlot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <optional>
#include <utility>

namespace Sim {

namespace {

constexpr double Width = 1100.0;
constexpr double Left = 80.0;
constexpr double Right = 30.0;
constexpr const char* Font = "font-family=\"DejaVu Sans, Arial, sans-serif\"";
constexpr std::array<const char*, 4> Colours{"#1f6fb4", "#d0452b", "#2c9e4b", "#8e5bb5"};
constexpr const char* EnemyColour = "#555555";

// Wraps around, so a fifth setting would share the first one's colour.
const char* ColourOf(std::size_t setting) {
    return Colours[setting % Colours.size()];
}

/// One plotting area: a frame in pixels with a value range on each axis.
struct Panel {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
    bool logY = false;

    // Both ranges must be non-empty, as each mapping divides by its range. Nothing is clipped: a
    // value outside the range lands outside the frame.
    double X(double value) const { return x + (value - xMin) / (xMax - xMin) * width; }
    // SVG's y grows downwards, so the value is measured up from the lower edge: in a panel at y 72
    // with height 240 and range 0..1, 0.25 gives 72 + 240 - 60 = 252. On a logarithmic axis equal
    // ratios take equal heights, so 100 sits halfway between 10 and 1000; yMin has to be above 0
    // there, while the value itself is raised to 1e-9 to keep the logarithm finite.
    double Y(double value) const {
        const double v = logY ? std::log10(std::max(value, 1e-9)) : value;
        const double low = logY ? std::log10(yMin) : yMin;
        const double high = logY ? std::log10(yMax) : yMax;
        return y + height - (v - low) / (high - low) * height;
    }
};

// Collects the document's elements in the order in which they are drawn. Coordinates are pixels of
// the whole picture, so callers convert values with a Panel first.
class Svg {
public:
    std::string text;

    void Line(double x1, double y1, double x2, double y2, const std::string& style) {
        text += fmt::format("<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{2:.1f}\" y2=\"{3:.1f}\" {4}/>\n", x1,
                            y1, x2, y2, style);
    }
    // The label goes in without escaping, so it must not contain "<" or "&".
    void Label(double x, double y, const std::string& label, const std::string& style) {
        text +=
            fmt::format("<text x=\"{0:.1f}\" y=\"{1:.1f}\" {2} {3}>{4}</text>\n", x, y, Font, style, label);
    }
    void Dot(double x, double y, double r, const std::string& colour) {
        text += fmt::format("<circle cx=\"{0:.1f}\" cy=\"{1:.1f}\" r=\"{2:.1f}\" fill=\"{3}\"/>\n", x, y, r,
                            colour);
    }
    void Path(const std::vector<std::pair<double, double>>& points, const std::string& style) {
        // One point makes no line. Where a lone value should still show, the caller adds dots, as
        // Powers and Stars do.
        if (points.size() < 2) {
            return;
        }
        std::string d;
        for (const auto& [px, py] : points) {
            // The first point moves the pen and the later ones draw to it, as in "M80.0,312.0
            // L120.0,300.0".
            d += fmt::format("{0}{1:.1f},{2:.1f}", d.empty() ? "M" : " L", px, py);
        }
        text += fmt::format("<path d=\"{0}\" fill=\"none\" {1}/>\n", d, style);
    }

    /// Frame, horizontal grid lines at `ticks` with their labels, the title above and the y caption.
    void Frame(const Panel& panel, const std::string& title, const std::vector<double>& ticks,
               const std::function<std::string(double)>& tickText) {
        text += fmt::format("<rect x=\"{0:.1f}\" y=\"{1:.1f}\" width=\"{2:.1f}\" height=\"{3:.1f}\" "
                            "fill=\"#ffffff\" stroke=\"#999999\"/>\n",
                            panel.x, panel.y, panel.width, panel.height);
        // The panel's y range must be final by now, because the ticks are placed with it; the 4
        // pixels below the line centre the label on it.
        for (double tick : ticks) {
            const double ty = panel.Y(tick);
            Line(panel.x, ty, panel.x + panel.width, ty, "stroke=\"#e3e3e3\"");
            Label(panel.x - 8.0, ty + 4.0, tickText(tick),
                  "font-size=\"12\" text-anchor=\"end\" fill=\"#333\"");
        }
        Label(panel.x, panel.y - 10.0, title, "font-size=\"15\" font-weight=\"bold\" fill=\"#222\"");
    }
};

/// The waves of every setting on one axis: their keys in order, with a gap between locations.
struct WaveAxis {
    // Sorted and without duplicates; positions has one entry for each key, at the same index.
    std::vector<std::pair<int, int>> keys;
    std::vector<double> positions;
    double span = 1.0;

    // Takes the union over the settings, so a wave that only one of them reached still gets its
    // place and the same wave lines up in all of them. Two locations with two waves each get the
    // positions 0, 1, 3 and 4, and span becomes 5.
    explicit WaveAxis(const std::vector<SettingStats>& settings) {
        for (const SettingStats& setting : settings) {
            for (const WaveStats& wave : setting.waves) {
                if (std::find(keys.begin(), keys.end(), std::pair{wave.location, wave.wave}) == keys.end()) {
                    keys.emplace_back(wave.location, wave.wave);
                }
            }
        }
        // Must come before the positions are given out, since a gap is found by comparing
        // neighbouring keys.
        std::sort(keys.begin(), keys.end());
        double at = 0.0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0 && keys[i].first != keys[i - 1].first) {
                at += 1.0; // the gap before a new location
            }
            positions.push_back(at);
            at += 1.0;
        }
        // At least 1, so that the x range the panels derive from it is not empty even without
        // keys.
        span = std::max(1.0, at);
    }

    // Empty for a wave that is not on the axis. Waves from the settings the axis was built from
    // are always found, which is why Powers and Coins use the result without a check.
    std::optional<double> PositionOf(int location, int wave) const {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == std::pair{location, wave}) {
                return positions[i];
            }
        }
        return std::nullopt;
    }

    /// Wave numbers under the panel and the location names below them, with separators.
    void Draw(Svg& svg, const Panel& panel) const {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const double px = panel.X(positions[i]);
            svg.Label(px, panel.y + panel.height + 15.0, std::to_string(keys[i].second),
                      "font-size=\"11\" text-anchor=\"middle\" fill=\"#555\"");
            const bool first = i == 0 || keys[i - 1].first != keys[i].first;
            if (first && i > 0) {
                // One unit before a location's first wave is the middle of the gap: between the
                // positions 1 and 3 the line stands at 2.
                const double gap = panel.X(positions[i] - 1.0);
                svg.Line(gap, panel.y, gap, panel.y + panel.height,
                         "stroke=\"#c8c8c8\" stroke-dasharray=\"3,3\"");
            }
            const bool last = i + 1 == keys.size() || keys[i + 1].first != keys[i].first;
            if (last) {
                std::size_t start = i;
                // Walks back to the location's first wave to centre the name under all its waves;
                // for the positions 3 and 4 it stands at 3.5.
                while (start > 0 && keys[start - 1].first == keys[i].first) {
                    --start;
                }
                const double middle = (panel.X(positions[start]) + px) / 2.0;
                svg.Label(middle, panel.y + panel.height + 32.0, fmt::format("location {0}", keys[i].first),
                          "font-size=\"12\" text-anchor=\"middle\" fill=\"#222\"");
            }
        }
    }
};

void Legend(Svg& svg, const std::vector<SettingStats>& settings, double x, double y, bool withEnemies) {
    double at = x;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        svg.Line(at, y - 4.0, at + 22.0, y - 4.0,
                 fmt::format("stroke=\"{0}\" stroke-width=\"3\"", ColourOf(i)));
        svg.Label(at + 28.0, y, settings[i].name, "font-size=\"13\" fill=\"#222\"");
        // Text width is not measured but estimated at 8 pixels a character: "with upgrades" has
        // 13, so the next entry starts 40 + 104 = 144 pixels further right.
        at += 40.0 + 8.0 * static_cast<double>(settings[i].name.size());
    }
    if (withEnemies) {
        svg.Line(at, y - 4.0, at + 22.0, y - 4.0,
                 fmt::format("stroke=\"{0}\" stroke-width=\"2\" stroke-dasharray=\"6,3\"", EnemyColour));
        svg.Label(at + 28.0, y, "enemies of the wave (middle panel)", "font-size=\"13\" fill=\"#222\"");
    }
}

/// A round step (1, 2 or 5 times a power of ten) that cuts 0..high into four or five parts.
double NiceStep(double high) {
    // The lower bound keeps the logarithm defined for 0. For 140, raw is 35 and magnitude 10; 1
    // and 2 times 10 are too small, so the step is 50.
    const double raw = std::max(high, 1e-9) / 4.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * magnitude) {
            return factor * magnitude;
        }
    }
    // Reached when raw lies between 5 and 10 magnitudes: 30 gives 7.5 and so the step 10.
    return 10.0 * magnitude;
}

/// Ticks from 0 to the first step at or above `high`; `top` receives that step.
std::vector<double> LinearTicks(double high, double& top) {
    // `high` has to be positive, or `top` would be 0 and the axis empty; Coins starts it at 10 and
    // Stars at 5. For 140 the step 50 gives the top 150 and the ticks 0, 50, 100 and 150.
    const double step = NiceStep(high);
    // The small subtraction stops a rounding error in the division from adding a whole step when
    // `high` is already a multiple of it.
    top = std::ceil(high / step - 1e-9) * step;
    std::vector<double> ticks;
    // Half a step of slack keeps the top tick although repeated adding may overshoot it slightly.
    for (double tick = 0.0; tick <= top + step / 2.0; tick += step) {
        ticks.push_back(tick);
    }
    return ticks;
}

std::string PercentTick(double value) {
    return fmt::format("{0:.0f} %", value * 100.0);
}

std::string NumberTick(double value) {
    // Shortens from 10000 on, so 20000 becomes "20k" while 5000 stays as it is.
    return value >= 10000.0 ? fmt::format("{0:.0f}k", value / 1000.0) : fmt::format("{0:.0f}", value);
}

// Draws a dot at each wave's rate and a vertical bar over its interval. Waves without fights are
// left out.
void WinRates(Svg& svg, const std::vector<SettingStats>& settings, const WaveAxis& axis, double top) {
    // Position 0 and the last position, span - 1, both end up 0.7 units inside the frame.
    Panel panel{Left, top, Width - Left - Right, 240.0, -0.7, axis.span - 0.3, 0.0, 1.0};
    svg.Frame(panel, "Win rate of every fight of the wave (95 % interval)", {0.0, 0.25, 0.5, 0.75, 1.0},
              PercentTick);
    // Shifts the settings apart so that their bars do not cover each other: two stand at -0.15 and
    // +0.15 around the wave's position. A single one gets no spread, which also avoids dividing by
    // 0.
    const double spread = settings.size() > 1 ? 0.3 / static_cast<double>(settings.size() - 1) : 0.0;
    for (std::size_t s = 0; s < settings.size(); ++s) {
        const std::string colour = ColourOf(s);
        for (const WaveStats& wave : settings[s].waves) {
            const auto at = axis.PositionOf(wave.location, wave.wave);
            if (!at || wave.fights == 0) {
                continue;
            }
            const Interval rate = wave.WinRate();
            const double px = panel.X(*at - 0.15 + spread * static_cast<double>(s));
            svg.Line(px, panel.Y(rate.low), px, panel.Y(rate.high),
                     fmt::format("stroke=\"{0}\" stroke-width=\"2\"", colour));
            svg.Dot(px, panel.Y(rate.rate), 3.5, colour);
        }
    }
    axis.Draw(svg, panel);
}

// Plots mean army and enemy power on a logarithmic axis whose ends are powers of ten. Waves
// without recorded powers count neither for the range nor for the lines. The axis must hold at
// least one wave, since the loop over locations reads its last key.
void Powers(Svg& svg, const std::vector<SettingStats>& settings, const WaveAxis& axis, double top) {
    // Starting values for a search: without any powers, `low` stays above `high` and the smaller
    // of the two is used below, which gives the range 0.1 to 1.
    double high = 1.0;
    double low = 1e12;
    for (const SettingStats& setting : settings) {
        for (const WaveStats& wave : setting.waves) {
            if (wave.powered == 0) {
                continue;
            }
            high = std::max({high, wave.MeanArmy(), wave.MeanEnemies()});
            // Means below 1 count as 1, so a mean of 0 cannot pull the lower end towards zero,
            // which has no logarithm.
            low = std::min({low, std::max(1.0, wave.MeanArmy()), std::max(1.0, wave.MeanEnemies())});
        }
    }
    // Rounds outwards to whole decades: means from 35 to 310 give 10 to 1000. yMin is held at a
    // tenth of yMax or less, so the range spans at least one decade even if all means are equal.
    const double yMax = std::pow(10.0, std::ceil(std::log10(high)));
    const double yMin = std::min(yMax / 10.0, std::pow(10.0, std::floor(std::log10(std::min(low, high)))));
    Panel panel{Left, top, Width - Left - Right, 240.0, -0.7, axis.span - 0.3, yMin, yMax, true};
    std::vector<double> ticks;
    // The factor leaves room for rounding errors, so the tick at yMax is not lost.
    for (double tick = yMin; tick <= yMax * 1.001; tick *= 10.0) {
        ticks.push_back(tick);
    }
    svg.Frame(panel, "Army power against the wave's enemy power (mean, logarithmic)", ticks, NumberTick);
    // The enemies are the same in every setting: drawn once, from the first setting that fought the wave.
    for (int location = 1; location <= axis.keys.back().first; ++location) {
        std::vector<std::pair<double, double>> enemies;
        for (const auto& [l, w] : axis.keys) {
            if (l != location) {
                continue;
            }
            for (const SettingStats& setting : settings) {
                const auto found =
                    std::find_if(setting.waves.begin(), setting.waves.end(), [&](const WaveStats& s) {
                        // Asking for powers here lets a later setting supply the point when an
                        // earlier one fought the wave without them.
                        return s.location == l && s.wave == w && s.powered > 0;
                    });
                if (found != setting.waves.end()) {
                    enemies.emplace_back(panel.X(*axis.PositionOf(l, w)), panel.Y(found->MeanEnemies()));
                    break;
                }
            }
        }
        svg.Path(enemies,
                 fmt::format("stroke=\"{0}\" stroke-width=\"2\" stroke-dasharray=\"6,3\"", EnemyColour));
        for (std::size_t s = 0; s < settings.size(); ++s) {
            std::vector<std::pair<double, double>> army;
            // Aggregate delivers the waves in ascending order, so the path runs from left to
            // right.
            for (const WaveStats& wave : settings[s].waves) {
                if (wave.location == location && wave.powered > 0) {
                    army.emplace_back(panel.X(*axis.PositionOf(wave.location, wave.wave)),
                                      panel.Y(wave.MeanArmy()));
                }
            }
            svg.Path(army, fmt::format("stroke=\"{0}\" stroke-width=\"2.5\"", ColourOf(s)));
            for (const auto& [px, py] : army) {
                svg.Dot(px, py, 3.0, ColourOf(s));
            }
        }
    }
    axis.Draw(svg, panel);
}

// Takes only the pixel box from `frame` and sets both value ranges itself.
void Coins(Svg& svg, const std::vector<SettingStats>& settings, const WaveAxis& axis, const Panel& frame) {
    double high = 10.0;
    for (const SettingStats& setting : settings) {
        for (const WaveStats& wave : setting.waves) {
            high = std::max(high, wave.MeanCoins());
        }
    }
    Panel panel = frame;
    panel.xMin = -0.7;
    panel.xMax = axis.span - 0.3;
    // Also sets panel.yMax, so it has to run before the frame and the points are drawn.
    const std::vector<double> ticks = LinearTicks(high, panel.yMax);
    svg.Frame(panel, "Coins held after the wave (mean)", ticks, NumberTick);
    for (std::size_t s = 0; s < settings.size(); ++s) {
        for (int location = 1; location <= axis.keys.back().first; ++location) {
            std::vector<std::pair<double, double>> points;
            for (const WaveStats& wave : settings[s].waves) {
                if (wave.location == location && wave.fights > 0) {
                    points.emplace_back(panel.X(*axis.PositionOf(wave.location, wave.wave)),
                                        panel.Y(wave.MeanCoins()));
                }
            }
            svg.Path(points, fmt::format("stroke=\"{0}\" stroke-width=\"2\"", ColourOf(s)));
        }
    }
    for (std::size_t i = 0; i < axis.keys.size(); ++i) {
        const bool first = i == 0 || axis.keys[i - 1].first != axis.keys[i].first;
        // Only each location's first wave is labelled, as this panel has less than half the
        // picture's width for the same axis.
        if (first) {
            svg.Label(panel.X(axis.positions[i]), panel.y + panel.height + 16.0,
                      fmt::format("L{0}", axis.keys[i].first), "font-size=\"12\" fill=\"#222\"");
        }
    }
}

// Runs along the number of location runs instead of the wave axis. Later runs may rest on fewer
// games, since each mean covers just the games that got that far.
void Stars(Svg& svg, const std::vector<SettingStats>& settings, const Panel& frame) {
    std::size_t runs = 1;
    double high = 5.0;
    for (const SettingStats& setting : settings) {
        runs = std::max(runs, setting.stars.size());
        for (const RunStars& run : setting.stars) {
            high = std::max(high, run.Mean());
        }
    }
    Panel panel = frame;
    // Half a unit on either side puts run 1 and the last run inside the frame and keeps the range
    // non-empty for a single run.
    panel.xMin = 0.5;
    panel.xMax = static_cast<double>(runs) + 0.5;
    const std::vector<double> ticks = LinearTicks(high, panel.yMax);
    svg.Frame(panel, "Stars held after the n-th location run (mean)", ticks, NumberTick);
    // Beyond 12 runs only the odd ones are labelled, so the numbers do not run into each other.
    for (std::size_t run = 1; run <= runs; run += runs > 12 ? 2 : 1) {
        svg.Label(panel.X(static_cast<double>(run)), panel.y + panel.height + 16.0, std::to_string(run),
                  "font-size=\"11\" text-anchor=\"middle\" fill=\"#555\"");
    }
    for (std::size_t s = 0; s < settings.size(); ++s) {
        std::vector<std::pair<double, double>> points;
        for (const RunStars& run : settings[s].stars) {
            points.emplace_back(panel.X(run.run), panel.Y(run.Mean()));
        }
        svg.Path(points, fmt::format("stroke=\"{0}\" stroke-width=\"2\"", ColourOf(s)));
        for (const auto& [px, py] : points) {
            svg.Dot(px, py, 2.5, ColourOf(s));
        }
    }
}

} // namespace

std::string SvgPlot(const std::vector<SettingStats>& settings) {
    constexpr double Height = 1040.0;
    Svg svg;
    svg.text = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" "
        "viewBox=\"0 0 {0:.0f} {1:.0f}\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fafafa\"/>\n",
        Width, Height);
    const WaveAxis axis(settings);
    // Without waves the axis has no last key for Powers and Coins to read, so a message takes the
    // place of all panels.
    if (axis.keys.empty()) {
        svg.Label(Width / 2.0, Height / 2.0, "no wave was fought", "font-size=\"18\" text-anchor=\"middle\"");
    } else {
        Legend(svg, settings, Left, 24.0, true);
        WinRates(svg, settings, axis, 72.0);
        Powers(svg, settings, axis, 392.0);
        // Two panels with 80 pixels between them for the right one's tick labels: (1100 - 80 - 30
        // - 80) / 2 = 455 each, so the right one runs from 615 to 1070.
        const double half = (Width - Left - Right - 80.0) / 2.0;
        Coins(svg, settings, axis, Panel{Left, 712.0, half, 260.0});
        Stars(svg, settings, Panel{Left + half + 80.0, 712.0, half, 260.0});
    }
    svg.text += "</svg>\n";
    return svg.text;
}

} // namespace Sim
