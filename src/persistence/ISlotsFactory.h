#pragma once

#include "persistence/Slot.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Persistence {

/// Knows which record classes exist and creates them by (unified) type name.
class ISlotsFactory {
public:
    using UniqueCreator = std::function<std::unique_ptr<Slot>()>;
    using NamedCreator = std::function<std::unique_ptr<Slot>(const std::string& name)>;

    virtual ~ISlotsFactory() = default;

    virtual int Version() const = 0;
    /// Unified type names of the unique records, in registration order.
    virtual std::vector<std::string> UniqueSlotTypes() const = 0;
    virtual std::vector<std::string> NamedSlotTypes() const = 0;
    virtual void Register(std::string_view slotTypeName, UniqueCreator creator) = 0;
    virtual void Register(std::string_view slotTypeName, NamedCreator creator) = 0;
    /// A new record, or nullptr (logged) when no creator is registered.
    virtual std::unique_ptr<Slot> Create(std::string_view slotTypeName, std::string_view name) = 0;
};

} // namespace Game::Persistence
