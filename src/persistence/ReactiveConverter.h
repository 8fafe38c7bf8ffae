#pragma once

#include "persistence/SlotMemberCodec.h"
#include "reactive/IReadWriteReactive.h"
#include "reactive/ReactiveValue.h"
#include "reactive/UntypedValue.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace Vantorix::Helpers::Reactive {

/// Puts reactive values into slot documents as their bare values and reads them back through the untyped
/// setter, so that loading raises no change events. Reactive lists, dictionaries and composite records are
/// not its business: they are written in their ordinary forms.
class ReactiveConverter {
    template <class T>
    struct IsReactiveValue : std::false_type {};
    template <class T>
    struct IsReactiveValue<ReactiveValue<T>> : std::true_type {};

public:
    /// Only reactive values: a list or a dictionary is itself what its value is.
    template <class T>
    static constexpr bool CanConvert() {
        return IsReactiveValue<T>::value;
    }

    static void WriteJson(nlohmann::json& out, const IReadOnlyReactive<>& value) {
        out = value.GetValueUntyped();
    }

    /// Stores the read value in the existing reactive value without an event; a value of the wrong type
    /// throws and leaves the existing value as it was.
    static void ReadJson(const nlohmann::json& in, IReadWriteReactive<>& existingValue) {
        existingValue.SetValueUntyped(in);
    }
};

} // namespace Vantorix::Helpers::Reactive

namespace Vantorix::Persistence {

template <class T>
struct SlotMemberCodec<Helpers::Reactive::ReactiveValue<T>> {
    static_assert(Helpers::Reactive::ReactiveConverter::CanConvert<Helpers::Reactive::ReactiveValue<T>>());

    static bool Write(nlohmann::json& out, const Helpers::Reactive::ReactiveValue<T>& value) {
        Helpers::Reactive::ReactiveConverter::WriteJson(out, value);
        return !out.is_null(); // an absent value is not written
    }
    static void Read(const nlohmann::json& in, Helpers::Reactive::ReactiveValue<T>& value) {
        Helpers::Reactive::ReactiveConverter::ReadJson(in, value);
    }
    static void AfterLoad(Helpers::Reactive::ReactiveValue<T>&) {}
};

/// A reactive value held by pointer (dictionary items): a fresh value is created when none is held.
template <class T>
struct SlotMemberCodec<std::shared_ptr<Helpers::Reactive::ReactiveValue<T>>> {
    static bool Write(nlohmann::json& out,
                      const std::shared_ptr<Helpers::Reactive::ReactiveValue<T>>& value) {
        return value != nullptr && SlotMemberCodec<Helpers::Reactive::ReactiveValue<T>>::Write(out, *value);
    }
    static void Read(const nlohmann::json& in, std::shared_ptr<Helpers::Reactive::ReactiveValue<T>>& value) {
        if (value == nullptr) {
            auto created = std::make_shared<Helpers::Reactive::ReactiveValue<T>>();
            created->SetValueUntyped(in);
            value = std::move(created);
            return;
        }
        value->SetValueUntyped(in);
    }
    static void AfterLoad(std::shared_ptr<Helpers::Reactive::ReactiveValue<T>>&) {}
};

} // namespace Vantorix::Persistence
