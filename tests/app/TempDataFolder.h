/*
 * Makes a uniquely named folder under the system's temporary directory, points the application's
 * data path at it, and undoes both on destruction.
 */
#pragma once

#include "engine/platform/Application.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace StartupTests {

/// A fresh data folder for one test: the application's persistent data path points at it while it lives.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tilewarden-startup-XXXXXX").string();
        // mkdtemp writes the unique suffix over the X's in place, so it needs the string's own
        // buffer, and pattern holds the real name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary data folder");
        }
        path_ = pattern;
        Engine::Application::SetDataPathOverride(path_);
    }
    ~TempDataFolder() {
        Engine::Application::ClearDataPathOverride();
        // Removal errors go into this code, since an exception must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool Holds(const std::string& fileName) const { return std::filesystem::exists(path_ / fileName); }

private:
    std::filesystem::path path_;
};

} // namespace StartupTests
