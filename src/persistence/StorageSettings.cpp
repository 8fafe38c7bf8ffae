#include "persistence/StorageSettings.h"

#include "engine/platform/ContentPath.h"
#include "engine/platform/PlatformLog.h"

#include <array>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace Game::Persistence {
namespace {

void Report(Engine::LogType type, const std::string& message) {
    Engine::PlatformLog::ClassMessage(type, StorageSettings::ClassName, message);
}

constexpr std::array<std::pair<const char*, SecurityBehaviour>, 5> securityNames{{
    {"Never", SecurityBehaviour::Never},
    {"Release", SecurityBehaviour::Release},
    {"Debug", SecurityBehaviour::Debug},
    {"Editor", SecurityBehaviour::Editor},
    {"Always", SecurityBehaviour::Always},
}};

bool ReadSecurity(const nlohmann::json& value, SecurityBehaviour& security) {
    if (value.is_number_integer()) {
        const auto flags = value.get<long long>();
        if (flags < 0 || flags > static_cast<int>(SecurityBehaviour::Always)) {
            return false;
        }
        security = static_cast<SecurityBehaviour>(flags);
        return true;
    }
    if (!value.is_string()) {
        return false;
    }
    for (const auto& [name, behaviour] : securityNames) {
        if (value.get<std::string>() == name) {
            security = behaviour;
            return true;
        }
    }
    return false;
}

} // namespace

StorageSettings StorageSettings::Parse(const std::string& text, const std::string& origin) {
    StorageSettings settings;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        Report(Engine::LogType::Error,
               fmt::format("'{0}' is not valid JSON ({1}); using version 0 and the plain form", origin,
                           error.what()));
        return settings;
    }
    if (!document.is_object()) {
        Report(Engine::LogType::Error,
               fmt::format("'{0}' must hold a JSON object; using version 0 and the plain form", origin));
        return settings;
    }
    if (const auto version = document.find("version"); version != document.end()) {
        if (version->is_number_integer() && version->get<long long>() >= 0 &&
            version->get<long long>() <= std::numeric_limits<int>::max()) {
            settings.version = version->get<int>();
        } else {
            Report(Engine::LogType::Error,
                   fmt::format("'{0}': \"version\" must be a whole number of at least 0; using 0", origin));
        }
    }
    if (const auto key = document.find("securityKey"); key != document.end()) {
        if (key->is_string()) {
            settings.securityKey = key->get<std::string>();
        } else {
            Report(Engine::LogType::Error, fmt::format("'{0}': \"securityKey\" must be a text", origin));
        }
    }
    if (const auto security = document.find("security"); security != document.end()) {
        if (!ReadSecurity(*security, settings.security)) {
            Report(Engine::LogType::Error,
                   fmt::format("'{0}': \"security\" must be Never, Release, Debug, Editor, Always or 0..7; "
                               "using the plain form",
                               origin));
        }
    }
    if (HasReleaseBit(settings.security) && settings.securityKey.empty()) {
        Report(Engine::LogType::Error,
               fmt::format("'{0}': the secure form needs a \"securityKey\"; using the plain form", origin));
        settings.security = SecurityBehaviour::Never;
    }
    return settings;
}

StorageSettings StorageSettings::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Report(Engine::LogType::Error,
               fmt::format("Settings file '{0}' cannot be read; using version 0 and the plain form",
                           file.string()));
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

StorageSettings StorageSettings::LoadDefault() {
    return Load(Engine::ContentPath::Get(DefaultFile));
}

} // namespace Game::Persistence
