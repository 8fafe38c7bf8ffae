/*
 * Maps each log tag to the text printed for it.
 */
#include "logging/LogTag.h"

namespace Game::Logging {

std::string ToString(LogTag tag) {
    switch (tag) {
    case LogTag::Common:
        return "Common";
    case LogTag::Balance:
        return "Balance";
    case LogTag::DI:
        return "DI";
    case LogTag::Camera:
        return "Camera";
    case LogTag::Battle:
        return "Battle";
    case LogTag::Merge:
        return "Merge";
    case LogTag::Tycoon:
        return "Tycoon";
    case LogTag::Economy:
        return "Economy";
    case LogTag::UI:
        return "UI";
    }
    // Reached only by a value that matches no case: LogTag cast from 42 gives "42".
    return std::to_string(static_cast<int>(tag));
}

} // namespace Game::Logging
