/*
 * Turns the settings table and a handful of constants into builders that assemble battle objects
 * out of engine components. Registration stores closures under string names, and the build
 * functions run later, when a copy is made, adding components to the root they are given.
 * Templates refer to one another by name only, so a name stored in a component has to match a
 * registered one. Entity names come from one formatting function, used both for registration and
 * for the catalogue, which keeps the two in step. RegisterAll needs a current runtime, while the
 * catalogue is built from the table alone.
 */
#include "battle/templates/BattleTemplates.h"

#include "battle/AttackAnimationHandler.h"
#include "battle/BattleEntity.h"
#include "battle/ChainLightningAttackAnim.h"
#include "battle/EnemyStateMachine.h"
#include "battle/EntityAbility.h"
#include "battle/EntityAnimatorViewController.h"
#include "battle/EntityAttack.h"
#include "battle/EntityDefence.h"
#include "battle/EntityHitPoints.h"
#include "battle/EntityMovement.h"
#include "battle/EntityShape.h"
#include "battle/ProjectileAttackAnim.h"
#include "battle/SpellEffect.h"
#include "battle/UnitStateMachine.h"
#include "battle/UnitStatsModifier.h"
#include "battle/effects/EntityBerserkEffectViewController.h"
#include "battle/effects/EntityBerserkViewController.h"
#include "battle/effects/EntityShieldAnimatorViewController.h"
#include "battle/effects/EntityShieldViewController.h"
#include "battle/templates/EntityAnimatorControllers.h"
#include "buffs/EntityBuffViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "services/audio/GameSounds.h"

#include <fmt/format.h>

