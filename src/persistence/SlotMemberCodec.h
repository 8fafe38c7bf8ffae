#pragma once

#include "reactive/UntypedValue.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Game::Persistence {

/// A member of a slot document that cannot be read, with the path of the member ("Entities[2].Level").
class SlotMemberError : public std::runtime_error {
public:
    SlotMemberError(std::string path, const std::string& reason)
        : std::runtime_error(path + ": " + reason), path(std::move(path)), reason(reason) {}

    const std::string& Path() const { return path; }
    const std::string& Reason() const { return reason; }

    /// The same error one level further out: `outer` + "." + path, or `outer` + path for an item index.
    SlotMemberError Within(const std::string& outer) const {
        return SlotMemberError(path.starts_with('[') ? outer + path : outer + "." + path, reason);
    }

private:
    std::string path;
    std::string reason;
};

namespace Detail {

/// A key of a document's object as a path shows it: cut to a readable length.
inline std::string KeyInPath(const std::string& key) {
    constexpr std::size_t limit = 40;
    return key.size() <= limit ? key : key.substr(0, limit) + "...";
}

/// Runs `read`, naming `path` in any failure it throws.
template <class Read>
void ReadNamed(const std::string& path, Read&& read) {
    try {
        read();
    } catch (const SlotMemberError& inner) {
        throw inner.Within(path);
    } catch (const std::exception& error) {
        throw SlotMemberError(path, error.what());
    }
}

} // namespace Detail

/// A composite member (or a record) that lists its persisted members with VisitMembers.
template <class T>
concept HasVisitMembers = requires(T& t) {
    t.VisitMembers([](std::string_view, auto&) {});
};

/// How one persisted member travels between a record and its JSON (or BSON) document.
/// Write returns false when the member holds no value; such members are not written.
/// Read replaces the member's value with the document's; AfterLoad runs once the whole record is filled.
/// Plain numbers, strings, booleans and enumerations (as their integer values) use the JSON library's forms;
/// reading them checks the type strictly (a string is no number, a fraction no integer) and refuses numbers
/// the member cannot hold, so a damaged document never converts out of range.
template <class T>
struct SlotMemberCodec {
    static bool Write(nlohmann::json& out, const T& value) {
        out = value;
        return true;
    }
    static void Read(const nlohmann::json& in, T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            if (!Reactive::TryFromUntyped(in, value)) {
                throw std::invalid_argument("Cannot read " + Reactive::UntypedExcerpt(in) + " as " +
                                            Reactive::ReactiveTypeName<T>());
            }
        } else {
            in.get_to(value);
        }
    }
    static void AfterLoad(T&) {}
};

template <class T>
using SlotMemberCodecOf = SlotMemberCodec<std::remove_cvref_t<T>>;

/// Writes every visited member of `owner` into the JSON object `out`.
template <class Owner>
void WriteVisitedMembers(nlohmann::json& out, Owner& owner) {
    owner.VisitMembers([&out](std::string_view name, auto& member) {
        nlohmann::json value;
        if (SlotMemberCodecOf<decltype(member)>::Write(value, member)) {
            out[std::string(name)] = std::move(value);
        }
    });
}

/// Fills every visited member of `owner` that `in` holds; members missing from `in` keep their values.
template <class Owner>
void ReadVisitedMembers(const nlohmann::json& in, Owner& owner) {
    if (!in.is_object()) {
        throw nlohmann::json::type_error::create(
            302, "an object was expected, found " + std::string(in.type_name()), &in);
    }
    owner.VisitMembers([&in](std::string_view name, auto& member) {
        const auto found = in.find(std::string(name));
        if (found != in.end()) {
            Detail::ReadNamed(std::string(name),
                              [&] { SlotMemberCodecOf<decltype(member)>::Read(*found, member); });
        }
    });
}

template <class Owner>
void AfterLoadVisitedMembers(Owner& owner) {
    owner.VisitMembers(
        [](std::string_view, auto& member) { SlotMemberCodecOf<decltype(member)>::AfterLoad(member); });
}

/// A composite record (such as a board unit's state) is written as an object of its own members.
template <HasVisitMembers T>
struct SlotMemberCodec<T> {
    static bool Write(nlohmann::json& out, const T& value) {
        out = nlohmann::json::object();
        // Visiting needs non-const access; the writer only reads through it.
        WriteVisitedMembers(out, const_cast<T&>(value));
        return true;
    }
    static void Read(const nlohmann::json& in, T& value) { ReadVisitedMembers(in, value); }
    static void AfterLoad(T& value) { AfterLoadVisitedMembers(value); }
};

