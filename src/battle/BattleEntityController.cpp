/*
 * Spawns and despawns battle entities and answers the nearest, farthest and radius queries over
 * the list of them. A change of the list only sets a flag; the next target search then rebuilds
 * the entry array, the entity-to-slot map and the grid together, so that one slot number means the
 * same entity in all three. FindTarget walks the grid, or hands over to ScanForTarget, which walks
 * the array. Searches for the wounded also rely on marks in the grid, which are refreshed once the
 * frame or the list has changed and added to by NoteHitPointsChange in between.
 */
#include "battle/BattleEntityController.h"

#include "battle/BattleArea.h"
#include "battle/BattleEntity.h"
#include "battle/BattleEntityObjectsContainer.h"
#include "battle/EntityBalanceInitializer.h"
#include "battle/EntityHitPoints.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "logging/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Game::Battle {

using Logging::Log;
using Logging::LogTag;

namespace {
/// The grid's groups are the sides, by their value.
constexpr int SideCount = static_cast<int>(TargetType::EnemyStateMachine) + 1;
} // namespace

BattleEntityController::BattleEntityController(Engine::DI::Container& container)
    : container(&container), balance(&container.Resolve<Balance::BalanceContainer>()) {
    // Only the flag is set here, so a burst of changes between two searches costs a single
    // rebuild.
    entities.OnChanged().AddBaseListener(Engine::Action([this] { searchEntriesStale = true; }));
}

// Asks the container again as long as no area is held, so a controller made before its area still
// picks it up. Callers have to handle nullptr.
BattleArea* BattleEntityController::Area() const {
    if (!area) {
        area = container->TryResolve<BattleArea>();
    }
    return area.Get();
}

// The result points into the catalogue's own entry, so it is good only while that entry stays in
// place. The entry may belong to another level, because GetEntity falls back to the first one of
// the kind.
const std::string* BattleEntityController::GetBattleEntityForSpawn(Balance::EntityType entityType,
                                                                   int level) const {
    const auto* objects = balance->Get<BattleEntityObjectsContainer>();
    if (objects == nullptr) {
        Log::TraceError(LogTag::Battle, "BattleEntityObjectsContainer not found.");
        return nullptr;
    }
    const auto* entry = objects->GetEntity(entityType, level);
    return entry == nullptr ? nullptr : &entry->templateName;
}

// The steps run from template to copy to balance to list, and a failure at any of them leaves
// nothing listed and destroys the copy if there is one.
BattleEntity* BattleEntityController::TrySpawnEntity(Balance::EntityType entityType, int level,
                                                     Engine::Vector3 position, Engine::Quaternion rotation) {
    const std::string typeName = Balance::ToString(entityType);
    const std::string* templateName = GetBattleEntityForSpawn(entityType, level);
    Engine::GameObject* copy =
        templateName == nullptr ? nullptr : container->Instantiate(*templateName, position, rotation);
    BattleEntity* entity = copy == nullptr ? nullptr : copy->GetComponent<BattleEntity>();
    if (entity == nullptr) {
        Log::TraceError(LogTag::Battle,
                        fmt::format("Try spawn entity type = '{0}', level = '{1}', but entity not found.",
                                    typeName, level));
        // A copy without an entity means that the template has no BattleEntity component; the copy
        // is already in the scene and has to go again.
        if (copy != nullptr) {
            Engine::DestroyImmediate(copy);
        }
        return nullptr;
    }
    copy->SetName(fmt::format("{0}_{1}", typeName, level));
    // The requested level counts here, not the level of the template found. If level 3 is asked
    // for and only a level 1 template exists, the copy looks like level 1 but is named and
    // balanced as level 3.
    if (!EntityBalanceInitializer::TryInitEntityBalance(*balance, entityType, level, *entity)) {
        Log::TraceError(
            LogTag::Battle,
            fmt::format("Can't find balance for entity with type = '{0}', level = '{1}'.", typeName, level));
        Engine::DestroyImmediate(copy);
        return nullptr;
    }
    // Listing comes last, so the list's listeners and the searches meet the entity only after its
    // balance has been set.
    entities.Add(std::make_shared<EntityValue>(Engine::Ref<BattleEntity>(entity)));
    return entity;
}

void BattleEntityController::DespawnEntity(BattleEntity* entity) {
    if (entity == nullptr || !entity->IsAlive()) {
        return;
    }
    const int index = entities.FindIndex(
        [entity](const std::shared_ptr<EntityValue>& item) { return item->Value().Get() == entity; });
    if (index < 0) {
        return;
    }
    // The entity is unlisted before it is handed to Destroy, so listeners that react to the
    // removal run ahead of that.
    entities.RemoveAt(index);
    Engine::Destroy(&entity->gameObject());
}

