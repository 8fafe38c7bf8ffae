#pragma once

#include "engine/core/Event.h"
#include "engine/platform/PlatformLog.h"
#include "reactive/IReadWriteReactive.h"
#include "reactive/ReactiveKeyText.h"
#include "reactive/ReactiveTraits.h"
#include "reactive/ReactiveTypeName.h"
#include "reactive/UntypedValue.h"

#include <fmt/format.h>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::Reactive {

/// A key-to-value map that announces every change, and also every change inside its values: the values
/// are reactive objects held by shared_ptr (`ReactiveDictionary<std::string,
/// std::shared_ptr<ReactiveValue<double>>>`), an absent value is nullptr, and two values are equal when
/// they are the same object. Each entry's value carries the entry's item-change callback as a base
/// listener, so a change inside it raises OnItemChanged(key, value) and then OnChanged.
///
/// Every change first updates the map, then raises the per-entry events, then OnChanged once. Entries are
/// kept in key order. The untyped forms take JSON keys and values and refuse, with an error in the log,
/// a key or value of another type.
template <class TKey, class TValue>
class ReactiveDictionary : public IReadWriteReactive<std::map<TKey, TValue>> {
    static_assert(Detail::IsSharedPtr<TValue>::value,
                  "dictionary values are reactive objects held by shared_ptr");

public:
    using Map = std::map<TKey, TValue>;
    using Item = typename TValue::element_type;
    using ValueCreator = std::function<TValue()>;

    /// The per-key callback attached to the key's value. Its identity is the object, so the callback
    /// handed out for detaching removes exactly what was attached.
    class ChangeCallback {
    public:
        ChangeCallback(ReactiveDictionary& owner, TKey key) : owner(&owner), key(std::move(key)) {}
        void Invoke() { owner->RaiseItemChanged(key); }

    private:
        ReactiveDictionary* owner;
        TKey key;
    };

    ReactiveDictionary() = default;
    /// Copies the entries without events; every value gets its item-change callback.
    explicit ReactiveDictionary(Map source) : data(std::move(source)) { Reinit(); }

    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
    ~ReactiveDictionary() override { DetachAll(); }

    // ---- value -------------------------------------------------------------------------------------------

    const Map& Value() const override { return data; }

    /// Replaces the content: Clear(), then Add of every entry of `entries`.
    void SetValue(const Map& entries) override {
        const Map copy = entries; // `entries` may be this dictionary's own data
        Clear();
        for (const auto& [key, value] : copy) {
            Add(key, value);
        }
    }

    Engine::Event<Map>& OnChanged() override { return onChanged; }

    /// An object with the keys in text form and the values' own untyped values.
    nlohmann::json GetValueUntyped() const override {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : data) {
            object[KeyToText(key)] = ToUntyped(value);
        }
        return object;
    }

    /// Stores the entries of a JSON object without events and hooks their values. Throws
    /// std::invalid_argument, changing nothing, when a key or a value does not read.
    void SetValueUntyped(const nlohmann::json& untyped) override {
        if (!untyped.is_object()) {
            throw std::invalid_argument("Cannot read " + untyped.dump() + " as " + ClassName());
        }
        Map entries;
        for (const auto& [keyText, element] : untyped.items()) {
            TKey key{};
            if (!TryKeyFromText(keyText, key)) {
                throw std::invalid_argument("Cannot read key \"" + keyText + "\" of " + ClassName());
            }
            entries[key] = FromUntyped<TValue>(element);
        }
        ReplaceWithoutEvents(std::move(entries));
    }

    /// Replaces the content without events; the new values get their callbacks (readers use this).
    void ReplaceWithoutEvents(Map entries) {
        DetachAll();
        data = std::move(entries);
        Reinit();
    }

    // ---- reading -----------------------------------------------------------------------------------------

    int Count() const { return static_cast<int>(data.size()); }
    bool IsReadOnly() const { return false; }
    const Map& Data() const { return data; }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(data.size());
        for (const auto& entry : data) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(data.size());
        for (const auto& entry : data) {
            values.push_back(entry.second);
        }
        return values;
    }

    /// The value of `key`, nullptr when there is none.
    TValue Get(const TKey& key) const {
        const auto found = data.find(key);
        return found == data.end() ? TValue{} : found->second;
    }
    TValue operator[](const TKey& key) const { return Get(key); }

    /// The value of `key`; a missing one is created empty, stored and announced when `createIfNotExist`.
    TValue Get(const TKey& key, bool createIfNotExist) {
        if (!createIfNotExist) {
            return Get(key);
        }
        return GetOrCreate(key, ValueCreator{});
    }

    /// The value of `key`; a missing one is made by `defaultValueCreator` (an empty value when there is
    /// no creator or it makes nothing), stored and announced.
    template <class Creator>
    requires std::is_invocable_r_v<TValue, Creator&> TValue Get(const TKey& key,
                                                                Creator defaultValueCreator) {
        return GetOrCreate(key, ValueCreator(std::move(defaultValueCreator)));
    }

