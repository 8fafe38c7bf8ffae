#pragma once

namespace Game::Balance {
class BalanceContainer;
}

namespace Game::App {

/// The enemies' side of a wave in the same unit as the power the merge screen shows for the army: the
/// "Power" of every enemy of the wave (wave index from 0) of the location, summed; 0 for a wave the
/// tables do not have.
double EnemyPower(const Balance::BalanceContainer& balance, int location, int waveIndex);

} // namespace Game::App
