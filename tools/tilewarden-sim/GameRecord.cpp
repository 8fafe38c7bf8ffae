#include "GameRecord.h"

#include <map>

namespace Sim {

std::vector<LocationRun> GameRecord::Runs() const {
    std::vector<LocationRun> runs;
    std::map<int, int> attempts;
    LocationRun current;
    for (const WaveLine& wave : waves) {
        if (!current.fights.empty() && current.location != wave.location) {
            current.fights.clear(); // a run the game left without an end line: not counted
        }
        if (current.fights.empty()) {
            current.location = wave.location;
        }
        current.fights.push_back(wave);
        if (wave.EndsRun()) {
            current.won = wave.won;
            current.attempt = ++attempts[current.location];
            runs.push_back(std::move(current));
            current = LocationRun{};
        }
    }
    return runs;
}

} // namespace Sim
