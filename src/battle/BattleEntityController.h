#pragma once

#include "balance/BalanceContainer.h"
#include "balance/EntityType.h"
#include "battle/EntitySearchGrid.h"
#include "battle/TargetType.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "reactive/ReactiveList.h"
#include "reactive/ReactiveValue.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
namespace DI {
class Container;
}
} // namespace Engine

namespace Game::Battle {
class BattleArea;
class BattleEntity;

/// Creates and destroys battle entities, keeps the observable list of the living ones and answers the
/// battle's spatial questions. A nearest-target search walks the cells of a grid around its origin
/// (EntitySearchGrid); it finds exactly the entity a walk over the whole list in list order would find.
class BattleEntityController {
public:
    using EntityValue = Reactive::ReactiveValue<Engine::Ref<BattleEntity>>;
    using EntityList = Reactive::ReactiveList<std::shared_ptr<EntityValue>>;
    using EntityRefs = std::vector<Engine::Ref<BattleEntity>>;

    static constexpr float MaxSearchRange = std::numeric_limits<float>::max();

    explicit BattleEntityController(Engine::DI::Container& container);
    /// The list's change listener refers to this controller, so it stays where it was made.
    BattleEntityController(const BattleEntityController&) = delete;
    BattleEntityController& operator=(const BattleEntityController&) = delete;

    EntityList& Entities() { return entities; }
    const EntityList& Entities() const { return entities; }

    /// A new listed entity of that kind and level, or nullptr (logged) without template or balance row.
    BattleEntity* TrySpawnEntity(Balance::EntityType entityType, int level, Engine::Vector3 position,
                                 Engine::Quaternion rotation);
    /// Unlists and destroys a listed entity; an entity that is gone or not listed is left alone.
    void DespawnEntity(BattleEntity* entity);

    /// Every listed entity of that side inside the battle area, in list order.
    std::vector<BattleEntity*> FindEntitiesOfType(TargetType targetType) const;

    /// The nearest (or, reverted, the farthest) living candidate of that side; ties go to the later one.
    /// `targetRange` receives its distance, or ±MaxSearchRange when there is none. A `searchMaxRange` of
    /// 0 or less means no limit.
    BattleEntity* FindTarget(const Engine::Transform& currentEntity, TargetType targetType,
                             bool checkMaxHitPointsRequired, float& targetRange,
                             bool revertSearchDistance = false, float searchMaxRange = 0.0f,
                             const EntityRefs* excludedTargets = nullptr) const;
    /// The same measured from a position (ricochets search from the target just hit).
    BattleEntity* FindTarget(Engine::Vector3 origin, const Engine::GameObject* self, TargetType targetType,
                             bool checkMaxHitPointsRequired, float& targetRange, bool revertSearchDistance,
                             float searchMaxRange, const EntityRefs* excludedTargets) const;

    /// Where a ricochet goes next: the nearest living entity of `targetType` around the target just hit (not
    /// that target itself, nor any of `excludedTargets`), within `searchMaxRange` (0 or less: no limit).
    BattleEntity* FindRicochetTarget(const BattleEntity& lastTarget, TargetType targetType,
                                     float searchMaxRange, const EntityRefs* excludedTargets) const;

    /// Every entity of the target's side inside the area strictly closer than `aoeRadius` to `position`.
    std::vector<BattleEntity*> FindAoeTargets(const BattleEntity& target, Engine::Vector3 position,
                                              float aoeRadius) const;

    BattleArea* Area() const;

    /// Called when an entity's hit points fell or its maximum may have grown, so that a search for a
    /// wounded ally (`checkMaxHitPointsRequired`) looks at it again. A search finds the same without it
    /// from the next frame on.
    void NoteHitPointsChange(const BattleEntity& entity);

private:
    /// What a search reads of one listed entity, in list order next to the others, so that a search
    /// walks one array instead of following every entity's objects. The side is fixed once an entity is
    /// initialized; aliveness and the position are read from the objects at every search.
    struct SearchEntry {
        const EntityValue* item = nullptr;
        Engine::Ref<BattleEntity> entity;
        const Engine::GameObject* gameObject = nullptr;
        const Engine::Transform* transform = nullptr;
        TargetType side = TargetType::None;
    };

    /// The entries of the listed entities, rebuilt when the list no longer holds the same items in the
    /// same order.
    const std::vector<SearchEntry>& SearchEntries() const;
    /// The search over the whole list, in list order: the farthest-target search, and every search while
    /// the grid cannot hold every entity exactly.
    BattleEntity* ScanForTarget(Engine::Vector3 origin, const Engine::GameObject* self, TargetType targetType,
                                bool checkMaxHitPointsRequired, float& targetRange, bool revertSearchDistance,
                                float searchMaxRange, const EntityRefs* excludedTargets) const;
    /// Whether a listed entity of the searched side, not the searcher, at `position` and `distance` from
    /// the origin may be the target of the search.
    bool IsCandidate(const SearchEntry& entry, Engine::Vector3 position, float distance,
                     bool checkMaxHitPointsRequired, float searchMaxRange,
                     const EntityRefs* excludedTargets) const;
    /// Marks in the grid every entity below its maximum hit points; a search for a wounded ally visits only
    /// the marked ones. Between two refreshes a mark is added for every change announced through
    /// NoteHitPointsChange and never taken away, so the marks always cover the wounded.
    void RefreshWounded() const;
    bool WoundedMarksCurrent() const;
    const std::string* GetBattleEntityForSpawn(Balance::EntityType entityType, int level) const;

    Engine::DI::Container* container;
    const Balance::BalanceContainer* balance;
    mutable Engine::Ref<BattleArea> area;
    EntityList entities;
    mutable std::vector<SearchEntry> searchEntries;
    mutable bool searchEntriesStale = true;
    mutable EntitySearchGrid grid;
    /// The slot of each entity in `searchEntries`.
    mutable std::unordered_map<const BattleEntity*, int> slotOfEntity;
    mutable bool woundedMarksStale = true;
    mutable std::uint64_t woundedMarksFrame = 0;
};

} // namespace Game::Battle
