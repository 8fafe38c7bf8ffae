// The content check over a copy of the shipped content in which one file is replaced by the input: its
// first byte picks the file (a balance table, the translation sheet, the table settings or the storage
// settings), the rest is the file's text. Properties: nothing crashes or is undefined, and every printed
// problem keeps a readable length whatever the file holds.

#include "FuzzSupport.h"
#include "app/ContentCheck.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The copy, made once per process, and the files an input may replace with their shipped text.
struct ContentCopy {
    fs::path root;
    std::vector<std::pair<fs::path, std::string>> files;

    ContentCopy() {
        std::string pattern = (fs::temp_directory_path() / "tw-fuzz-content-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        root = pattern;
        fs::copy(Fuzz::ContentRoot(), root, fs::copy_options::recursive);
        for (const char* folder : {"balance", "localization"}) {
            for (const auto& entry : fs::directory_iterator(root / folder)) {
                files.emplace_back(entry.path(), Read(entry.path()));
            }
        }
        for (const char* settings : {"settings/tables.json", "settings/storage.json"}) {
            files.emplace_back(root / settings, Read(root / settings));
        }
        std::sort(files.begin(), files.end());
    }
    ~ContentCopy() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    static std::string Read(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& file, std::string_view text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static ContentCopy content;
    if (size == 0) {
        return 0;
    }
    const auto& [file, shipped] = content.files[data[0] % content.files.size()];
    ContentCopy::Write(file, Fuzz::Bytes(data + 1, size - 1));
    std::ostringstream printed;
    Game::App::ContentCheck::RunAndPrint(content.root, printed);
    ContentCopy::Write(file, shipped);
    std::istringstream lines(printed.str());
    for (std::string line; std::getline(lines, line);) {
        Fuzz::CheckMessageLength(line);
    }
    return 0;
}
