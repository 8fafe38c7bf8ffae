#pragma once

#include "persistence/SlotMemberCodec.h"
#include "reactive/IReadWriteReactive.h"
#include "reactive/ReactiveValue.h"
#include "reactive/UntypedValue.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace Game::Persistence {

/// Puts reactive values into slot documents as their bare values and reads them back through the untyped
/// setter, so that loading raises no change events. Reactive lists, dictionaries and composite records are
/// not its business: they are written in their ordinary forms.
class ReactiveConverter {
    template <class T>
    struct IsReactiveValue : std::false_type {};
    template <class T>
    struct IsReactiveValue<Reactive::ReactiveValue<T>> : std::true_type {};

public:
    /// Only reactive values: a list or a dictionary is itself what its value is.
    template <class T>
    static constexpr bool CanConvert() {
        return IsReactiveValue<T>::value;
    }

    static void WriteJson(nlohmann::json& out, const Reactive::IReadOnlyReactive<>& value) {
        out = value.GetValueUntyped();
    }

    /// Stores the read value in the existing reactive value without an event; a value of the wrong type
    /// throws and leaves the existing value as it was.
    static void ReadJson(const nlohmann::json& in, Reactive::IReadWriteReactive<>& existingValue) {
        existingValue.SetValueUntyped(in);
    }
};

} // namespace Game::Persistence

namespace Game::Persistence {

template <class T>
struct SlotMemberCodec<Reactive::ReactiveValue<T>> {
    static_assert(ReactiveConverter::CanConvert<Reactive::ReactiveValue<T>>());

    static bool Write(nlohmann::json& out, const Reactive::ReactiveValue<T>& value) {
        ReactiveConverter::WriteJson(out, value);
        return !out.is_null(); // an absent value is not written
    }
    static void Read(const nlohmann::json& in, Reactive::ReactiveValue<T>& value) {
        ReactiveConverter::ReadJson(in, value);
    }
    static void AfterLoad(Reactive::ReactiveValue<T>&) {}
};

/// A reactive value held by pointer (dictionary items): a fresh value is created when none is held.
template <class T>
struct SlotMemberCodec<std::shared_ptr<Reactive::ReactiveValue<T>>> {
    static bool Write(nlohmann::json& out, const std::shared_ptr<Reactive::ReactiveValue<T>>& value) {
        return value != nullptr && SlotMemberCodec<Reactive::ReactiveValue<T>>::Write(out, *value);
    }
    static void Read(const nlohmann::json& in, std::shared_ptr<Reactive::ReactiveValue<T>>& value) {
        if (value == nullptr) {
            auto created = std::make_shared<Reactive::ReactiveValue<T>>();
            created->SetValueUntyped(in);
            value = std::move(created);
            return;
        }
        value->SetValueUntyped(in);
    }
    static void AfterLoad(std::shared_ptr<Reactive::ReactiveValue<T>>&) {}
};

} // namespace Game::Persistence