// Reads the list directly rather than the search entries, and makes no hit point test of its own.
// Without a battle area the result is empty. The pointers are not owning, so they should not be
// kept beyond a despawn.
std::vector<BattleEntity*> BattleEntityController::FindEntitiesOfType(TargetType targetType) const {
    std::vector<BattleEntity*> result;
    if (targetType == TargetType::None) {
        return result;
    }
    const BattleArea* battleArea = Area();
    for (const auto& item : entities) {
        BattleEntity* entity = item->Value().Get();
        if (entity == nullptr || !entity->IsOfSide(targetType)) {
            continue;
        }
        if (battleArea != nullptr && battleArea->IsEntityInArea(entity)) {
            result.push_back(entity);
        }
    }
    return result;
}

BattleEntity* BattleEntityController::FindTarget(const Engine::Transform& currentEntity,
                                                 TargetType targetType, bool checkMaxHitPointsRequired,
                                                 float& targetRange, bool revertSearchDistance,
                                                 float searchMaxRange,
                                                 const EntityRefs* excludedTargets) const {
    // The searcher's own game object goes along as `self`, which keeps it from finding itself when
    // it searches its own side.
    return FindTarget(currentEntity.position(), &currentEntity.gameObject(), targetType,
                      checkMaxHitPointsRequired, targetRange, revertSearchDistance, searchMaxRange,
                      excludedTargets);
}

BattleEntity* BattleEntityController::FindTarget(Engine::Vector3 origin, const Engine::GameObject* self,
                                                 TargetType targetType, bool checkMaxHitPointsRequired,
                                                 float& targetRange, bool revertSearchDistance,
                                                 float searchMaxRange,
                                                 const EntityRefs* excludedTargets) const {
    // This has to come before the grid is asked anything, since it is the call that rebuilds a
    // stale grid.
    const auto& entries = SearchEntries();
    const bool finiteOrigin = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
    // The grid walk only serves nearest searches from a finite origin. A NaN distance would pass
    // the comparisons of the list walk but fail IsCandidate, so such an origin takes the list walk
    // to keep the same result.
    if (revertSearchDistance || !finiteOrigin || !grid.Usable()) {
        return ScanForTarget(origin, self, targetType, checkMaxHitPointsRequired, targetRange,
                             revertSearchDistance, searchMaxRange, excludedTargets);
    }
    // Set ahead of the early returns, so the caller reads MaxSearchRange whenever nothing is
    // found. The area test below is also what lets IsCandidate use Area() without checking it.
    targetRange = MaxSearchRange;
    if (targetType == TargetType::None || Area() == nullptr) {
        return nullptr;
    }
    // Only a marked entity can be wounded (RefreshWounded).
    if (checkMaxHitPointsRequired && !WoundedMarksCurrent()) {
        RefreshWounded();
    }
    // The list-order walk keeps the last of the nearest candidates: the nearest, ties to the later one.
    int best = -1;
    float bestDistance = MaxSearchRange;
    // The second callback reads `bestDistance` by reference, so its answer shrinks as better
    // candidates turn up: with a `searchMaxRange` of 10 and a best candidate at 4 it gives 4. The
    // layer narrows a search for the wounded to marked entities.
    grid.VisitAround(
        static_cast<int>(targetType), origin,
        [&](int slot, Engine::Vector3 position) {
            // The result must not depend on the order in which cells are visited. With slots 2 and
            // 7 both at distance 5, slot 7 wins either way: met second it replaces slot 2, met
            // first it makes slot 2 fail the `slot < best` test.
            const float distance = Engine::Vector3::Distance(origin, position);
            // A farther one cannot win, so it is not looked at any closer (as in the list-order walk).
            if (distance > bestDistance || (distance == bestDistance && slot < best)) {
                return;
            }
            const SearchEntry& entry = entries[static_cast<std::size_t>(slot)];
            if (entry.gameObject == self) {
                return;
            }
            if (IsCandidate(entry, position, distance, checkMaxHitPointsRequired, searchMaxRange,
                            excludedTargets)) {
                // Slot and distance change together, because the tie test above compares against
                // both.
                best = slot;
                bestDistance = distance;
            }
        },
        [&] { return searchMaxRange > 0.0f ? std::min(bestDistance, searchMaxRange) : bestDistance; },
        checkMaxHitPointsRequired ? EntitySearchGrid::Layer::Marked : EntitySearchGrid::Layer::All);
    if (best < 0) {
        return nullptr;
    }
    targetRange = bestDistance;
    return entries[static_cast<std::size_t>(best)].entity.Get();
}

