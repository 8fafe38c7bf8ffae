#pragma once

#include "persistence/ReactiveConverter.h"
#include "persistence/SlotMemberCodec.h"
#include "reactive/ReactiveDictionary.h"
#include "reactive/ReactiveKeyText.h"
#include "reactive/ReactiveList.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Game::Persistence {

/// A reactive list is written as an array of its items. Reading replaces the items without events:
/// loading is no change.
template <class T>
struct SlotMemberCodec<Reactive::ReactiveList<T>> {
    static bool Write(nlohmann::json& out, const Reactive::ReactiveList<T>& value) {
        out = WriteItemArray(value.Data());
        return true;
    }
    static void Read(const nlohmann::json& in, Reactive::ReactiveList<T>& value) {
        value.ReplaceWithoutEvents(ReadItemArray<T>(in));
    }
    static void AfterLoad(Reactive::ReactiveList<T>&) {}
};

/// A reactive dictionary is written as an object keyed by the keys' text forms. Reading fills the values
/// already held under a key in place (references to them stay good) and creates the missing ones, without
/// events; keys absent from the input keep their entries. The after-load step hooks every value.
template <class K, class V>
struct SlotMemberCodec<Reactive::ReactiveDictionary<K, V>> {
    using Dictionary = Reactive::ReactiveDictionary<K, V>;

    static bool Write(nlohmann::json& out, const Dictionary& value) {
        out = nlohmann::json::object();
        for (const auto& [key, item] : value.Data()) {
            nlohmann::json element;
            if (SlotMemberCodecOf<V>::Write(element, item)) {
                out[Reactive::KeyToText(key)] = std::move(element);
            }
        }
        return true;
    }

    static void Read(const nlohmann::json& in, Dictionary& value) {
        if (!in.is_object()) {
            throw nlohmann::json::type_error::create(
                302, "an object was expected, found " + std::string(in.type_name()), &in);
        }
        typename Dictionary::Map entries = value.Data();
        for (const auto& entry : in.items()) {
            // Named, not bound: the lambda below captures them, which clang 14 refuses for bindings.
            const std::string& keyText = entry.key();
            const nlohmann::json& element = entry.value();
            K key{};
            if (!Reactive::TryKeyFromText(keyText, key)) {
                throw std::invalid_argument(Reactive::UntypedExcerpt(keyText) +
                                            " is no key of this dictionary");
            }
            V& item = entries[key]; // an existing value is filled in place, a missing one created
            Detail::ReadNamed("[" + Detail::KeyInPath(keyText) + "]", [&] {
                SlotMemberCodecOf<V>::Read(element, item);
                SlotMemberCodecOf<V>::AfterLoad(item);
            });
        }
        value.ReplaceWithoutEvents(std::move(entries));
    }

    static void AfterLoad(Dictionary& value) { value.Reinit(); }
};

} // namespace Game::Persistence
