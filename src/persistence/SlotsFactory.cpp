/*
 * Keeps creators in two separate lists, unique and named, and builds records from them. Register
 * and Create pass the type name through the same unification, so a type is found under any
 * spelling that unifies alike. Create picks the list from the name it is given and returns a
 * record that has its name set and its changes tracked, or nullptr after logging an error.
 */
#include "persistence/SlotsFactory.h"

#include "engine/platform/PlatformLog.h"
#include "persistence/NameUtility.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game::Persistence {

// Searches linearly and returns a pointer into the vector, so the result must not be kept across a
// later Register, which may move the elements.
template <class Creator>
const Creator* Persistence::SlotsFactory::Find(const std::vector<std::pair<std::string, Creator>>& creators,
                                               const std::string& name) {
    for (const auto& [key, creator] : creators) {
        if (key == name) {
            return &creator;
        }
    }
    return nullptr;
}

std::vector<std::string> Persistence::SlotsFactory::UniqueSlotTypes() const {
    std::vector<std::string> names;
    for (const auto& entry : uniqueSlotCreators) {
        names.push_back(entry.first);
    }
    return names;
}

std::vector<std::string> Persistence::SlotsFactory::NamedSlotTypes() const {
    std::vector<std::string> names;
    for (const auto& entry : namedSlotCreators) {
        names.push_back(entry.first);
    }
    return names;
}

void Persistence::SlotsFactory::Register(std::string_view slotTypeName, UniqueCreator creator) {
    std::string unified = NameUtility::UnifyType(slotTypeName);
    // Only the unique list is checked, so the same type may also be registered as named.
    if (Find(uniqueSlotCreators, unified) != nullptr) {
        throw std::invalid_argument(fmt::format("{0} is registered already as unique Slot", unified));
    }
    uniqueSlotCreators.emplace_back(std::move(unified), std::move(creator));
}

void Persistence::SlotsFactory::Register(std::string_view slotTypeName, NamedCreator creator) {
    std::string unified = NameUtility::UnifyType(slotTypeName);
    if (Find(namedSlotCreators, unified) != nullptr) {
        throw std::invalid_argument(fmt::format("{0} is registered already as named Slot", unified));
    }
    namedSlotCreators.emplace_back(std::move(unified), std::move(creator));
}

// A blank name asks for the unique record. A name equal to the unified type name does too, but
// only if that type has a unique creator; otherwise it is an ordinary name for the named creator.
std::unique_ptr<Slot> Persistence::SlotsFactory::Create(std::string_view slotTypeName,
                                                        std::string_view name) {
    const std::string unified = NameUtility::UnifyType(slotTypeName);
    // A unique record's file carries its unified type name as its name.
    const bool unique = NameUtility::IsBlank(name) || (name == unified && Find(uniqueSlotCreators, unified));
    std::unique_ptr<Slot> slot;
    if (unique) {
        if (const auto* creator = Find(uniqueSlotCreators, unified)) {
            slot = (*creator)();
            if (slot != nullptr) {
                slot->SetName(unified);
            }
        }
    } else if (const auto* creator = Find(namedSlotCreators, unified)) {
        const std::string slotName(name);
        slot = (*creator)(slotName);
        if (slot != nullptr) {
            slot->SetName(slotName);
        }
    }
    // Reached both when no creator was found and when a creator returned null; the message is the
    // same for the two cases.
    if (slot == nullptr) {
        Engine::PlatformLog::ClassMessage(Engine::LogType::Error, ClassName,
                                          fmt::format("{0} is not registered as {1} {2} in {3}", unified,
                                                      unique ? "unique" : "named", "Slot", ClassName));
        return nullptr;
    }
    slot->TrackChanges();
    return slot;
}

} // namespace Game::Persistence
