#pragma once

#include <string>

namespace Game::Logging {

/// The channel a message belongs to; its member name is printed in front of the message.
enum class LogTag : int {
    Common = 0,  ///< anything without a channel
    Balance = 1, ///< parsing of balance tables
    DI = 2,      ///< composition of service scopes
    Camera = 3,
    Battle = 4, ///< battle, entities, damage
    Merge = 5,  ///< merge board
    Tycoon = 6, ///< reserved
    Economy = 7,
    UI = 8,
};

/// The member name ("Merge"); the number as text for a value outside the enumeration.
std::string ToString(LogTag tag);

} // namespace Game::Logging
