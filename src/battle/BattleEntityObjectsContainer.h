#pragma once

#include "balance/DataAsset.h"
#include "balance/EntityType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Battle {

/// The catalogue of entity templates: each entry names a registered template and the kind and level its
/// battle entity is set to.
class BattleEntityObjectsContainer : public Balance::DataAsset {
public:
    struct Entry {
        Balance::EntityType type = Balance::EntityType::Unknown;
        int level = 1;
        std::string templateName;
    };

    explicit BattleEntityObjectsContainer(std::string name = "BattleEntityObjectsContainer")
        : Balance::DataAsset(std::move(name)) {}

    std::vector<Entry> battleEntities;
    const std::vector<Entry>& BattleEntities() const { return battleEntities; }

    /// The template of that kind and level; else, with a warning, the first of that kind; else nullptr.
    const Entry* GetEntity(Balance::EntityType entityType, int level) const;
    /// The same with a kind name compared ignoring letter case.
    const Entry* GetEntity(std::string_view collection, int level) const;
};

} // namespace Game::Battle
