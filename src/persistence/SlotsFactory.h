#pragma once

#include "persistence/ISlotsFactory.h"

#include <utility>

namespace Game::Persistence {

/// The storage's record factory: creators by unified type name, unique and named kept apart.
class SlotsFactory final : public ISlotsFactory {
public:
    static constexpr const char* ClassName = "SlotsFactory";

    explicit SlotsFactory(int version) : version(version) {}

    int Version() const override { return version; }
    std::vector<std::string> UniqueSlotTypes() const override;
    std::vector<std::string> NamedSlotTypes() const override;
    /// Throws std::invalid_argument when the unified name is registered already.
    void Register(std::string_view slotTypeName, UniqueCreator creator) override;
    void Register(std::string_view slotTypeName, NamedCreator creator) override;
    std::unique_ptr<Slot> Create(std::string_view slotTypeName, std::string_view name) override;

private:
    template <class Creator>
    static const Creator* Find(const std::vector<std::pair<std::string, Creator>>& creators,
                               const std::string& name);

    int version;
    std::vector<std::pair<std::string, UniqueCreator>> uniqueSlotCreators; ///< Kept in registration order.
    std::vector<std::pair<std::string, NamedCreator>> namedSlotCreators;
};

} // namespace Game::Persistence