// Relies on the caller for three things: the entry is of the searched side, it is not the
// searcher, and Area() is not nullptr.
bool BattleEntityController::IsCandidate(const SearchEntry& entry, Engine::Vector3 position, float distance,
                                         bool checkMaxHitPointsRequired, float searchMaxRange,
                                         const EntityRefs* excludedTargets) const {
    // The tests on the position come first: they need nothing but the grid's copy of it, and most
    // candidates of a crowded field fail them without the entity being looked at.
    if (!(distance <= MaxSearchRange) || (searchMaxRange > 0.0f && distance > searchMaxRange) ||
        !Area()->IsPointInArea(position)) {
        return false;
    }
    // An entity can be gone while its entry is still listed, so the reference is resolved at each
    // search.
    BattleEntity* candidate = entry.entity.Get();
    if (candidate == nullptr) {
        return false;
    }
    if (excludedTargets != nullptr &&
        std::find(excludedTargets->begin(), excludedTargets->end(), entry.entity) != excludedTargets->end()) {
        return false;
    }
    const EntityHitPoints* hitPoints = candidate->HitPoints();
    // The mark in the grid is not proof enough: an entity healed to full since the last refresh
    // keeps its mark, so the hit points are compared again.
    if (checkMaxHitPointsRequired &&
        (hitPoints == nullptr || !(hitPoints->CurrentHitPoints() < hitPoints->MaxHitPoints()))) {
        return false;
    }
    // An entity without hit points counts as living here, though the test above has already
    // refused it in a search for the wounded.
    return hitPoints == nullptr || !hitPoints->IsDead();
}

// One pass in list order, in which each candidate that passes all tests replaces the one before
// it.
BattleEntity* BattleEntityController::ScanForTarget(Engine::Vector3 origin, const Engine::GameObject* self,
                                                    TargetType targetType, bool checkMaxHitPointsRequired,
                                                    float& targetRange, bool revertSearchDistance,
                                                    float searchMaxRange,
                                                    const EntityRefs* excludedTargets) const {
    // Starts at the worst possible value for the direction, so the first candidate at a finite
    // distance is not refused for its distance.
    targetRange = revertSearchDistance ? -MaxSearchRange : MaxSearchRange;
    const BattleArea* battleArea = Area();
    if (targetType == TargetType::None || battleArea == nullptr) {
        return nullptr;
    }
    // Every test is free of side effects, so the cheap distance tests go first: most candidates of a
    // crowded field fail them and never reach the hit point and exclusion lookups.
    BattleEntity* result = nullptr;
    for (const SearchEntry& entry : SearchEntries()) {
        if (entry.side != targetType || entry.gameObject == self) {
            continue;
        }
        // Resolved before the transform is used, because the raw pointer in the entry says nothing
        // about whether the object still exists.
        BattleEntity* candidate = entry.entity.Get();
        if (candidate == nullptr) {
            continue;
        }
        const Engine::Vector3 position = entry.transform->position();
        const float distance = Engine::Vector3::Distance(origin, position);
        // Equal distances pass, which gives ties to the later entry. Reverted, distances of 3, 7
        // and 7 raise the range to 3, then 7, and the third entry replaces the second.
        if (revertSearchDistance ? distance < targetRange : distance > targetRange) {
            continue;
        }
        if (searchMaxRange > 0.0f && distance > searchMaxRange) {
            continue;
        }
        if (!battleArea->IsPointInArea(position)) {
            continue;
        }
        if (excludedTargets != nullptr && std::find(excludedTargets->begin(), excludedTargets->end(),
                                                    entry.entity) != excludedTargets->end()) {
            continue;
        }
        const EntityHitPoints* hitPoints = candidate->HitPoints();
        if (checkMaxHitPointsRequired &&
            (hitPoints == nullptr || !(hitPoints->CurrentHitPoints() < hitPoints->MaxHitPoints()))) {
            continue;
        }
        if (hitPoints != nullptr && hitPoints->IsDead()) {
            continue;
        }
        result = candidate;
        targetRange = distance;
    }
    return result;
}

