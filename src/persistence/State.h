#pragma once

#include "persistence/DataPriority.h"
#include "persistence/ISlotSerializer.h"
#include "persistence/ISlotsFactory.h"
#include "persistence/Slot.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Persistence {

class Distributor;

/// The records of one distributor, by name. A fresh state already holds a default record of every
/// unique type registered with its factory.
class State {
public:
    using Clock = std::chrono::system_clock;
    using Slots = std::map<std::string, std::unique_ptr<Slot>, std::less<>>;

    State(ISlotsFactory& slotsFactory, ISlotSerializer& slotSerializer, Distributor* source);
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// Construction time; raised to the newest file time while loading.
    Clock::time_point ChangeTime;

    Distributor* Source() const { return source; }

    /// The record under UnifySlot(slotType, name), created through the factory when missing;
    /// nullptr (logged) when the factory cannot create it.
    Slot* Get(std::string_view slotType, std::string_view name = {});

    template <class T>
    T* Get(std::string_view name = {}) {
        return dynamic_cast<T*>(Get(T::TypeName, name));
    }

    /// Fills (or creates and fills) the record `slotName` from `slotData`.
    void Deserialize(std::string_view slotTypeName, std::string_view slotName, std::string_view slotData,
                     bool throwOnError);
    /// Writes `source` with the serializer's preferred form; false when the bytes are not the whole record.
    bool Serialize(Slot& source, std::string& destination);
    /// The same, also giving the content digest the bytes carry.
    bool Serialize(Slot& source, std::string& destination, std::string& digest);

    /// Whether `document` reads into a fresh record of that type and name without error; the reason
    /// otherwise. The state's own records are not touched.
    bool TryRead(std::string_view slotTypeName, std::string_view slotName, const nlohmann::json& document,
                 std::string& error);
    /// Fills (or creates and fills) the record `slotName` from a document that TryRead accepted.
    void Fill(std::string_view slotTypeName, std::string_view slotName, const nlohmann::json& document);

    /// Resettable records reset themselves; every other record is replaced by a new default record with
    /// all dirty bits set.
    void Reset(DataPriority priority);
    void SetDirtyNonInitial(int bitIndex);
    /// The smallest of the factory's version and every record's version.
    int Version() const;

    ISlotSerializer& Serializer() const { return slotSerializer; }

    Slots::const_iterator begin() const { return slots.begin(); }
    Slots::const_iterator end() const { return slots.end(); }
    std::size_t Count() const { return slots.size(); }

private:
    /// The record under `slotName`, created through the factory when missing; nullptr when it cannot be.
    Slot* FindOrCreate(std::string_view slotTypeName, std::string_view slotName);

    ISlotsFactory& slotsFactory;
    ISlotSerializer& slotSerializer;
    Distributor* source;
    Slots slots;
    /// Records replaced by Reset stay alive: game code may still hold references to them.
    std::vector<std::unique_ptr<Slot>> retiredSlots;
};

} // namespace Game::Persistence