private:
    TValue GetOrCreate(const TKey& key, const ValueCreator& defaultValueCreator) {
        if (const auto found = data.find(key); found != data.end()) {
            return found->second;
        }
        TValue created = defaultValueCreator ? defaultValueCreator() : TValue{};
        if (!created) {
            created = std::make_shared<Item>();
        }
        data.emplace(key, created);
        Attach(key, created);
        OnItemAdded.Invoke(key, created);
        onChanged.Invoke(data);
        return created;
    }

public:
    bool ContainsKey(const TKey& key) const { return data.contains(key); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = data.find(key);
        if (found == data.end()) {
            return false;
        }
        value = found->second;
        return true;
    }

    bool Contains(const std::pair<TKey, TValue>& entry) const {
        const auto found = data.find(entry.first);
        return found != data.end() && found->second == entry.second;
    }

    void CopyTo(std::span<std::pair<TKey, TValue>> destination, int destinationIndex) const {
        if (destinationIndex < 0 ||
            static_cast<std::size_t>(destinationIndex) + data.size() > destination.size()) {
            throw std::out_of_range("CopyTo: destination too small");
        }
        auto target = destination.begin() + destinationIndex;
        for (const auto& entry : data) {
            *target++ = entry;
        }
    }

    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    // ---- changes -----------------------------------------------------------------------------------------

    /// Adds an entry and hooks its value. A key that is already present throws std::invalid_argument and
    /// changes nothing.
    void Add(const TKey& key, TValue value) {
        if (data.contains(key)) {
            throw std::invalid_argument("An item with the key " + KeyToText(key) + " is already in " +
                                        ClassName());
        }
        data.emplace(key, value);
        Attach(key, value);
        OnItemAdded.Invoke(key, value);
        onChanged.Invoke(data);
    }

    /// Stores `value` under `key`: nothing happens when that very value is stored there already;
    /// otherwise OnItemChanged (replaced) or OnItemAdded (new), then OnChanged. The key's callback moves
    /// to the new value, so changes inside it are announced and the old value's are no longer.
    void Set(const TKey& key, TValue value) {
        const auto found = data.find(key);
        if (found != data.end() && found->second == value) {
            return;
        }
        const bool existed = found != data.end();
        if (existed) {
            Detach(key, found->second, false);
            found->second = value;
        } else {
            data.emplace(key, value);
        }
        Attach(key, value);
        if (existed) {
            OnItemChanged.Invoke(key, value);
        } else {
            OnItemAdded.Invoke(key, value);
        }
        onChanged.Invoke(data);
    }

    bool Remove(const TKey& key) {
        const auto found = data.find(key);
        if (found == data.end()) {
            return false;
        }
        const TValue value = found->second;
        data.erase(found);
        Detach(key, value, true);
        OnItemRemoved.Invoke(key, value);
        onChanged.Invoke(data);
        return true;
    }

    /// Removes the entry only when both key and value match.
    bool Remove(const std::pair<TKey, TValue>& entry) {
        if (!Contains(entry)) {
            return false;
        }
        return Remove(entry.first);
    }

    /// Empties the map, then announces each former entry; one OnChanged (also when it was empty).
    void Clear() {
        const Map removed = std::exchange(data, Map{});
        for (const auto& [key, value] : removed) {
            Detach(key, value, true);
            OnItemRemoved.Invoke(key, value);
        }
        changeCallbacks.clear();
        onChanged.Invoke(data);
    }

    /// After-load step: hooks every value with its key's callback, each exactly once however often this
    /// runs.
    void Reinit() {
        for (const auto& [key, value] : data) {
            Detach(key, value, false);
            Attach(key, value);
        }
    }

    /// The callback of `key`, made on first request. With `lastUsage` it is also forgotten; the returned
    /// object can still be used to detach it.
    std::shared_ptr<ChangeCallback> GetChangeCallback(const TKey& key, bool lastUsage) {
        auto found = changeCallbacks.find(key);
        if (found == changeCallbacks.end()) {
            found = changeCallbacks.emplace(key, std::make_shared<ChangeCallback>(*this, key)).first;
        }
        std::shared_ptr<ChangeCallback> callback = found->second;
        if (lastUsage) {
            changeCallbacks.erase(found);
        }
        return callback;
    }

    // ---- untyped forms -----------------------------------------------------------------------------------

    void SetUntyped(const nlohmann::json& key, const nlohmann::json& value) {
        TKey typedKey{};
        TValue typedValue{};
        if (!TryFromUntyped(key, typedKey) || !TryFromUntyped(value, typedValue)) {
            Engine::PlatformLog::Error(
                fmt::format("Setting {0} to {1}[{2}]", UntypedText(value), ClassName(), UntypedText(key)));
            return;
        }
        Set(typedKey, std::move(typedValue));
    }

    void AddUntyped(const nlohmann::json& key, const nlohmann::json& value) {
        TKey typedKey{};
        TValue typedValue{};
        if (!TryFromUntyped(key, typedKey) || !TryFromUntyped(value, typedValue)) {
            Engine::PlatformLog::Error(
                fmt::format("Adding {0}+{1} to {2})", UntypedText(key), UntypedText(value), ClassName()));
            return;
        }
        Add(typedKey, std::move(typedValue));
    }

    bool RemoveUntyped(const nlohmann::json& key) {
        TKey typedKey{};
        if (!TryFromUntyped(key, typedKey)) {
            Engine::PlatformLog::Error(fmt::format("Removing {0} from {1}", UntypedText(key), ClassName()));
            return false;
        }
        return Remove(typedKey);
    }

    bool ContainsUntyped(const nlohmann::json& key) const {
        TKey typedKey{};
        return TryFromUntyped(key, typedKey) && ContainsKey(typedKey);
    }

    TValue GetUntyped(const nlohmann::json& key) const {
        TKey typedKey{};
        return TryFromUntyped(key, typedKey) ? Get(typedKey) : TValue{};
    }

    /// The class name used in messages: "ReactiveDictionary<String, ...>".
    static std::string ClassName() {
        return "ReactiveDictionary<" + ReactiveTypeName<TKey>() + ", " + ReactiveTypeName<Item>() + ">";
    }

