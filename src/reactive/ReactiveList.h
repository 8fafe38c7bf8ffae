#pragma once

#include "engine/core/Event.h"
#include "engine/platform/PlatformLog.h"
#include "reactive/IReadWriteReactive.h"
#include "reactive/ReactiveEquality.h"
#include "reactive/ReactiveTypeName.h"
#include "reactive/UntypedValue.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Game::Reactive {

/// An ordered list that announces every change: each change first updates the items, then raises the
/// per-item events, then OnChanged once. Indices are ints, as in the events; an index out of range throws
/// std::out_of_range and changes nothing.
///
/// Items are values; lists of records hold them by shared_ptr (equality, and so Remove and IndexOf, is
/// then identity). The untyped forms take JSON and refuse, with an error in the log, a value that is not a
/// `TValue` (see UntypedValue.h).
template <class TValue>
class ReactiveList : public IReadWriteReactive<std::vector<TValue>> {
public:
    using List = std::vector<TValue>;
    /// Three-way comparison: negative, zero or positive.
    using Comparison = std::function<int(const TValue&, const TValue&)>;
    using Predicate = std::function<bool(const TValue&)>;

    ReactiveList() = default;
    explicit ReactiveList(List items) : data(std::move(items)) {}
    ReactiveList(std::initializer_list<TValue> items) : data(items) {}

    ReactiveList(const ReactiveList&) = delete;
    ReactiveList& operator=(const ReactiveList&) = delete;

    // ---- value -------------------------------------------------------------------------------------------

    const List& Value() const override { return data; }

    /// Replaces the content: the old items go without removal events, the new ones come as AddRange.
    void SetValue(const List& items) override {
        List copy = items; // `items` may be this list's own data
        data.clear();
        AddRange(copy);
    }

    Engine::Event<List>& OnChanged() override { return onChanged; }

    nlohmann::json GetValueUntyped() const override {
        nlohmann::json array = nlohmann::json::array();
        for (const TValue& item : data) {
            array.push_back(ToUntyped(item));
        }
        return array;
    }

    /// Stores the items of a JSON array without events. Throws std::invalid_argument, changing nothing,
    /// when it is no array or an item is no TValue.
    void SetValueUntyped(const nlohmann::json& untyped) override {
        if (!untyped.is_array()) {
            throw std::invalid_argument("Cannot read " + untyped.dump() + " as " + ClassName());
        }
        List items;
        items.reserve(untyped.size());
        for (const nlohmann::json& element : untyped) {
            items.push_back(FromUntyped<TValue>(element));
        }
        data = std::move(items);
    }

    /// Replaces the content without any event (readers fill lists this way).
    void ReplaceWithoutEvents(List items) { data = std::move(items); }

    // ---- reading -----------------------------------------------------------------------------------------

    int Count() const { return static_cast<int>(data.size()); }
    bool IsReadOnly() const { return false; }
    const List& Data() const { return data; }

