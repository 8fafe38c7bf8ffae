/*
 * Owns the records of one state in a map sorted by name and creates missing ones through the
 * factory. Data comes in by two routes: Deserialize hands raw text to the serializer, while
 * TryRead tests a parsed document on a throwaway record and Fill reads it into the held one. The
 * factory and the serializer are held by reference and must outlive the state.
 */
#include "persistence/State.h"

#include "engine/platform/PlatformLog.h"
#include "persistence/IResettable.h"
#include "persistence/NameUtility.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Game::Persistence {

namespace {
constexpr const char* className = "State";
}

State::State(ISlotsFactory& slotsFactory, ISlotSerializer& slotSerializer, Distributor* source)
    : ChangeTime(Clock::now()), slotsFactory(slotsFactory), slotSerializer(slotSerializer), source(source) {
    // Get is called for its side effect of inserting the default record; a type that cannot be
    // created is logged and left out.
    for (const std::string& type : slotsFactory.UniqueSlotTypes()) {
        Get(type, {});
    }
}

Slot* State::Get(std::string_view slotType, std::string_view name) {
    const std::string key = NameUtility::UnifySlot(slotType, name);
    if (const auto found = slots.find(key); found != slots.end()) {
        return found->second.get();
    }
    std::unique_ptr<Slot> created = slotsFactory.Create(slotType, name);
    if (created == nullptr) {
        Engine::PlatformLog::ClassMessage(Engine::LogType::Error, className,
                                          fmt::format("Slot ({0}){1} cannot be created", slotType, key));
        return nullptr;
    }
    Slot* slot = created.get();
    slots.emplace(key, std::move(created));
    return slot;
}

// Unlike Get, this uses slotName as the key exactly as given, so callers must pass the name in the
// form the map holds. It logs nothing itself on failure; Deserialize turns the null into an
// exception or a log entry, Fill simply returns.
Slot* State::FindOrCreate(std::string_view slotTypeName, std::string_view slotName) {
    if (const auto found = slots.find(slotName); found != slots.end()) {
        return found->second.get();
    }
    std::unique_ptr<Slot> created = slotsFactory.Create(slotTypeName, slotName);
    if (created == nullptr) {
        return nullptr;
    }
    Slot* slot = created.get();
    slots.emplace(std::string(slotName), std::move(created));
    return slot;
}

void State::Deserialize(std::string_view slotTypeName, std::string_view slotName, std::string_view slotData,
                        bool throwOnError) {
    Slot* slot = FindOrCreate(slotTypeName, slotName);
    if (slot == nullptr) {
        const std::string message =
            "Slot (" + std::string(slotTypeName) + ")" + std::string(slotName) + " cannot be deserialized";
        if (throwOnError) {
            throw std::runtime_error(message);
        }
        Engine::PlatformLog::ClassMessage(Engine::LogType::Error, className, message);
        return;
    }
    slotSerializer.Deserialize(slotData, *slot, throwOnError);
}

bool State::Serialize(Slot& source, std::string& destination) {
    return slotSerializer.Serialize(source, destination);
}

bool State::Serialize(Slot& source, std::string& destination, std::string& digest) {
    return slotSerializer.Serialize(source, destination, digest);
}

// Reads into a scratch record that is destroyed on return, so a document failing halfway leaves no
// trace in the map. AfterLoad is not run here: acceptance means only that the members could be
// read.
bool State::TryRead(std::string_view slotTypeName, std::string_view slotName, const nlohmann::json& document,
                    std::string& error) {
    std::unique_ptr<Slot> scratch = slotsFactory.Create(slotTypeName, slotName);
    if (scratch == nullptr) {
        error =
            "Slot (" + std::string(slotTypeName) + ")" + std::string(slotName) + " cannot be deserialized";
        return false;
    }
    try {
        scratch->ReadDocument(document);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

void State::Fill(std::string_view slotTypeName, std::string_view slotName, const nlohmann::json& document) {
    Slot* slot = FindOrCreate(slotTypeName, slotName);
    if (slot == nullptr) {
        return;
    }
    try {
        slot->ReadDocument(document);
    } catch (...) {
        // The record stays in the map even when reading fails partway, so it still gets its
        // after-load step before the exception goes on to the caller.
        slot->AfterLoad();
        throw;
    }
    slot->AfterLoad();
}

void State::Reset(DataPriority priority) {
    for (auto& [name, slot] : slots) {
        if (auto* resettable = dynamic_cast<IResettable*>(slot.get())) {
            resettable->Reset(priority);
            continue;
        }
        std::unique_ptr<Slot> fresh = slotsFactory.Create(slot->GetTypeName(), {});
        if (fresh == nullptr) {
            continue;
        }
        // The new record was created without a name, so it takes over the old one's, which matches
        // the key it stays under.
        fresh->SetName(slot->Name());
        fresh->SetDirty();
        // Must come before the assignment below, which would otherwise destroy the old record.
        // Pointers handed out earlier stay valid but now refer to the retired record, not to the
        // one in the map.
        retiredSlots.push_back(std::move(slot));
        slot = std::move(fresh);
    }
}

void State::SetDirtyNonInitial(int bitIndex) {
    for (auto& entry : slots) {
        if (!entry.second->IsInitial()) {
            entry.second->SetDirty(bitIndex);
        }
    }
}

// With a factory version of 5 and records at 5 and 3 the result is 3; with no records it is the
// factory's version.
int State::Version() const {
    int version = slotsFactory.Version();
    for (const auto& entry : slots) {
        version = std::min(version, entry.second->Version());
    }
    return version;
}

} // namespace Game::Persistence