template <class T>
struct SlotMemberCodec<std::optional<T>> {
    static bool Write(nlohmann::json& out, const std::optional<T>& value) {
        return value.has_value() && SlotMemberCodecOf<T>::Write(out, *value);
    }
    static void Read(const nlohmann::json& in, std::optional<T>& value) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        if (!value.has_value()) {
            value.emplace();
        }
        SlotMemberCodecOf<T>::Read(in, *value);
    }
    static void AfterLoad(std::optional<T>& value) {
        if (value.has_value()) {
            SlotMemberCodecOf<T>::AfterLoad(*value);
        }
    }
};

template <class T>
struct SlotMemberCodec<std::shared_ptr<T>> {
    static bool Write(nlohmann::json& out, const std::shared_ptr<T>& value) {
        return value != nullptr && SlotMemberCodecOf<T>::Write(out, *value);
    }
    static void Read(const nlohmann::json& in, std::shared_ptr<T>& value) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        if (value == nullptr) {
            value = std::make_shared<T>();
        }
        SlotMemberCodecOf<T>::Read(in, *value);
    }
    static void AfterLoad(std::shared_ptr<T>& value) {
        if (value != nullptr) {
            SlotMemberCodecOf<T>::AfterLoad(*value);
        }
    }
};

/// Writes a sequence of items as a JSON array.
template <class Range>
nlohmann::json WriteItemArray(const Range& items) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& item : items) {
        nlohmann::json value;
        if (!SlotMemberCodecOf<decltype(item)>::Write(value, item)) {
            value = nullptr; // keeps the positions of the other items
        }
        out.push_back(std::move(value));
    }
    return out;
}

/// Reads a JSON array into fresh items, each filled from its element.
template <class Item>
std::vector<Item> ReadItemArray(const nlohmann::json& in) {
    if (!in.is_array()) {
        throw nlohmann::json::type_error::create(
            302, "an array was expected, found " + std::string(in.type_name()), &in);
    }
    std::vector<Item> items;
    items.reserve(in.size());
    for (const auto& element : in) {
        Item item{};
        Detail::ReadNamed("[" + std::to_string(items.size()) + "]", [&] {
            SlotMemberCodecOf<Item>::Read(element, item);
            SlotMemberCodecOf<Item>::AfterLoad(item);
        });
        items.push_back(std::move(item));
    }
    return items;
}

/// A plain list is replaced by the file's items (never appended to).
template <class T>
struct SlotMemberCodec<std::vector<T>> {
    static bool Write(nlohmann::json& out, const std::vector<T>& value) {
        out = WriteItemArray(value);
        return true;
    }
    static void Read(const nlohmann::json& in, std::vector<T>& value) { value = ReadItemArray<T>(in); }
    static void AfterLoad(std::vector<T>&) {}
};

/// A plain string-keyed map is written as an object keyed by the keys.
template <class T>
struct SlotMemberCodec<std::map<std::string, T>> {
    static bool Write(nlohmann::json& out, const std::map<std::string, T>& value) {
        out = nlohmann::json::object();
        for (const auto& [key, item] : value) {
            nlohmann::json element;
            if (SlotMemberCodecOf<T>::Write(element, item)) {
                out[key] = std::move(element);
            }
        }
        return true;
    }
    static void Read(const nlohmann::json& in, std::map<std::string, T>& value) {
        if (!in.is_object()) {
            throw nlohmann::json::type_error::create(
                302, "an object was expected, found " + std::string(in.type_name()), &in);
        }
        std::map<std::string, T> items;
        for (const auto& entry : in.items()) {
            // Named, not bound: the lambda below captures them, which clang 14 refuses for bindings.
            const std::string& key = entry.key();
            const nlohmann::json& element = entry.value();
            T item{};
            Detail::ReadNamed("[" + Detail::KeyInPath(key) + "]", [&] {
                SlotMemberCodecOf<T>::Read(element, item);
                SlotMemberCodecOf<T>::AfterLoad(item);
            });
            items.emplace(key, std::move(item));
        }
        value = std::move(items);
    }
    static void AfterLoad(std::map<std::string, T>&) {}
};

} // namespace Game::Persistence
