#pragma once

#include <array>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

namespace Game::Persistence {

/// The three files a record can have in a save folder.
enum class SlotFileIntent : int { Target = 0, Backup = 1, Buffer = 2 };

/// One file of a record as a start found it.
struct SlotCopy {
    bool present = false; ///< the file exists
    bool usable = false;  ///< it was read, decoded, matches its digest and every member could be read
    std::string bytes;
    nlohmann::json document;
    std::string digest;  ///< the content's digest (SlotDigest::Of), when usable
    std::string problem; ///< why it is not usable
    std::chrono::system_clock::time_point lastWriteTime;
};

/// Every file of one record, by intent.
struct SlotCopies {
    std::array<SlotCopy, 3> files;

    SlotCopy& Of(SlotFileIntent intent) { return files[static_cast<std::size_t>(intent)]; }
    const SlotCopy& Of(SlotFileIntent intent) const { return files[static_cast<std::size_t>(intent)]; }
    bool AnyPresent() const { return files[0].present || files[1].present || files[2].present; }
};

} // namespace Game::Persistence
