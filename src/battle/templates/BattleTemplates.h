#pragma once

#include "battle/BattleEntityObjectsContainer.h"
#include "battle/templates/EntityTemplateSettings.h"
#include "engine/core/animation/AnimatorController.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Battle {

/// The battle's templates: one per entity kind and level ("Spider_2"), the projectiles, the spell
/// effects and the buff visuals ("ShieldFX", "BerserkFX", "ChainLightningFX").
class BattleTemplates {
public:
    static constexpr const char* ExplodeEffect = "ExplodeEffect";
    static constexpr const char* HealEffect = "HealEffect";
    static constexpr const char* BackstabEffect = "BackstabEffect";
    static constexpr const char* VampirismEffect = "VampirismEffect";
    static constexpr const char* DodgeEffect = "DodgeEffect";
    static constexpr const char* SplashEffect = "SplashEffect";

    /// Called on every unit copy as its template is built, with the root and the "Model" child that
    /// carries the picture. Layers above the battle add their own unit components through it (the board
    /// adds the tilt of units towards its camera), since the battle cannot know them.
    using UnitDecorator = std::function<void(Engine::GameObject& root, Engine::Transform& model)>;

    /// Registers every template with the current runtime; `decorateUnit` (may be empty) finishes units.
    static void RegisterAll(UnitDecorator decorateUnit = {});
    /// The catalogue of the entity templates that RegisterAll registers.
    static std::shared_ptr<BattleEntityObjectsContainer> CreateObjectsContainer();

    static std::string EntityTemplateName(Balance::EntityType type, int level);
    /// Builds one entity of that kind and level onto `root`. Its animator plays `animatorController`, which
    /// the copies of a kind share (it is never changed once made).
    static void BuildEntity(Engine::GameObject& root, const EntityTemplateSettings& settings, int level,
                            std::shared_ptr<Engine::AnimatorController> animatorController,
                            const UnitDecorator& decorateUnit = {});
};

} // namespace Game::Battle
