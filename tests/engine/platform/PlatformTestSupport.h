/*
 * Gives platform tests a throwaway folder and byte-exact file helpers. A test declares a
 * TempFolder, points the code under test at its path, and checks the outcome with ReadFile and
 * FolderEntries. The folder lives as long as the object, so it must outlive whatever still writes
 * there.
 */
#pragma once

#include "support/ScopedEnv.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace PlatformTests {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-platform-XXXXXX").string();
        // mkdtemp replaces the six X characters in the string's own buffer, so the name is copied
        // to path_ after the call.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overloads keep a failed clean-up from throwing out of the destructor.
        // Owner rights are added back first, because a folder without them could not be emptied.
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

using TestSupport::ScopedEnv;

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// A file that cannot be opened reads as an empty string, so callers can't tell it from an empty
// file.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Names of the entries directly inside `folder`, sorted.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    // Directory iteration has no set order; sorting lets callers compare against a fixed list.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace PlatformTests
