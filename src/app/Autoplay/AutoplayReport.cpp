/*
 * Turns wave-end events into report lines in two steps: the listener stores the result as pending,
 * and a later Flush reads the balances and formats the line. At most one wave is pending, so a new
 * wave end and Detach both flush first. The event and the storage are held by plain pointer and
 * must outlive the attachment.
 */
#include "app/Autoplay/AutoplayReport.h"

#include "economy/EconomySlot.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

#include <cmath>
#include <fmt/format.h>

namespace Game::App {

AutoplayReport::AutoplayReport(std::function<void(const std::string&)> print) : print(std::move(print)) {}

AutoplayReport::~AutoplayReport() {
    Detach();
}

void AutoplayReport::Attach(Engine::Event<bool, int>& onWaveBattleEnd, int locationWaves,
                            Persistence::Storage& slots) {
    // Detaching comes first so that a pending wave is still written with the old storage and wave
    // count.
    Detach();
    event = &onWaveBattleEnd;
    token = event->AddListener(
        [this](const bool& isBattleWin, const int& wave) { OnWaveBattleEnd(isBattleWin, wave); });
    storage = &slots;
    wavesCount = locationWaves;
}

void AutoplayReport::Detach() {
    Flush();
    if (event != nullptr) {
        event->RemoveListener(token);
        event = nullptr;
    }
}

void AutoplayReport::OnWaveBattleEnd(const bool& isBattleWin, const int& wave) {
    Flush();
    const auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    // The location is read now, so the line keeps it even if the progress record changes before
    // the flush. The noted forces are used up here and cannot slip into the next wave's line.
    pending = PendingWave{progress == nullptr ? 0 : progress->CurrentLocation, wave, isBattleWin, nextForces};
    nextForces.reset();
    // With 3 waves, winning wave 2 does not count, while winning wave 3 or losing wave 1 does.
    if (!isBattleWin || wave >= wavesCount) {
        ++locationsPlayed;
    }
}

void AutoplayReport::NoteForces(double army, double enemies) {
    nextForces = std::pair{army, enemies};
}

void AutoplayReport::Flush() {
    if (!pending) {
        return;
    }
    const PendingWave wave = *pending;
    pending.reset();
    double coins = 0.0;
    double stars = 0.0;
    if (storage != nullptr) {
        if (const auto* economy = storage->Get<Economy::EconomySlot>()) {
            coins = economy->GetResource("coin");
            stars = economy->GetResource("star");
        }
        if (const auto* progress = storage->Get<Progress::ProgressSlot>()) {
            // Buffered stars are added to the wallet's: 2 and 1 are reported as 3.
            stars += progress->StarsBuffer->Value();
        }
    }
    std::string line =
        fmt::format("location {0} wave {1}/{2}: {3}, coins {4}, stars {5}", wave.location, wave.wave,
                    wavesCount, wave.won ? "won" : "lost", std::llround(coins), std::llround(stars));
    if (wave.forces) {
        line += fmt::format(", army {0}, enemies {1}", std::llround(wave.forces->first),
                            std::llround(wave.forces->second));
    }
    if (print) {
        print(line);
    }
    lines.push_back(std::move(line));
}

} // namespace Game::App
