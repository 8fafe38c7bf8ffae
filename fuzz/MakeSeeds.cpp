// Writes the seeds of the fuzz targets that read saves and content (scripts/fuzz --seeds runs it):
//   fuzz_make_seeds SAVE_FOLDER CONTENT_FOLDER SEEDS_FOLDER
// From the record files of a save folder written by the game: each record in both file forms (slots/), the
// plaintext BSON of each (bson/, for the target that enciphers its input) and the commit marker (markers/).
// From the content folder: every file the content check reads, behind the byte that picks it
// (content_check/).

#include "persistence/JsonSlotSerializer.h"
#include "persistence/SlotDigest.h"
#include "persistence/StorageSettings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SAVE_FOLDER CONTENT_FOLDER SEEDS_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path saves = argv[1];
    const fs::path content = argv[2];
    const fs::path seeds = argv[3];
    const auto settings =
        Game::Persistence::StorageSettings::Load(content / Game::Persistence::StorageSettings::DefaultFile);
    const Game::Persistence::JsonSlotSerializer serializer(settings.securityKey);
    int written = 0;
    for (const auto& entry : fs::directory_iterator(saves)) {
        const std::string name = entry.path().filename().string();
        if (name == "Generation.commit") {
            Write(seeds / "markers" / name, Read(entry.path()));
            ++written;
            continue;
        }
        if (entry.path().extension() != ".slot") {
            continue;
        }
        const std::string stem = entry.path().stem().string();
        const nlohmann::json document = serializer.Decode(Read(entry.path()));
        const std::vector<std::uint8_t> bson = nlohmann::json::to_bson(document);
        Write(seeds / "slots" / (stem + ".plain.slot"), serializer.Encode(document, false));
        Write(seeds / "slots" / (stem + ".secure.slot"), serializer.Encode(document, true));
        Write(seeds / "bson" / (stem + ".bson"), std::string(bson.begin(), bson.end()));
        written += 3;
    }
    // The content check target picks its file by the first byte, in the order of the sorted paths.
    std::vector<fs::path> files;
    for (const char* folder : {"balance", "localization"}) {
        for (const auto& entry : fs::directory_iterator(content / folder)) {
            files.push_back(fs::path(folder) / entry.path().filename());
        }
    }
    files.emplace_back("settings/tables.json");
    files.emplace_back("settings/storage.json");
    std::sort(files.begin(), files.end());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = files[i].filename().string();
        Write(seeds / "content_check" / name,
              std::string(1, static_cast<char>(i)) + Read(content / files[i]));
        ++written;
    }
    std::printf("%d seeds written to %s\n", written, seeds.string().c_str());
    return 0;
}
