#pragma once

#include <functional>
#include <string>

namespace Engine {
class Runtime;
namespace DI {
class Container;
}
namespace UI {
class Button;
}
} // namespace Engine

namespace Game::App {

/// The coins the bot spends on its army while a wave is prepared, besides opening kinds: the levels of
/// the unit limits (through the "Limits" popup), the party limit (the button beside the party bar) and
/// the shop's reroll when the shop holds nothing the board can use. Every choice is a tap on a button the
/// player sees; each call makes at most one move.
class ArmySpending {
public:
    /// Taps `button` for the move named `move`; false when the button cannot be pressed or the move
    /// already failed on this screen.
    using Tap = std::function<bool(const std::string& move, Engine::UI::Button* button)>;

    /// Rerolls the bot allows itself per wave: each costs coins that could open a level.
    static constexpr int RerollsPerWave = 2;

    explicit ArmySpending(Engine::Runtime& runtime) : runtime(runtime) {}

    /// While the unit limits popup is open (it covers the screen): buys the cheapest level the wallet
    /// pays, else closes it. False when the popup is not open.
    bool UseLimitsPopup(const Tap& tap, Engine::DI::Container& scope);
    /// One purchase for the wave ahead: the party limit when the party is full, the unit limits popup when
    /// a level is affordable, or a reroll of a useless shop. False when nothing is worth buying.
    bool Spend(const Tap& tap, Engine::DI::Container& scope);
    /// A new wave is being prepared.
    void OnWaveStarted() { rerolls = 0; }

private:
    bool RaisePartyLimit(const Tap& tap, Engine::DI::Container& scope);
    bool OpenLimits(const Tap& tap);
    bool Reroll(const Tap& tap, Engine::DI::Container& scope);

    Engine::Runtime& runtime;
    int rerolls = 0;
};

} // namespace Game::App