private:
    void RaiseItemChanged(const TKey& key) {
        const TKey changedKey = key; // the callback that called us may be dropped by a listener
        OnItemChanged.Invoke(changedKey, Get(changedKey));
        onChanged.Invoke(data);
    }

    static Engine::EventBase* ChangeEventOf(const TValue& value) {
        if constexpr (std::is_base_of_v<IReactive<>, Item>) {
            return value ? &static_cast<IReactive<>&>(*value).OnChanged() : nullptr;
        } else {
            return nullptr;
        }
    }

    void Attach(const TKey& key, const TValue& value) {
        if (Engine::EventBase* changed = ChangeEventOf(value)) {
            const std::shared_ptr<ChangeCallback> callback = GetChangeCallback(key, false);
            // Same identity as (callback, Invoke), but a callback dropped while the value's event is being
            // raised (its entry removed, the dictionary destroyed) is not called any more.
            changed->AddBaseListener(Engine::Action::WithIdentity(
                [weak = std::weak_ptr<ChangeCallback>(callback)] {
                    if (const std::shared_ptr<ChangeCallback> alive = weak.lock()) {
                        alive->Invoke();
                    }
                },
                Engine::Detail::ListenerIdentity::Bound(callback.get(), &ChangeCallback::Invoke)));
        }
    }

    void Detach(const TKey& key, const TValue& value, bool lastUsage) {
        const std::shared_ptr<ChangeCallback> callback = GetChangeCallback(key, lastUsage);
        if (Engine::EventBase* changed = ChangeEventOf(value)) {
            changed->RemoveBaseListener(callback.get(), &ChangeCallback::Invoke);
        }
    }

    /// Values may outlive the dictionary (they are shared), so their callbacks must not.
    void DetachAll() {
        for (const auto& [key, value] : data) {
            Detach(key, value, true);
        }
        changeCallbacks.clear();
    }

    Map data;
    std::map<TKey, std::shared_ptr<ChangeCallback>> changeCallbacks;
    Engine::Event<Map> onChanged;

public:
    Engine::Event<TKey, TValue> OnItemAdded;
    Engine::Event<TKey, TValue> OnItemChanged;
    Engine::Event<TKey, TValue> OnItemRemoved;
};

} // namespace Game::Reactive
