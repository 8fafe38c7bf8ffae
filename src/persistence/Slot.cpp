/*
 * Keeps the dirty bits in a single byte and reads a record's version from its document.
 */
#include "persistence/Slot.h"

namespace Game::Persistence {

void Slot::SetDirty(int bitIndex) {
    // Checked before shifting, because a shift by a negative count is undefined. Index 3 sets 1 <<
    // 3 = 8 and leaves the other bits alone.
    if (bitIndex < 0 || bitIndex >= DirtyBitCount) {
        return;
    }
    dirtyBits = static_cast<std::uint8_t>(dirtyBits | (1u << bitIndex));
}

void Slot::UnsetDirty(int bitIndex) {
    if (bitIndex < 0 || bitIndex >= DirtyBitCount) {
        return;
    }
    dirtyBits = static_cast<std::uint8_t>(dirtyBits & ~(1u << bitIndex));
}

bool Slot::IsDirty(int bitIndex) const {
    if (bitIndex < 0 || bitIndex >= DirtyBitCount) {
        return false;
    }
    return (dirtyBits & (1u << bitIndex)) != 0;
}

bool Slot::IsFutureOf(const Slot&) const {
    // The base answer ignores the argument.
    return true;
}

void Slot::ReadVersion(const nlohmann::json& document) {
    if (!document.is_object()) {
        throw nlohmann::json::type_error::create(
            302, "a slot document must be an object, found " + std::string(document.type_name()), &document);
    }
    const auto found = document.find(VersionKey);
    // A document without a version leaves the current one unchanged.
    if (found != document.end()) {
        Detail::ReadNamed(VersionKey, [&] { SlotMemberCodecOf<int>::Read(*found, version); });
    }
}

} // namespace Game::Persistence
