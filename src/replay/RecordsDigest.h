#pragma once

#include "replay/Sha256.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::Replay {

class ByteReader;
class ByteWriter;

/// One live record as its plain document (every persisted member, as the plain save form writes it).
struct RecordDocument {
    std::string name;
    nlohmann::json document;
};

/// The state a run ends in: one digest per live record of the storage (the six records of the game), in
/// name order. Two runs that end with equal digests hold equal records.
struct RecordsDigest {
    struct Record {
        std::string name;
        Sha256::Digest digest{};
        bool operator==(const Record&) const = default;
    };

    std::vector<Record> records;

    /// The live records of `storage`'s adopted state (none before it is adopted).
    static std::vector<RecordDocument> Documents(Persistence::Storage& storage);
    /// The same for the storage of `runtime`'s root scope; none when there is no storage yet.
    static std::vector<RecordDocument> Documents(const Engine::Runtime& runtime);
    static RecordsDigest Of(const std::vector<RecordDocument>& documents);

    /// The names of the records that differ between the two (in either), in name order.
    std::vector<std::string> DifferencesFrom(const RecordsDigest& other) const;
    bool operator==(const RecordsDigest&) const = default;

    void Write(ByteWriter& out) const;
    static RecordsDigest Read(ByteReader& in);
};

} // namespace Game::Replay