    const TValue& operator[](int index) const { return data.at(CheckedIndex(index)); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

    int IndexOf(const TValue& item) const { return IndexOf(item, 0); }
    int IndexOf(const TValue& item, int startIndex) const {
        for (int i = std::max(startIndex, 0); i < Count(); ++i) {
            if (ReactiveEquals(data[static_cast<std::size_t>(i)], item)) {
                return i;
            }
        }
        return -1;
    }
    int LastIndexOf(const TValue& item) const {
        for (int i = Count() - 1; i >= 0; --i) {
            if (ReactiveEquals(data[static_cast<std::size_t>(i)], item)) {
                return i;
            }
        }
        return -1;
    }
    int FindIndex(const Predicate& match) const {
        for (int i = 0; i < Count(); ++i) {
            if (match(data[static_cast<std::size_t>(i)])) {
                return i;
            }
        }
        return -1;
    }
    int FindLastIndex(const Predicate& match) const {
        for (int i = Count() - 1; i >= 0; --i) {
            if (match(data[static_cast<std::size_t>(i)])) {
                return i;
            }
        }
        return -1;
    }
    std::optional<TValue> Find(const Predicate& match) const { return ItemAt(FindIndex(match)); }
    std::optional<TValue> FindLast(const Predicate& match) const { return ItemAt(FindLastIndex(match)); }
    bool Contains(const TValue& item) const { return IndexOf(item) >= 0; }

    /// Copies every item into `destination` from `destinationIndex` on; throws when it does not fit.
    void CopyTo(std::span<TValue> destination, int destinationIndex) const {
        if (destinationIndex < 0 ||
            static_cast<std::size_t>(destinationIndex) + data.size() > destination.size()) {
            throw std::out_of_range("CopyTo: destination too small");
        }
        std::copy(data.begin(), data.end(), destination.begin() + destinationIndex);
    }

    /// Index of `item` in the sorted list, or the bitwise complement of where it would be inserted.
    int BinarySearch(const TValue& item) const { return BinarySearch(0, Count(), item, NaturalOrder()); }
    int BinarySearch(const TValue& item, const Comparison& comparer) const {
        return BinarySearch(0, Count(), item, comparer);
    }
    int BinarySearch(int index, int count, const TValue& item, const Comparison& comparer) const {
        CheckRange(index, count);
        int low = index;
        int high = index + count - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int order = comparer(data[static_cast<std::size_t>(middle)], item);
            if (order == 0) {
                return middle;
            }
            if (order < 0) {
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return ~low;
    }

    // ---- changes -----------------------------------------------------------------------------------------

    /// Replaces one item; raises only OnChanged.
    void Set(int index, TValue item) {
        data.at(CheckedIndex(index)) = std::move(item);
        onChanged.Invoke(data);
    }

    void Add(TValue item) {
        data.push_back(item);
        const int index = Count() - 1;
        OnItemAdded.Invoke(item);
        OnItemAddedAt.Invoke(index, item);
        onChanged.Invoke(data);
    }

    /// Appends all, then announces each appended item in order, then OnChanged once (also when empty).
    void AddRange(const List& items) {
        const List added = items; // `items` may be this list's own data
        const int first = Count();
        data.insert(data.end(), added.begin(), added.end());
        for (std::size_t i = 0; i < added.size(); ++i) {
            OnItemAdded.Invoke(added[i]);
            OnItemAddedAt.Invoke(first + static_cast<int>(i), added[i]);
        }
        onChanged.Invoke(data);
    }

    void Insert(int index, TValue item) {
        if (index < 0 || index > Count()) {
            throw std::out_of_range(fmt::format("Insert at {0} into a list of {1}", index, Count()));
        }
        data.insert(data.begin() + index, item);
        OnItemAdded.Invoke(item);
        OnItemAddedAt.Invoke(index, item);
        onChanged.Invoke(data);
    }

    /// Removes the first equal item; false, and no events, when there is none.
    bool Remove(const TValue& item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        const std::size_t at = CheckedIndex(index);
        TValue item = std::move(data[at]);
        data.erase(data.begin() + index);
        OnItemRemoved.Invoke(item);
        OnItemRemovedAt.Invoke(index, item);
        onChanged.Invoke(data);
    }

    /// Empties the list, then announces each former item with its former index; one OnChanged.
    void Clear() {
        const List removed = std::exchange(data, List{});
        for (std::size_t i = 0; i < removed.size(); ++i) {
            OnItemRemoved.Invoke(removed[i]);
            OnItemRemovedAt.Invoke(static_cast<int>(i), removed[i]);
        }
        onChanged.Invoke(data);
    }

    void Sort() { Sort(0, Count(), NaturalOrder()); }
    void Sort(const Comparison& comparison) { Sort(0, Count(), comparison); }
    void Sort(int index, int count, const Comparison& comparer) {
        CheckRange(index, count);
        std::stable_sort(data.begin() + index, data.begin() + index + count,
                         [&](const TValue& left, const TValue& right) { return comparer(left, right) < 0; });
        onChanged.Invoke(data);
    }

    void TrimExcess() { data.shrink_to_fit(); }

    // ---- untyped forms -----------------------------------------------------------------------------------

    /// Appends a TValue given untyped; returns its index, or -1 (logged) for a value of another type.
    int AddUntyped(const nlohmann::json& value) {
        TValue item{};
        if (!TryFromUntyped(value, item)) {
            Engine::PlatformLog::Error(fmt::format("Adding {0} to {1}", UntypedText(value), ClassName()));
            return -1;
        }
        Add(std::move(item));
        return Count() - 1;
    }

    void InsertUntyped(int index, const nlohmann::json& value) {
        TValue item{};
        if (!TryFromUntyped(value, item)) {
            Engine::PlatformLog::Error(
                fmt::format("Inserting {0} to {1}[{2}]", UntypedText(value), ClassName(), index));
            return;
        }
        Insert(index, std::move(item));
    }

    void SetUntyped(int index, const nlohmann::json& value) {
        TValue item{};
        if (!TryFromUntyped(value, item)) {
            Engine::PlatformLog::Error(
                fmt::format("Setting {0} to {1}[{2}]", UntypedText(value), ClassName(), index));
            return;
        }
        Set(index, std::move(item));
    }

    bool RemoveUntyped(const nlohmann::json& value) {
        TValue item{};
        if (!TryFromUntyped(value, item)) {
            Engine::PlatformLog::Error(fmt::format("Removing {0} from {1}", UntypedText(value), ClassName()));
            return false;
        }
        return Remove(item);
    }

    int IndexOfUntyped(const nlohmann::json& value) const {
        TValue item{};
        return TryFromUntyped(value, item) ? IndexOf(item) : -1;
    }

    bool ContainsUntyped(const nlohmann::json& value) const { return IndexOfUntyped(value) >= 0; }

    /// The class name used in messages: "ReactiveList<Int32>".
    static std::string ClassName() { return "ReactiveList<" + ReactiveTypeName<TValue>() + ">"; }

private:
    static Comparison NaturalOrder() {
        return [](const TValue& left, const TValue& right) {
            return left < right ? -1 : (right < left ? 1 : 0);
        };
    }

    std::size_t CheckedIndex(int index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range(fmt::format("Index {0} outside a list of {1}", index, Count()));
        }
        return static_cast<std::size_t>(index);
    }

    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || index > Count() - count) {
            throw std::out_of_range(
                fmt::format("Range {0}+{1} outside a list of {2}", index, count, Count()));
        }
    }

    std::optional<TValue> ItemAt(int index) const {
        if (index < 0) {
            return std::nullopt;
        }
        return data[static_cast<std::size_t>(index)];
    }

    List data;
    Engine::Event<List> onChanged;

public:
    Engine::Event<TValue> OnItemAdded;
    Engine::Event<int, TValue> OnItemAddedAt;
    Engine::Event<TValue> OnItemRemoved;
    Engine::Event<int, TValue> OnItemRemovedAt;
};

} // namespace Game::Reactive
