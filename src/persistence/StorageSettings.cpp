/*
 * Turns the JSON settings text into a StorageSettings value and gathers what is wrong with it as
 * messages. ReadText fetches the bytes, and ParseInto fills the settings member by member. Load
 * and Parse then log the problems through Reported and still return usable settings, while TryLoad
 * hands the problems to its caller and returns nothing if there was one. The key never enters a
 * message, so new messages may name a member but not its content.
 */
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

// Searched from the front with an exact, case-sensitive comparison: "Release" matches, "release"
// is refused.
constexpr std::array<std::pair<const char*, SecurityBehaviour>, 5> securityNames{{
    {"Never", SecurityBehaviour::Never},
    {"Release", SecurityBehaviour::Release},
    {"Debug", SecurityBehaviour::Debug},
    {"Editor", SecurityBehaviour::Editor},
    {"Always", SecurityBehaviour::Always},
}};

// Accepts a number or a name, and writes `security` only on success, so a refused value leaves the
// default in place.
bool ReadSecurity(const nlohmann::json& value, SecurityBehaviour& security) {
    if (value.is_number_integer()) {
        const auto flags = value.get<long long>();
        // The check runs on the wide type before the cast, so a number too large for the enum is
        // refused instead of being cut down to a valid one.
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

/// Fills `settings` from `text`; every problem goes to `problems`. The messages never quote the text: the
/// file holds the key.
void ParseInto(const std::string& text, const std::string& origin, StorageSettings& settings,
               std::vector<std::string>& problems) {
    nlohmann::json document;
    try {
        // parse throws on bad syntax. The exception's own text can repeat part of the input, so
        // only the byte position is passed on.
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        problems.push_back(
            fmt::format("'{0}' is not valid JSON (a syntax error at byte {1})", origin, error.byte));
        return;
    } catch (const nlohmann::json::exception&) {
        problems.push_back(fmt::format("'{0}' is not valid JSON", origin));
        return;
    }
    if (!document.is_object()) {
        problems.push_back(fmt::format("'{0}' must hold a JSON object", origin));
        return;
    }
    // From here each member is optional and judged alone: an absent one keeps its default
    // silently, and a bad one adds a problem without stopping the rest.
    if (const auto version = document.find("version"); version != document.end()) {
        // 3 is accepted; 3.0, "3" and -1 are not. The upper limit keeps the later conversion to
        // int from overflowing.
        if (version->is_number_integer() && version->get<long long>() >= 0 &&
            version->get<long long>() <= std::numeric_limits<int>::max()) {
            settings.version = version->get<int>();
        } else {
            problems.push_back(
                fmt::format("'{0}': \"version\" must be a whole number of at least 0", origin));
        }
    }
    if (const auto key = document.find("securityKey"); key != document.end()) {
        if (key->is_string()) {
            settings.securityKey = key->get<std::string>();
        } else {
            problems.push_back(fmt::format("'{0}': \"securityKey\" must be a text", origin));
        }
    }
    if (const auto security = document.find("security"); security != document.end()) {
        if (!ReadSecurity(*security, settings.security)) {
            problems.push_back(fmt::format(
                "'{0}': \"security\" must be Never, Release, Debug, Editor, Always or 0..7", origin));
        }
    }
    // This has to follow both reads, since it compares their results. A key of the wrong type is
    // still empty here, so together with "Release" it yields two problems.
    if (HasReleaseBit(settings.security) && settings.securityKey.empty()) {
        problems.push_back(fmt::format("'{0}': the secure form needs a \"securityKey\"", origin));
        settings.security = SecurityBehaviour::Never;
    }
}

/// The file's text; nothing, with the problem noted, when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::vector<std::string>& problems) {
    // Binary mode keeps line ends as they are, so the byte position in a syntax error matches the
    // file on disk.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        problems.push_back(fmt::format("Settings file '{0}' cannot be read", file.string()));
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Logs each problem as its own error and passes the settings through unchanged; the fallback
// values were already chosen by ParseInto.
StorageSettings Reported(StorageSettings settings, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        Engine::PlatformLog::ClassMessage(
            Engine::LogType::Error, StorageSettings::ClassName,
            problem + "; the defaults (version 0, the plain form) stand in for what is wrong");
    }
    return settings;
}

} // namespace

StorageSettings StorageSettings::Parse(const std::string& text, const std::string& origin) {
    StorageSettings settings;
    std::vector<std::string> problems;
    ParseInto(text, origin, settings, problems);
    return Reported(std::move(settings), problems);
}

StorageSettings StorageSettings::Load(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    const std::optional<std::string> text = ReadText(file, problems);
    if (!text) {
        return Reported({}, problems);
    }
    return Parse(*text, file.string());
}

std::optional<StorageSettings> StorageSettings::TryLoad(const std::filesystem::path& file,
                                                        std::vector<std::string>& problems) {
    // The caller's list may already hold entries, so only growth counts as failure: with 2 before
    // and 3 after, the half-filled settings are dropped.
    const std::size_t before = problems.size();
    const std::optional<std::string> text = ReadText(file, problems);
    if (!text) {
        return std::nullopt;
    }
    StorageSettings settings;
    ParseInto(*text, file.string(), settings, problems);
    if (problems.size() != before) {
        return std::nullopt;
    }
    return settings;
}

StorageSettings StorageSettings::LoadDefault() {
    return Load(Engine::ContentPath::Get(DefaultFile));
}

} // namespace Game::Persistence
