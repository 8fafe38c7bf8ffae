#pragma once

#include "battle/BattleEntityObjectsContainer.h"
#include "battle/templates/EntityTemplateSettings.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Game::Battle::Templates {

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

    /// Registers every template with the current runtime.
    static void RegisterAll();
    /// The catalogue of the entity templates that RegisterAll registers.
    static std::shared_ptr<::Core::Balance::BattleEntityObjectsContainer> CreateObjectsContainer();

    static std::string EntityTemplateName(::Core::Balance::EntityType type, int level);
    /// Builds one entity of that kind and level onto `root`.
    static void BuildEntity(Engine::GameObject& root, const EntityTemplateSettings& settings, int level);
};

} // namespace Game::Battle::Templates
