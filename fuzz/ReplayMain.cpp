// The fuzz targets in a build without libFuzzer: `fuzz_replay TARGET INPUT...` runs the target once on every
// input file (a folder stands for every regular file below it), as libFuzzer does when it is given files.
// ctest runs each target this way over its seeds.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct FuzzTargetEntry {
    const char* name;
    int (*run)(const std::uint8_t*, std::size_t);
};
extern const FuzzTargetEntry fuzzTargets[]; // written by fuzz/CMakeLists.txt, ends with a null entry

namespace {

void RunFile(const FuzzTargetEntry& target, const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TARGET INPUT...\n", argv[0]);
        return 2;
    }
    const FuzzTargetEntry* target = fuzzTargets;
    while (target->name != nullptr && std::strcmp(target->name, argv[1]) != 0) {
        ++target;
    }
    if (target->name == nullptr) {
        std::fprintf(stderr, "%s: no target '%s'\n", argv[0], argv[1]);
        return 2;
    }
    int inputs = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    RunFile(*target, entry.path());
                    ++inputs;
                }
            }
        } else if (std::filesystem::is_regular_file(path)) {
            RunFile(*target, path);
            ++inputs;
        } else {
            std::fprintf(stderr, "%s: no input '%s'\n", argv[0], argv[i]);
            return 2;
        }
    }
    std::printf("%s %s: %d inputs replayed\n", argv[0], argv[1], inputs);
    return inputs > 0 ? 0 : 2;
}