namespace Game::Battle {

using Balance::EntityType;
using Services::GameSounds;

namespace {

/// The pictures stand larger than the bodies the agents give the fighters, so that a unit fills its 2 m cell
/// on the board and fighters read well from the battle camera.
constexpr float BodyPictureScale = 1.5f;

// Returns the new renderer so that a caller can set the pivot or sort offset in the same
// statement; callers that need neither ignore the result.
Engine::SpriteRenderer& AddSprite(Engine::GameObject& object, std::string sprite, Engine::Vector2 size) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    return renderer;
}

// Puts the picture on the root itself, with no child object, and centres it by a pivot of 0.5,
// 0.5. The lifetime is in seconds and is handed to the SpellEffect component, so this function
// starts no timer of its own.
void BuildSpellEffect(Engine::GameObject& root, std::string sprite, float lifetime, std::string_view sound) {
    auto& effect = root.AddComponent<SpellEffect>();
    effect.effectLifetime = lifetime;
    effect.effectSound = GameSounds::Get(sound);
    AddSprite(root, std::move(sprite), {1.2f, 1.2f}).pivot = {0.5f, 0.5f};
}

// The flying picture and the hit spark are separate children, so that one can be shown without the
// other while the animation component stays on the root. Height is the flight height given to that
// component and does not move the children here.
void BuildProjectile(Engine::GameObject& root, std::string_view templateName, std::string sprite,
                     float height, std::string_view hitSound) {
    Engine::GameObject& body = Engine::GameObject::Create("Projectile", &root.transform());
    AddSprite(body, std::move(sprite), {0.5f, 0.5f}).pivot = {0.5f, 0.5f};
    Engine::GameObject& hit = Engine::GameObject::Create("AfterHit", &root.transform());
    AddSprite(hit, "effects/hit_spark", {0.8f, 0.8f}).pivot = {0.5f, 0.5f};
    // The spark starts inactive, otherwise it would be visible from the moment the copy appears
    // and not just after the hit.
    hit.SetActive(false);
    auto& projectile = root.AddComponent<ProjectileAttackAnim>();
    projectile.projectile = body.transform();
    projectile.projectileFlightHeight = height;
    projectile.afterHitEffect = hit;
    projectile.afterHitLifetime = 0.3f;
    projectile.projectileHitSound = GameSounds::Get(hitSound);
    // The component keeps its own string because templateName is only a view. It must be the name
    // this builder is registered under, which is why RegisterAll passes the same constant twice.
    projectile.selfTemplate = std::string(templateName);
}

// Both transitions start from any state, so either trigger is accepted whichever state the shield
// is in. Unlike the entity templates, this one makes a new controller for each copy it builds.
void BuildShield(Engine::GameObject& root) {
    auto& visual = root.AddComponent<EntityShieldAnimatorViewController>();
    AddSprite(root, "effects/shield", {1.6f, 1.8f});
    auto& animator = root.AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>("Shield");
    // The parameter names are the view controller's own constants, used again in the conditions
    // below; a differing name would leave a trigger without a transition.
    controller->AddParameter(EntityShieldAnimatorViewController::AppearTrigger,
                             Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter(EntityShieldAnimatorViewController::DisappearTrigger,
                             Engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Shown");
    controller->AddState("Hidden");
    controller->AddAnyStateTransition("Shown").When(Engine::AnimatorConditionMode::If,
                                                    EntityShieldAnimatorViewController::AppearTrigger);
    controller->AddAnyStateTransition("Hidden").When(Engine::AnimatorConditionMode::If,
                                                     EntityShieldAnimatorViewController::DisappearTrigger);
    animator.SetController(controller);
    visual.animator = animator;
}

// The view controller sits on the root and only the child aura starts inactive, so showing or
// hiding the picture leaves the controller's object active.
void BuildBerserk(Engine::GameObject& root) {
    auto& visual = root.AddComponent<EntityBerserkEffectViewController>();
    Engine::GameObject& aura = Engine::GameObject::Create("Aura", &root.transform());
    AddSprite(aura, "effects/berserk", {1.6f, 1.6f}).sortOffset = 0.1f;
    aura.SetActive(false);
    visual.effect = aura;
}

void BuildChainLightning(Engine::GameObject& root) {
    auto& arc = root.AddComponent<ChainLightningAttackAnim>();
    auto& line = root.AddComponent<Engine::LineRenderer>();
    line.startWidth = 0.12f;
    line.endWidth = 0.06f;
    line.startColor = Engine::Color::FromRgb(0xbfe6ff);
    line.endColor = Engine::Color::FromRgb(0x6fb6ff);
    // The line stays disabled until an arc is to be drawn, since a fresh copy has no end points
    // set here.
    line.SetEnabled(false);
    arc.lineRenderer = line;
    arc.arcStrikeDuration = 0.2f;
    // This literal must equal the name registered for the hit effect in RegisterAll; the two are
    // written out separately.
    arc.afterHitEffectPrefab = "LightningHitEffect";
    arc.afterHitLifetime = 0.3f;
    arc.arcHitSound = GameSounds::Get(GameSounds::LightningArc);
}

void BuildSplash(Engine::GameObject& root) {
    auto& ring = root.AddComponent<Engine::QuadRenderer>();
    ring.sprite = "effects/splash";
    ring.size = {2.0f, 2.0f};
    // The countdown starts when the copy is built, so a splash removes itself after 0.4 seconds
    // and whoever creates it need not track it.
    Engine::Destroy(&root, 0.4f);
}

} // namespace

std::string BattleTemplates::EntityTemplateName(EntityType type, int level) {
    return fmt::format("{0}_{1}", Balance::ToString(type), level);
}

// Gameplay components go on the root, the picture and its animator on the "Model" child, so the
// picture can be tilted without turning the agent. The level only selects the picture and is
// passed to BattleEntity; it is not checked against maxLevel here.
void BattleTemplates::BuildEntity(Engine::GameObject& root, const EntityTemplateSettings& settings, int level,
                                  std::shared_ptr<Engine::AnimatorController> animatorController,
                                  const UnitDecorator& decorateUnit) {
    const bool isUnit = Balance::IsUnitType(settings.type);

    Engine::GameObject& model = Engine::GameObject::Create("Model", &root.transform());
    // Only the picture is scaled, the agent radius is not. A Golem with bodyHeight 1.7 gets a
    // picture 2.55 high and 2.04 wide, while its agent keeps radius 0.7.
    const float height = settings.bodyHeight * BodyPictureScale;
    auto& body = AddSprite(model, fmt::format("{0}_{1}", settings.art, level), {height * 0.8f, height});
    auto& animator = model.AddComponent<Engine::Animator>();
    // The shared pointer is moved from, so animatorController must not be used below this line.
    animator.SetController(std::move(animatorController));
    model.AddComponent<AttackAnimationHandler>();

    root.AddComponent<BattleEntity>(settings.type, level);
    root.AddComponent<EntityShape>();
    auto& attack = root.AddComponent<EntityAttack>();
    attack.projectileAttackAnimPrefab = std::string(settings.projectile);
    attack.splashAnimPrefab = SplashEffect;
    attack.attackSound = GameSounds::Get(settings.attackSound);
    root.AddComponent<EntityDefence>();
    auto& hitPoints = root.AddComponent<EntityHitPoints>();
    hitPoints.meshRenderer = body;
    // Equal to the length of the "Dead" clip and to the default of the "DeadDuration" parameter in
    // EntityAnimatorControllers; keep the three in mind together when changing one.
    hitPoints.deadDuration = 1.0f;
    root.AddComponent<Buffs::EntityBuffViewController>();
    auto& ability = root.AddComponent<EntityAbility>();
    ability.explodeEffect = ExplodeEffect;
    ability.healEffect = HealEffect;
    ability.backstabEffect = BackstabEffect;
    ability.vampirismEffect = VampirismEffect;
    ability.dodgeEffect = DodgeEffect;
    auto& agent = root.AddComponent<Engine::NavMeshAgent>();
    agent.SetRadius(settings.agentRadius);
    agent.SetAngularSpeed(settings.angularSpeed);
    agent.SetAcceleration(settings.acceleration);
    agent.SetStoppingDistance(0.1f);
    agent.SetObstacleAvoidanceType(Engine::ObstacleAvoidanceType::MedQualityObstacleAvoidance);
    root.AddComponent<EntityMovement>();
    // Exactly one stats modifier and one state machine are added, chosen by the side that the
    // entity type belongs to.
    if (isUnit) {
        root.AddComponent<UnitStatsModifier>();
        root.AddComponent<UnitStateMachine>();
    } else {
        root.AddComponent<EntityStatsModifier>();
        root.AddComponent<EnemyStateMachine>();
    }
    root.AddComponent<EntityAnimatorViewController>().animator = animator;
    // The decorator runs last so that it finds the complete set of components. The test for
    // emptiness matters because calling an empty std::function throws.
    if (isUnit && decorateUnit) {
        decorateUnit(root, model.transform());
    }
}

// With the present table this registers 60 entity templates: five unit kinds with 6 levels and six
// enemy kinds with 5. They share 11 controllers, one per kind.
void BattleTemplates::RegisterAll(UnitDecorator decorateUnit) {
    for (const EntityTemplateSettings& settings : EntityTemplates) {
        // One state machine for every copy of the kind, at every level: a crowd of fighters then reads one
        // small shared block instead of a copy each.
        const auto controller =
            EntityAnimatorControllers::Create(settings.attackClipLength, settings.hitFrameTime);
        for (int level = 1; level <= settings.maxLevel; ++level) {
            // The closure outlives this loop, so level, decorator and controller are captured by
            // value. Capturing settings by reference is sound because it refers to an element of
            // the constexpr table, which lives as long as the program.
            Engine::Templates::Register(
                EntityTemplateName(settings.type, level),
                [&settings, level, decorateUnit, controller](Engine::GameObject& root) {
                    BuildEntity(root, settings, level, controller, decorateUnit);
                });
        }
    }
    Engine::Templates::Register(std::string(ArrowProjectileTemplate), [](Engine::GameObject& root) {
        BuildProjectile(root, ArrowProjectileTemplate, "effects/arrow", 0.8f, GameSounds::ArrowHit);
    });
    Engine::Templates::Register(std::string(MagicProjectileTemplate), [](Engine::GameObject& root) {
        BuildProjectile(root, MagicProjectileTemplate, "effects/magic_orb", 1.2f, GameSounds::MagicHit);
    });
    Engine::Templates::Register(ExplodeEffect, [](Engine::GameObject& root) {
        BuildSpellEffect(root, "effects/explode", 0.6f, GameSounds::SpellExplode);
    });
    Engine::Templates::Register(HealEffect, [](Engine::GameObject& root) {
        BuildSpellEffect(root, "effects/heal", 0.8f, GameSounds::SpellHeal);
    });
    Engine::Templates::Register(BackstabEffect, [](Engine::GameObject& root) {
        BuildSpellEffect(root, "effects/smoke", 0.5f, GameSounds::SpellBackstab);
    });
    Engine::Templates::Register(VampirismEffect, [](Engine::GameObject& root) {
        BuildSpellEffect(root, "effects/vampirism", 0.6f, GameSounds::SpellVampirism);
    });
    Engine::Templates::Register(DodgeEffect, [](Engine::GameObject& root) {
        BuildSpellEffect(root, "effects/dodge", 0.5f, GameSounds::SpellDodge);
    });
    // Has no lifetime component or timer of its own; the chain lightning template names it and
    // sets an afterHitLifetime of 0.3 beside that name.
    Engine::Templates::Register("LightningHitEffect", [](Engine::GameObject& root) {
        AddSprite(root, "effects/hit_spark", {0.8f, 0.8f}).pivot = {0.5f, 0.5f};
    });
    Engine::Templates::Register(SplashEffect, BuildSplash);
    Engine::Templates::Register(EntityShieldViewController::TemplateName, BuildShield);
    Engine::Templates::Register(EntityBerserkViewController::TemplateName, BuildBerserk);
    Engine::Templates::Register(ChainLightningAttackAnim::TemplateName, BuildChainLightning);
}

// Walks the same table with the same level bounds as RegisterAll, so a kind or level added to the
// table appears in both. Each call returns a new container holding types, levels and names, not
// built objects.
std::shared_ptr<BattleEntityObjectsContainer> BattleTemplates::CreateObjectsContainer() {
    auto container = std::make_shared<BattleEntityObjectsContainer>();
    for (const EntityTemplateSettings& settings : EntityTemplates) {
        for (int level = 1; level <= settings.maxLevel; ++level) {
            container->battleEntities.push_back(
                {settings.type, level, EntityTemplateName(settings.type, level)});
        }
    }
    return container;
}

} // namespace Game::Battle
