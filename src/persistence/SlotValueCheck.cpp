/*
 * Reports one unusable value of a record as a warning under the record's type name and marks the
 * record dirty; neither method changes the value itself, which is left to the caller.
 */
#include "persistence/SlotValueCheck.h"

#include "engine/platform/PlatformLog.h"

namespace Game::Persistence {

void SlotValueCheck::Replace(std::string_view member, std::string_view found, std::string_view reason,
                             std::string_view replacement) {
    Engine::PlatformLog::ClassMessage(
        Engine::LogType::Warning, slot->GetTypeName(),
        fmt::format("{0} {1} {2}; {3} is used", member, found, reason, replacement));
    slot->SetDirty();
    ++mended;
}

void SlotValueCheck::Drop(std::string_view member, std::string_view found, std::string_view reason) {
    Engine::PlatformLog::ClassMessage(
        Engine::LogType::Warning, slot->GetTypeName(),
        fmt::format("{0} {1} {2}; the entry is removed", member, found, reason));
    slot->SetDirty();
    // Removed entries and replaced values share one count.
    ++mended;
}

} // namespace Game::Persistence
