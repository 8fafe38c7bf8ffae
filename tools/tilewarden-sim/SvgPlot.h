#pragma once

#include "Stats.h"

#include <string>
#include <vector>

namespace Sim {

/// The report's picture as an SVG document: the win rate of every wave with its 95 % interval, army
/// against enemy power per wave (logarithmic), the coins after every wave and the stars over the runs, one
/// colour per setting.
std::string SvgPlot(const std::vector<SettingStats>& settings);

} // namespace Sim