// Const for its callers but refills the mutable caches when needed. The returned reference shows
// new content after the next rebuild, so entries and slots should not be kept between searches.
const std::vector<BattleEntityController::SearchEntry>& BattleEntityController::SearchEntries() const {
    const auto& items = entities.Value();
    // Every change of the list is announced, except a replacement without events, which the count or
    // the first item nearly always gives away.
    if (!searchEntriesStale && searchEntries.size() == items.size() &&
        (items.empty() || items.front().get() == searchEntries.front().item)) {
        return searchEntries;
    }
    searchEntriesStale = false;
    // The rebuild may give slots to other entities, so marks set by slot number no longer apply.
    woundedMarksStale = true;
    searchEntries.clear();
    slotOfEntity.clear();
    searchEntries.reserve(items.size());
    // Both arrays run parallel to the entries, and the shared index is the slot that the grid
    // hands back in a visit.
    std::vector<const Engine::Transform*> transforms;
    std::vector<int> sides;
    transforms.reserve(items.size());
    sides.reserve(items.size());
    for (const auto& item : items) {
        SearchEntry entry;
        entry.item = item.get();
        entry.entity = item->Value();
        // An item whose entity is gone still takes a slot, with no transform and the side None, so
        // that slots stay equal to list positions.
        if (const BattleEntity* entity = entry.entity.Get()) {
            // The size before the push is the slot this entry is about to get, 0 for the first.
            slotOfEntity[entity] = static_cast<int>(searchEntries.size());
            entry.gameObject = &entity->gameObject();
            entry.transform = &entity->transform();
            entry.side = entity->Side();
        }
        transforms.push_back(entry.transform);
        sides.push_back(static_cast<int>(entry.side));
        searchEntries.push_back(std::move(entry));
    }
    if (const BattleArea* battleArea = Area()) {
        grid.Rebuild(transforms, sides, SideCount, battleArea->center, battleArea->size);
    } else {
        grid.Clear();
    }
    return searchEntries;
}

// Marks hold only for the frame they were made in, and only if neither the list has changed nor
// the entries have been rebuilt since.
bool BattleEntityController::WoundedMarksCurrent() const {
    return !searchEntriesStale && !woundedMarksStale && woundedMarksFrame == Engine::Time::frameCount();
}

// Works on the entries as they are, so SearchEntries must have run first, as it does in
// FindTarget. It writes false as well as true, which is how the marks of healed entities are
// cleared.
void BattleEntityController::RefreshWounded() const {
    for (std::size_t slot = 0; slot < searchEntries.size(); ++slot) {
        const BattleEntity* entity = searchEntries[slot].entity.Get();
        const EntityHitPoints* hitPoints = entity == nullptr ? nullptr : entity->HitPoints();
        grid.SetMarked(static_cast<int>(slot),
                       hitPoints != nullptr && hitPoints->CurrentHitPoints() < hitPoints->MaxHitPoints());
    }
    woundedMarksStale = false;
    woundedMarksFrame = Engine::Time::frameCount();
}

// Sets the mark without looking at the hit points. A mark too many costs one extra look in
// IsCandidate, while a missing one would hide a wounded entity until the next refresh.
void BattleEntityController::NoteHitPointsChange(const BattleEntity& entity) {
    // Marks that are not current are worked out afresh before the next search that reads them.
    if (!WoundedMarksCurrent()) {
        return;
    }
    const auto found = slotOfEntity.find(&entity);
    // An entity that is not in the list has no slot and is passed over.
    if (found != slotOfEntity.end()) {
        grid.SetMarked(found->second, true);
    }
}

BattleEntity* BattleEntityController::FindRicochetTarget(const BattleEntity& lastTarget,
                                                         TargetType targetType, float searchMaxRange,
                                                         const EntityRefs* excludedTargets) const {
    // Only there because FindTarget needs a place for the range; the caller gets just the entity.
    float distance = 0.0f;
    return FindTarget(lastTarget.transform().position(), &lastTarget.gameObject(), targetType, false,
                      distance, false, searchMaxRange, excludedTargets);
}

// The target itself is not left out, so it is in the result when it lies within the radius. The
// comparison is strict: with a radius of 3, an entity at exactly 3 is missed. A target without a
// side yields an empty list.
std::vector<BattleEntity*> BattleEntityController::FindAoeTargets(const BattleEntity& target,
                                                                  Engine::Vector3 position,
                                                                  float aoeRadius) const {
    std::vector<BattleEntity*> result;
    for (BattleEntity* candidate : FindEntitiesOfType(target.Side())) {
        if (Engine::Vector3::Distance(position, candidate->transform().position()) < aoeRadius) {
            result.push_back(candidate);
        }
    }
    return result;
}

} // namespace Game::Battle
