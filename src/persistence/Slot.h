#pragma once

// Slot: the base of every persisted record.
//
// Recipe for a new record:
//
//     #include "persistence/Slot.h"
//
//     class ExampleSlot final : public Game::Persistence::SlotBase<ExampleSlot> {
//     public:
//         static constexpr std::string_view TypeName = "ExampleSlot"; // the class name; "Example" on disk
//
//         Game::Reactive::ReactiveValue<int> unitsCount;  // marks the record dirty by itself
//         std::vector<int> openedKinds; // plain member: call SetDirty() after changing it
//
//         template <class Visitor>
//         void VisitMembers(Visitor&& visit) {
//             visit("unitsCount", unitsCount);
//             visit("openedKinds", openedKinds);
//         }
//     };
//
// - VisitMembers lists every persisted member once, under the name it has in the file. Change tracking,
//   writing, reading and the after-load step all walk that list; members not listed are not persisted.
// - Supported members: ReactiveValue<T> (written as its bare value), ReactiveList<T> (an array),
//   ReactiveDictionary<K, std::shared_ptr<V>> (an object keyed by the keys' text forms); numbers, booleans,
//   strings, enumerations (as their integer values); std::vector, std::map<std::string, T>, std::optional and
//   std::shared_ptr of those; composite types with their own VisitMembers, such as ReactiveBase records
//   (written as an object of their members). Loading fills members in place and raises no change events;
//   members missing from the file keep their constructor values, unknown names in the file are ignored.
// - Register the record with `storage.InitBegin().AddSlot<ExampleSlot>()` (or pass a creator). Records
//   built by the storage start tracking changes as soon as they are created. A record built
//   directly (tests) starts tracking when TrackChanges() is called.
// - Records are not copyable: their reactive members carry listeners that point at the record.

#include "persistence/ReactiveCollectionCodec.h"
#include "persistence/ReactiveConverter.h"
#include "persistence/SlotChangeTracking.h"
#include "persistence/SlotMemberCodec.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Game::Persistence {

class Slot {
public:
    static constexpr const char* VersionKey = "#";
    static constexpr int DirtyBitCount = 8;

    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    virtual ~Slot() = default;

    /// Schema version of this record; persisted under "#".
    int Version() const { return version; }
    void SetVersion(int value) { version = value; }

    /// The record's name in its state.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Marks the record for saving by every distributor.
    void SetDirty() { dirtyBits = 0xFF; }
    void SetDirty(int bitIndex);
    void UnsetDirty(int bitIndex);
    bool IsDirty(int bitIndex) const;
    std::uint8_t DirtyBits() const { return dirtyBits; }

    virtual bool IsInitial() const { return false; }
    virtual bool IsFutureOf(const Slot& past) const;

    /// The record's class name, as registered with the factory.
    virtual std::string_view GetTypeName() const = 0;

    /// Writes "#" and every persisted member into a fresh JSON object.
    virtual nlohmann::json WriteDocument() = 0;
    /// Fills the members present in `document`; the others keep their values. May throw part-way.
    virtual void ReadDocument(const nlohmann::json& document) = 0;
    /// Runs after a fill: members' own after-load steps, then change tracking is hooked again once.
    virtual void AfterLoad() = 0;
    /// Hooks change tracking to every reactive member; does nothing when already hooked.
    virtual void TrackChanges() = 0;

    /// The change reaction carried by every reactive member.
    void OnMemberChanged() { SetDirty(); }

protected:
    void ReadVersion(const nlohmann::json& document);

private:
    int version = 0;
    std::string name;
    std::uint8_t dirtyBits = 0; ///< One needs-saving bit per distributor, by registration position.
};

/// Connects a record's VisitMembers list to the base's virtual operations.
template <class Derived>
class SlotBase : public Slot {
public:
    std::string_view GetTypeName() const override { return Derived::TypeName; }

    nlohmann::json WriteDocument() override {
        nlohmann::json document = nlohmann::json::object();
        document[VersionKey] = Version();
        WriteVisitedMembers(document, Self());
        return document;
    }

    void ReadDocument(const nlohmann::json& document) override {
        ReadVersion(document);
        ReadVisitedMembers(document, Self());
    }

    void AfterLoad() override {
        AfterLoadVisitedMembers(Self());
        if (tracking) {
            ListenReactiveMembers(Self(), *this, false);
        }
        ListenReactiveMembers(Self(), *this, true);
        tracking = true;
    }

    void TrackChanges() override {
        if (tracking) {
            return;
        }
        ListenReactiveMembers(Self(), *this, true);
        tracking = true;
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    bool tracking = false;
};

} // namespace Game::Persistence
