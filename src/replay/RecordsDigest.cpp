/*
 * Reduces the storage's live records to one SHA-256 each, so that the ends of two runs can be
 * compared. Documents gathers the records as JSON, Of hashes and sorts them, and DifferencesFrom
 * names those that do not match. Write and Read carry the list through a file in the same field
 * order, so the two must change together.
 */
#include "replay/RecordsDigest.h"

#include "engine/di/Container.h"
#include "engine/di/RootScope.h"
#include "persistence/Storage.h"
#include "replay/ByteReader.h"
#include "replay/ByteWriter.h"

#include <algorithm>
#include <map>

namespace Game::Replay {
namespace {

// Bounds that Read hands to the ByteReader for the record count and the length of each name. Write
// does not apply them, so a larger state or longer names need them raised.
constexpr std::size_t MaxRecords = 4096;
constexpr std::size_t MaxNameLength = 255;

} // namespace

std::vector<RecordDocument> RecordsDigest::Documents(Persistence::Storage& storage) {
    std::vector<RecordDocument> documents;
    if (Persistence::State* state = storage.GetState()) {
        for (const auto& [name, slot] : *state) {
            documents.push_back({name, slot->WriteDocument()});
        }
    }
    return documents;
}

std::vector<RecordDocument> RecordsDigest::Documents(const Engine::Runtime& runtime) {
    Engine::DI::Container* root = Engine::DI::RootScope::Find(runtime);
    // A runtime without a root container is handled like one without a storage: both give an empty
    // list, not an error.
    auto* storage = root == nullptr ? nullptr : root->TryResolve<Persistence::Storage>();
    return storage == nullptr ? std::vector<RecordDocument>{} : Documents(*storage);
}

RecordsDigest RecordsDigest::Of(const std::vector<RecordDocument>& documents) {
    RecordsDigest digest;
    for (const RecordDocument& record : documents) {
        // A json object keeps its keys sorted, so the dumped text, and with it the digest, does
        // not depend on the order in which members were added.
        digest.records.push_back({record.name, Sha256::Of(record.document.dump())});
    }
    // Equality compares the vectors position by position, so the same records gathered in another
    // order must end up in the same places.
    std::sort(digest.records.begin(), digest.records.end(),
              [](const Record& a, const Record& b) { return a.name < b.name; });
    return digest;
}

std::vector<std::string> RecordsDigest::DifferencesFrom(const RecordsDigest& other) const {
    // Each name maps to this side's record and the other's; a side that lacks the name stays null.
    // Comparing records A and B with an unchanged B and a new C gives A and C, in the map's name
    // order.
    std::map<std::string, std::pair<const Record*, const Record*>> byName;
    for (const Record& record : records) {
        byName[record.name].first = &record;
    }
    for (const Record& record : other.records) {
        byName[record.name].second = &record;
    }
    std::vector<std::string> names;
    for (const auto& [name, pair] : byName) {
        if (pair.first == nullptr || pair.second == nullptr || pair.first->digest != pair.second->digest) {
            names.push_back(name);
        }
    }
    return names;
}

void RecordsDigest::Write(ByteWriter& out) const {
    out.Varint(records.size());
    for (const Record& record : records) {
        out.String(record.name);
        // The digest goes out without a length, because its size is fixed by its type; Read takes
        // back exactly that many bytes.
        out.Raw(std::string_view(reinterpret_cast<const char*>(record.digest.data()), record.digest.size()));
    }
}

RecordsDigest RecordsDigest::Read(ByteReader& in) {
    RecordsDigest digest;
    const auto count = in.Count(MaxRecords);
    for (std::uint64_t i = 0; i < count; ++i) {
        Record record;
        record.name = in.String(MaxNameLength);
        const std::string_view bytes = in.Raw(record.digest.size());
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(record.digest.data()));
        // The file's order is kept and not sorted again, so equality with a digest from Of relies
        // on the list having been written in name order.
        digest.records.push_back(std::move(record));
    }
    return digest;
}

} // namespace Game::Replay
