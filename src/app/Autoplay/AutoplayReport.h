#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game::Persistence {
class Storage;
}

namespace Game::App {

/// The bot's account of the play: one line per fought wave ("location 1 wave 2/3: won, coins 40, stars
/// 2", followed by ", army 120, enemies 90" when the powers of the wave were noted) and the number of
/// location runs played to their end (the last wave won, or a wave lost). It listens to the battle's wave-end
/// event and reads the wallet and the progress record a frame later, once the wave's rewards are booked.
class AutoplayReport {
public:
    explicit AutoplayReport(std::function<void(const std::string&)> print);
    ~AutoplayReport();
    AutoplayReport(const AutoplayReport&) = delete;
    AutoplayReport& operator=(const AutoplayReport&) = delete;

    /// Follows the wave ends of `onWaveBattleEnd` (isBattleWin, 1-based wave) of a location of
    /// `wavesCount` waves; replaces an earlier attachment.
    void Attach(Engine::Event<bool, int>& onWaveBattleEnd, int wavesCount, Persistence::Storage& storage);
    void Detach();
    /// Writes the line of a wave that ended in an earlier frame; call once per frame.
    void Flush();
    /// The power of the army sent into the next battle and of the wave's enemies, for the wave's line.
    void NoteForces(double army, double enemies);

    int LocationsPlayed() const { return locationsPlayed; }
    int WavesFought() const { return static_cast<int>(lines.size()); }
    const std::vector<std::string>& Lines() const { return lines; }

private:
    struct PendingWave {
        int location = 0;
        int wave = 0;
        bool won = false;
        std::optional<std::pair<double, double>> forces; ///< army, enemies
    };

    void OnWaveBattleEnd(const bool& isBattleWin, const int& wave);

    std::function<void(const std::string&)> print;
    Engine::Event<bool, int>* event = nullptr;
    Engine::ListenerToken token;
    Persistence::Storage* storage = nullptr;
    int wavesCount = 0;
    std::optional<PendingWave> pending;
    std::optional<std::pair<double, double>> nextForces;
    std::vector<std::string> lines;
    int locationsPlayed = 0;
};

} // namespace Game::App
