/*
 * Converts preference entries to JSON text and back. Each value is wrapped in an object with one
 * member named after its kind, so an int and a float of the same number stay distinct. Parsing
 * works entry by entry: a bad one is reported and skipped and the others are kept, while text
 * without a usable "entries" object yields only a problem.
 */
#include "engine/platform/PlayerPrefsFile.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace Engine {
namespace {

using nlohmann::json;

json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Widening is exact, so the cast back on reading gives the same float: 0.1f is written as
    // 0.10000000149011612.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
        return std::nullopt;
    }
    if (!value.is_number()) {
        return std::nullopt;
    }
    // Whole numbers count too, so {"float": 1} reads as 1.0f. A finite double beyond the float
    // range, such as 1e39, is refused because casting it would be undefined.
    const double number = value.get<double>();
    if (!std::isfinite(number) ||
        std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<int> IntFromJson(const json& value) {
    // Must come first: the library stores non-negative parsed integers as unsigned, and
    // is_number_integer() is true for them too. Read as int64, 18446744073709551615 would become
    // -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<PlayerPrefValue> EntryFromJson(const json& entry) {
    // Exactly one member, so that the kind is not ambiguous and begin() below points at an
    // element.
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    const auto only = entry.begin();
    const std::string& kind = only.key();
    const json& value = only.value();
    if (kind == "int") {
        if (const auto number = IntFromJson(value)) {
            return PlayerPrefValue{*number};
        }
    } else if (kind == "float") {
        if (const auto number = FloatFromJson(value)) {
            return PlayerPrefValue{*number};
        }
    } else if (kind == "string" && value.is_string()) {
        return PlayerPrefValue{value.get<std::string>()};
    }
    return std::nullopt;
}

json EntryToJson(const PlayerPrefValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return json{{"int", *number}};
    }
    if (const float* number = std::get_if<float>(&value)) {
        return json{{"float", FloatToJson(*number)}};
    }
    return json{{"string", std::get<std::string>(value)}};
}

} // namespace

std::string PlayerPrefsFile::Serialize(const PlayerPrefEntries& entries) {
    json items = json::object();
    for (const auto& [key, value] : entries) {
        items[key] = EntryToJson(value);
    }
    const json document{{"format", kFormat}, {"entries", std::move(items)}};
    // Two-space indent, with non-ASCII text left as it is. The `replace` handler matters because
    // the default one throws on invalid UTF-8.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

PlayerPrefsFile::ParseResult PlayerPrefsFile::Parse(std::string_view text) {
    ParseResult result;
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        // The position, not the library's message: that quotes the damaged text, which may be long.
        result.problems.push_back(fmt::format("not valid JSON (a syntax error at byte {0})", e.byte));
        return result;
    } catch (const json::exception&) {
        result.problems.push_back("not valid JSON");
        return result;
    }
    // operator[] with a name throws on an array or a number, so the object test has to come first.
    if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object()) {
        result.problems.push_back("no \"entries\" object");
        return result;
    }
    for (const auto& [key, entry] : document["entries"].items()) {
        if (auto value = EntryFromJson(entry)) {
            result.entries.emplace(key, std::move(*value));
        } else {
            // Long keys are cut to keep the log text short: a 75-byte key shows its first 60 bytes
            // and "...".
            constexpr std::size_t shownKey = 60;
            result.problems.push_back(fmt::format("entry \"{0}{1}\" is not an int, float or string",
                                                  key.substr(0, shownKey),
                                                  key.size() > shownKey ? "..." : ""));
        }
    }
    return result;
}

} // namespace Engine
