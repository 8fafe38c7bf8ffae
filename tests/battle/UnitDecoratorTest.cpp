/*
 * Checks the decorator callback that RegisterAll takes and that runs when a unit template is
 * instantiated. Recorder supplies a decorator that logs each call into a vector and marks the root
 * it was given; the tests then instantiate templates by name and compare the log and the mark with
 * the copy they got back. Registration has to come before Instantiate, and the latest one decides
 * what a copy gets.
 */
#include "balance/EntityType.h"
#include "battle/BattleEntity.h"
#include "battle/templates/BattleTemplates.h"
#include "battle/templates/EntityTemplateSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Battle::BattleTemplates;
using Game::Battle::EntityTemplates;

/// Marks a copy the decorator has finished.
class DecorationMark : public Engine::Component {};

// One run of the decorator. The pointers do not own anything. The two flags are taken during the
// call, because a look at the finished copy could not tell whether the parts were there before the
// decorator or came after it.
struct Call {
    Engine::GameObject* root;
    Engine::Transform* model;
    bool modelHasPicture; ///< The picture was on the model when the decorator ran.
    bool rootIsEntity;    ///< The battle's own parts were on the root when the decorator ran.
};

class UnitDecoratorTest : public ::testing::Test {
protected:
    // The returned function keeps a reference to the vector, so the vector must outlive every
    // Instantiate made while this decorator is registered.
    BattleTemplates::UnitDecorator Recorder(std::vector<Call>& calls) {
        return [&calls](Engine::GameObject& root, Engine::Transform& model) {
            calls.push_back({&root, &model,
                             model.gameObject().GetComponent<Engine::SpriteRenderer>() != nullptr,
                             root.GetComponent<Game::Battle::BattleEntity>() != nullptr});
            root.AddComponent<DecorationMark>();
        };
    }

    // Declared before the calls, so it is built first and destroyed last. Instantiate is not
    // handed a runtime, yet the tests need one alive throughout.
    Engine::Runtime runtime;
    std::vector<Call> calls;
};

// Every copy of a unit template is decorated exactly once, with its own root and its "Model" child;
// enemies and the other battle templates never are.
TEST_F(UnitDecoratorTest, CalledOncePerUnitCopyWithItsRootAndModel) {
    BattleTemplates::RegisterAll(Recorder(calls));
    int units = 0;
    for (const auto& settings : EntityTemplates) {
        const bool isUnit = Game::Balance::IsUnitType(settings.type);
        for (int level = 1; level <= settings.maxLevel; ++level) {
            const std::string name = BattleTemplates::EntityTemplateName(settings.type, level);
            // Emptied for each copy, so that the size of 1 checked below speaks of this copy
            // alone.
            calls.clear();
            Engine::GameObject* copy = Engine::Instantiate(name);
            ASSERT_NE(copy, nullptr) << name;
            Engine::Transform* model = copy->transform().Find("Model");
            ASSERT_NE(model, nullptr) << name;
            // For an enemy both traces must be missing: no logged call and no mark on the root.
            if (!isUnit) {
                EXPECT_TRUE(calls.empty()) << name;
                EXPECT_EQ(copy->GetComponent<DecorationMark>(), nullptr) << name;
                continue;
            }
            ++units;
            ASSERT_EQ(calls.size(), 1u) << name;
            EXPECT_EQ(calls[0].root, copy) << name;
            EXPECT_EQ(calls[0].model, model) << name;
            EXPECT_TRUE(calls[0].modelHasPicture) << name;
            EXPECT_TRUE(calls[0].rootIsEntity) << name;
            EXPECT_NE(copy->GetComponent<DecorationMark>(), nullptr) << name;
        }
    }
    // Keeps the test from passing without having checked a decorated copy, as it would if no
    // template counted as a unit.
    EXPECT_GT(units, 0);

    // Effects and projectiles are instantiated by name as well, but must not reach the decorator.
    // The log is emptied first because the last unit of the loop may have left its call in it.
    calls.clear();
    for (const char* other : {BattleTemplates::ExplodeEffect, BattleTemplates::HealEffect,
                              BattleTemplates::SplashEffect, "ArrowProjectile", "MagicProjectile"}) {
        ASSERT_NE(Engine::Instantiate(other), nullptr) << other;
    }
    EXPECT_TRUE(calls.empty());
}

// Two copies of one template must give two calls, in the order of creation and each with its own
// objects. Decorating the template once and copying the result would fail here, since the log
// would not hold both roots.
TEST_F(UnitDecoratorTest, EachCopyIsDecoratedOnItsOwn) {
    BattleTemplates::RegisterAll(Recorder(calls));
    const std::string name = BattleTemplates::EntityTemplateName(Game::Balance::EntityType::Spider, 1);
    Engine::GameObject* first = Engine::Instantiate(name);
    Engine::GameObject* second = Engine::Instantiate(name);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].root, first);
    EXPECT_EQ(calls[1].root, second);
    EXPECT_EQ(calls[0].model, first->transform().Find("Model"));
    EXPECT_EQ(calls[1].model, second->transform().Find("Model"));
}

// Registering again replaces the decorator; registering without one builds plain units.
TEST_F(UnitDecoratorTest, LaterRegistrationReplacesTheDecorator) {
    // Has its own log, so a call that still went to the replaced decorator would show up here and
    // not be mistaken for one of the new decorator.
    std::vector<Call> earlier;
    BattleTemplates::RegisterAll(Recorder(earlier));
    BattleTemplates::RegisterAll(Recorder(calls));
    const std::string name = BattleTemplates::EntityTemplateName(Game::Balance::EntityType::Wizard, 2);
    ASSERT_NE(Engine::Instantiate(name), nullptr);
    EXPECT_TRUE(earlier.empty());
    EXPECT_EQ(calls.size(), 1u);

    // The same template name is used again after this, so the plain copy shows that Instantiate
    // follows the current registration and does not reuse the decorated build.
    BattleTemplates::RegisterAll();
    calls.clear();
    Engine::GameObject* plain = Engine::Instantiate(name);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(plain->GetComponent<Game::Battle::BattleEntity>(), nullptr);
    EXPECT_EQ(plain->GetComponent<DecorationMark>(), nullptr);
}

} // namespace
