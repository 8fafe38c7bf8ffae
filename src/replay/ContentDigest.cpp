/*
 * Hashes a content folder into one SHA-256 total plus a 32-bit digest per part, names the parts
 * that differ between two such results, and stores them compactly. Of lists the files, sorts them
 * and feeds each file's entry to both the total and the hash of its part. Write and Read must go
 * through the same fields in the same order, since nothing in the payload labels them.
 */
#include "replay/ContentDigest.h"

#include "engine/platform/Files.h"
#include "replay/ByteReader.h"
#include "replay/ByteWriter.h"
#include "replay/ReplayFormat.h"

#include <algorithm>
#include <map>
#include <memory>
#include <system_error>

namespace Game::Replay {
namespace {

// Read refuses a larger part count before it starts its loop.
constexpr std::size_t MaxParts = 100000;
constexpr std::size_t MaxNameLength = 4096;

// The comparison is case-sensitive: a file ending in ".PNG" is no picture here and gets a part of
// its own.
bool IsPicture(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".svg" || extension == ".png";
}

/// The part a file belongs to: its own path, or its folder's for a picture.
std::string PartName(const std::string& relative, const std::filesystem::path& file) {
    if (!IsPicture(file)) {
        return relative;
    }
    // "art/ui/a.png" belongs to "art/ui/", and a picture directly in the content folder to "/".
    // The trailing slash is what Describe later recognises a picture part by.
    const auto slash = relative.rfind('/');
    return slash == std::string::npos ? std::string("/") : relative.substr(0, slash + 1);
}

std::uint32_t Short(const Sha256::Digest& digest) {
    // The casts come before the shifts because a bare byte would be promoted to int, where << 24
    // can reach the sign bit.
    return static_cast<std::uint32_t>(digest[0]) | static_cast<std::uint32_t>(digest[1]) << 8 |
           static_cast<std::uint32_t>(digest[2]) << 16 | static_cast<std::uint32_t>(digest[3]) << 24;
}

/// The path and bytes of one file as they enter a digest; an unreadable file is marked as such, so it
/// differs from any readable content.
std::string Entry(const std::string& relative, const std::filesystem::path& file) {
    std::string error;
    const auto text = Engine::Files::ReadAllText(file, error);
    ByteWriter entry;
    // The length prefix keeps path and content apart; without it a byte could move from the end of
    // one to the start of the other and leave the hash unchanged.
    entry.String(relative);
    entry.U8(text ? 1 : 0);
    if (text) {
        entry.String(*text);
    }
    return entry.Take();
}

std::string Describe(const std::string& part, const char* what) {
    if (!part.empty() && part.back() == '/') {
        return (part == "/" ? std::string("top-level") : part) + " pictures " + what;
    }
    return part + " " + what;
}

} // namespace

ContentDigest ContentDigest::Of(const std::filesystem::path& contentRoot) {
    const std::atomic<bool> never{false};
    return Of(contentRoot, never);
}

ContentDigest ContentDigest::Of(const std::filesystem::path& contentRoot, const std::atomic<bool>& stop) {
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    std::error_code error;
    // The error_code overloads end the walk on a failure instead of throwing, and the files listed
    // up to then are still hashed.
    for (std::filesystem::recursive_directory_iterator it(contentRoot, error), end;
         !error && it != end && !stop.load(std::memory_order_relaxed); it.increment(error)) {
        if (it->is_regular_file(error)) {
            // The walk yields paths under `contentRoot` as it was given, so the relative path is a
            // matter of the names alone (std::filesystem::relative would resolve every folder of both).
            files.emplace_back(it->path().lexically_relative(contentRoot).generic_string(), it->path());
        }
    }
    // Directory iteration has no specified order, but the hash depends on order, so the same
    // content must be sorted to give the same digest.
    std::sort(files.begin(), files.end());

    Sha256 total;
    // Being a map, this also hands the parts over in name order, which the prefix sharing in Write
    // profits from.
    std::map<std::string, std::unique_ptr<Sha256>> parts;
    for (const auto& [relative, file] : files) {
        if (stop.load(std::memory_order_relaxed)) {
            break;
        }
        const std::string entry = Entry(relative, file);
        total.Update(entry);
        auto& part = parts[PartName(relative, file)];
        if (!part) {
            part = std::make_unique<Sha256>();
        }
        part->Update(entry);
    }
    ContentDigest digest;
    // After a stop this covers just the files taken so far, and nothing in the result marks it as
    // partial; the caller has to look at its own flag.
    digest.total = total.Final();
    for (auto& [name, sha] : parts) {
        digest.parts.push_back({name, Short(sha->Final())});
    }
    return digest;
}

std::vector<std::string> ContentDigest::DifferencesFrom(const ContentDigest& recorded) const {
    std::map<std::string, std::uint32_t> before;
    for (const Part& part : recorded.parts) {
        before[part.name] = part.digest;
    }
    std::vector<std::string> differences;
    for (const Part& part : parts) {
        const auto found = before.find(part.name);
        if (found == before.end()) {
            differences.push_back(Describe(part.name, "is new"));
            continue;
        }
        if (found->second != part.digest) {
            differences.push_back(Describe(part.name, "changed"));
        }
        // Matched parts are taken out, so what is left in `before` after the loop exists in the
        // recorded digest alone.
        before.erase(found);
    }
    for (const auto& [name, digest] : before) {
        differences.push_back(Describe(name, "is missing"));
    }
    return differences;
}

std::string ContentDigest::Chunk() const {
    ByteWriter payload;
    Write(payload);
    return ReplayFormat::Chunk(ReplayFormat::ChunkKind::Content, payload.bytes());
}

void ContentDigest::Write(ByteWriter& out) const {
    // The total has a fixed size and goes out without a length; Read takes the same number of
    // bytes.
    out.Raw(std::string_view(reinterpret_cast<const char*>(total.data()), total.size()));
    out.Varint(parts.size());
    // Names are sorted, so each is written as the length it shares with the one before and the rest.
    std::string previous;
    for (const Part& part : parts) {
        // After "audio/a.json", the name "audio/b.json" is written as 6 and "b.json".
        std::size_t shared = 0;
        while (shared < previous.size() && shared < part.name.size() &&
               previous[shared] == part.name[shared]) {
            ++shared;
        }
        out.Varint(shared);
        out.String(std::string_view(part.name).substr(shared));
        out.U32(part.digest);
        previous = part.name;
    }
}

ContentDigest ContentDigest::Read(ByteReader& in) {
    ContentDigest digest;
    const std::string_view total = in.Raw(digest.total.size());
    std::copy(total.begin(), total.end(), reinterpret_cast<char*>(digest.total.data()));
    const auto count = in.Count(MaxParts);
    std::string previous;
    for (std::uint64_t i = 0; i < count; ++i) {
        // The shared length may not exceed the previous name, so it is 0 for the first part, and a
        // larger number throws.
        const auto shared = in.Count(previous.size());
        std::string name = previous.substr(0, shared) + in.String(MaxNameLength);
        const std::uint32_t part = in.U32();
        // The name is copied here because the next line moves it into `previous`.
        digest.parts.push_back({name, part});
        previous = std::move(name);
    }
    return digest;
}

} // namespace Game::Replay
