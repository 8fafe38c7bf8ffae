#pragma once

#include <string>

namespace Game::Balance {

/// The key of an entity row: kind name and level.
class BattleEntityDescriptor {
public:
    BattleEntityDescriptor() = default;
    BattleEntityDescriptor(std::string collection, int level)
        : collection(std::move(collection)), level(level) {}

    const std::string& Collection() const { return collection; }
    int Level() const { return level; }

    friend bool operator==(const BattleEntityDescriptor&, const BattleEntityDescriptor&) = default;

private:
    std::string collection;
    int level = 0;
};

} // namespace Game::Balance
