#pragma once

namespace Game::Economy {

/// One level of an upgrade line: what it costs and the value it gives.
class StatUpgrade {
public:
    StatUpgrade(float price, float multiplier) : price(price), multiplier(multiplier) {}
    float Price() const { return price; }
    float Multiplier() const { return multiplier; }

private:
    float price = 0;
    float multiplier = 0;
};

} // namespace Game::Economy
