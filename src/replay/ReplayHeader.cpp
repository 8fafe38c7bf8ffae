/*
 * Converts the replay header to JSON and back, checking on the way in. FromJson reads the required
 * members through Member, which reports a missing or mistyped one by name.
 */
#include "replay/ReplayHeader.h"

#include <stdexcept>

namespace Game::Replay {
namespace {

template <class T>
T Member(const nlohmann::json& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end()) {
        throw std::invalid_argument(std::string("the header has no '") + name + "'");
    }
    try {
        // The library throws its own exception on a type mismatch; it is turned into
        // std::invalid_argument so that the message can name the member.
        return found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(std::string("the header's '") + name + "' is not of the right kind");
    }
}

} // namespace

nlohmann::json ReplayHeader::ToJson() const {
    return {{"game", game},
            {"version", version},
            {"seed", seed},
            {"screen", {screenWidth, screenHeight}},
            {"textWidths", textWidths},
            {"language", language},
            {"recordedAt", recordedAt}};
}

ReplayHeader ReplayHeader::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("the header is not a JSON object");
    }
    ReplayHeader header;
    header.game = Member<std::string>(json, "game");
    header.version = Member<std::string>(json, "version");
    header.seed = Member<std::uint64_t>(json, "seed");
    const auto screen = Member<std::vector<int>>(json, "screen");
    // ToJson writes the size as a pair such as [1280, 720]; zero or negative sizes are refused.
    if (screen.size() != 2 || screen[0] < 1 || screen[1] < 1) {
        throw std::invalid_argument("the header's 'screen' is not a width and a height");
    }
    header.screenWidth = screen[0];
    header.screenHeight = screen[1];
    header.textWidths = Member<std::string>(json, "textWidths");
    if (header.textWidths != FontWidths && header.textWidths != EstimatedWidths) {
        throw std::invalid_argument("the header's 'textWidths' is neither \"font\" nor \"estimate\"");
    }
    // A header without a language is accepted and gets -1, but one that is present must still
    // convert to an int.
    header.language = json.contains("language") ? Member<int>(json, "language") : -1;
    // Optional as well: when missing it becomes an empty string.
    header.recordedAt = json.value("recordedAt", std::string());
    return header;
}

} // namespace Game::Replay
