/*
 * Turns the JSON table settings into TableSetting values and puts them to use on table assets.
 * ReadTableSettings checks the entries one by one; LoadInto then copies a setting onto an asset
 * and parses the shipped file into it. Both add what they find wrong to the caller's problem list
 * and carry on, so one bad entry or file does not stop the rest.
 */
#include "balance/TableSettings.h"

#include "balance/EnumNames.h"
#include "balance/SimpleTSVRemoteData.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace Game::Balance {

namespace {

// The names accepted in the settings file. A new FetchBehaviour value needs a row here and a
// larger array size, or settings that name it are reported as unknown and read as Manual.
constexpr std::array<EnumName<RemoteData::FetchBehaviour>, 5> FetchBehaviourNames{{
    {RemoteData::FetchBehaviour::Manual, "Manual"},
    {RemoteData::FetchBehaviour::OnInitIfDevelopmentBuild, "OnInitIfDevelopmentBuild"},
    {RemoteData::FetchBehaviour::OnInit, "OnInit"},
    {RemoteData::FetchBehaviour::OnEnableIfDevelopmentBuild, "OnEnableIfDevelopmentBuild"},
    {RemoteData::FetchBehaviour::OnEnable, "OnEnable"},
}};

// A missing key and a value of another type both give an empty string, so "table": 5 is reported
// in the same way as an entry without a table.
std::string TextMember(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

void TableSetting::ApplyTo(RemoteData& data) const {
    data.dataUrl = dataUrl;
    // Tables of other types have no second address, so debugDataUrl has no effect on them.
    if (auto* withDebugAddress = dynamic_cast<SimpleTSVRemoteData*>(&data)) {
        withDebugAddress->debugDataUrl = debugDataUrl;
    }
    data.timeout = timeout;
    data.fetchBehaviour = fetchBehaviour;
}

std::optional<std::string> TableSetting::LoadInto(RemoteData& data, const std::filesystem::path& contentRoot,
                                                  ContentProblems& problems) const {
    // Done before the file is read, so an asset whose shipped file is missing still has its
    // address and timeout for a later fetch.
    ApplyTo(data);
    std::string error;
    std::optional<std::string> text = Engine::Files::ReadAllText(contentRoot / file, error);
    if (!text) {
        problems.push_back({file, 0, "", "cannot be read (" + error + "); the table starts empty"});
        return std::nullopt;
    }
    // An exception from parsing becomes a problem entry. The text is still returned, because the
    // file itself was read.
    try {
        data.LoadStoredRows(*text, file, &problems);
    } catch (const std::exception& exception) {
        problems.push_back({file, 0, "", std::string("cannot be parsed: ") + exception.what()});
    }
    return text;
}

std::vector<TableSetting> ReadTableSettings(const std::filesystem::path& file, const std::string& displayName,
                                            ContentProblems& problems) {
    std::vector<TableSetting> settings;
    std::string error;
    const std::optional<std::string> text = Engine::Files::ReadAllText(file, error);
    if (!text) {
        problems.push_back({displayName, 0, "", "cannot be read: " + error});
        return settings;
    }
    // The last argument turns parse exceptions off, so malformed text arrives as a discarded
    // value. The order of the checks matters: on a const document, operator[] needs an existing
    // key, so contains comes first.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("tables") ||
        !document["tables"].is_array()) {
        problems.push_back({displayName, 0, "", "is not a JSON object with a \"tables\" list"});
        return settings;
    }
    int index = 0;
    for (const nlohmann::json& entry : document["tables"]) {
        // Counted before the checks so that skipped entries keep their number; the label is
        // 0-based, and the first entry is reported as tables[0].
        ++index;
        const std::string where = "tables[" + std::to_string(index - 1) + "]";
        if (!entry.is_object()) {
            problems.push_back({displayName, 0, where, "is not an object"});
            continue;
        }
        TableSetting setting;
        setting.table = TextMember(entry, "table");
        setting.file = TextMember(entry, "file");
        setting.dataUrl = TextMember(entry, "dataUrl");
        setting.debugDataUrl = TextMember(entry, "debugDataUrl");
        if (setting.table.empty() || setting.file.empty()) {
            problems.push_back({displayName, 0, where, "needs a \"table\" and a \"file\""});
            continue;
        }
        if (const auto timeout = entry.find("timeout"); timeout != entry.end()) {
            if (!timeout->is_number_integer()) {
                problems.push_back({displayName, 0, where + ".timeout", "is not a whole number of seconds"});
            } else {
                // Clamped while still 64 bits wide, so 5000000000 becomes 60 and does not wrap in
                // the conversion to int. 0 becomes 1, and both changes are reported.
                const auto seconds = timeout->get<long long>();
                setting.timeout = static_cast<int>(
                    std::clamp<long long>(seconds, RemoteData::MinTimeout, RemoteData::MaxTimeout));
                if (seconds != setting.timeout) {
                    problems.push_back(
                        {displayName, 0, where + ".timeout",
                         "must be 1 to 60 seconds; " + std::to_string(setting.timeout) + " is used"});
                }
            }
        }
        // An absent or non-text behaviour keeps the Manual default and is not reported.
        const std::string behaviour = TextMember(entry, "fetchBehaviour");
        if (!behaviour.empty()) {
            if (const auto value =
                    EnumFromNameIgnoreCase<RemoteData::FetchBehaviour>(FetchBehaviourNames, behaviour)) {
                setting.fetchBehaviour = *value;
            } else {
                problems.push_back({displayName, 0, where + ".fetchBehaviour",
                                    QuoteCell(behaviour) + " is unknown; Manual is used"});
            }
        }
        settings.push_back(std::move(setting));
    }
    return settings;
}

} // namespace Game::Balance
