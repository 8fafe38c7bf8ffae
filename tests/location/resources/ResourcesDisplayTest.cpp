/*
 * Checks two ways of showing resources: counters that follow one resource of the wallet, and
 * labels that fly across the screen. The fixture's constructor registers the label template and
 * initialises the controller; a test then builds its views with Panel() or Flying() and calls
 * Open(), which creates the scope, injects the scene and runs a frame. Views must therefore exist
 * before Open(). After that, changes to the wallet or calls to the flying controller drive the
 * views, and stepped frames move the animations on.
 */
#include "balance/BalanceContainer.h"
#include "camera/CameraMoveController.h"
#include "economy/EconomySlot.h"
#include "economy/ResourcesController.h"
#include "economy/ResourcesInfo.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/resources/FlyingResourcesController.h"
#include "location/resources/ResourceUI.h"
#include "location/resources/ResourcesInfoPanel.h"
#include "support/LogCapture.h"
#include "support/SceneObjects.h"
#include "ui/Widgets/UiCounter.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Location::Resources::FlyingResourcesController;
using Game::Location::Resources::ResourcesInfoPanel;
using Game::Location::Resources::ResourceUI;

constexpr float Frame = 0.02f;

/// A screen canvas with the views the test builds, injected from a scope that holds the wallet's
/// controller over a plain economy record, the resources' info with a label template, and a camera.
class ResourcesDisplayTest : public ::testing::Test {
protected:
    ResourcesDisplayTest() {
        // The text sits on the root itself, beside the ResourceUI that refers to it, so moving or
        // scaling the root carries the text along.
        Engine::Templates::Register("TestResourceUI", [](Engine::GameObject& root) {
            root.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({200, 80});
            auto& label = root.AddComponent<Engine::UI::Text>();
            root.AddComponent<ResourceUI>().label = label;
        });
        // The name by which the flying labels find their template; one test swaps it for an
        // unknown name before Open().
        info->resourceUI = "TestResourceUI";
        camera = &Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
        // Puts the camera 10 units away from the plane z = 0, where the enemy point of the flight
        // test lies.
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
        resources->Initialize();
    }

    // The body runs before the members are destroyed, so the scene objects go while the services
    // injected into them are still alive.
    ~ResourcesDisplayTest() override { TestSupport::DestroyScene(runtime, scope); }

    // Injection happens once, here, so a view created afterwards would not be covered by it. The
    // single frame lets the views settle before a test looks at them.
    void Open() {
        Engine::DI::ContainerBuilder builder;
        // Shared pointers hand the scope the same controller and info that the fixture holds, so
        // changes a test makes through them reach the views.
        builder.RegisterInstance(resources);
        builder.RegisterInstance(info);
        builder.RegisterInstance(std::make_shared<Game::Camera::CameraMoveController>(*camera));
        scope = builder.Build();
        TestSupport::InjectScene(runtime, *scope);
        runtime.Step(Frame);
    }

    // CreateObject already supplies the RectTransform, so the result of GetComponent is used
    // without a null check.
    Engine::GameObject& Rect(const std::string& name, Engine::Transform& parent, Engine::Vector2 size) {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent);
        object.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta(size);
        return object;
    }

    // The id is both the resource to follow and the start of the object's name. The icon flag
    // decides whether the sprite tag stands before the number.
    ResourcesInfoPanel& Panel(const std::string& id, bool icon) {
        Engine::GameObject& object = Rect(id + "Panel", canvas.transform(), {300, 100});
        auto& panel = object.AddComponent<ResourcesInfoPanel>();
        panel.currentResource = id;
        panel.useResourceIcon = icon;
        panel.coinsLabel = Rect("Label", object.transform(), {300, 100}).AddComponent<Engine::UI::Text>();
        return panel;
    }

    // The counter is a sibling of the layer, not a child, and has its own offset on the canvas, so
    // the controller is given both transforms: one to hold the labels and one as the coin's
    // target.
    FlyingResourcesController& Flying() {
        Engine::GameObject& layer = Rect("Flying", canvas.transform(), {1080, 1920});
        auto& flying = layer.AddComponent<FlyingResourcesController>();
        flying.resourcesParent = layer.transform();
        coinsPanel = &Rect("CoinsPanel", canvas.transform(), {200, 80});
        coinsPanel->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({-300.0f, 800.0f});
        flying.coinsPanel = coinsPanel->transform();
        return flying;
    }

    // Searches the scene afresh on each call, so a destroyed label drops out of the result.
    std::vector<ResourceUI*> Labels() { return runtime.sceneManager().FindObjectsOfType<ResourceUI>(); }
    // Returns the first label for the resource, or null when there is none; the flight test takes
    // null as the sign that a label has finished and is gone.
    ResourceUI* LabelOf(const std::string& id) {
        for (ResourceUI* label : Labels()) {
            if (label->Resource() == id) {
                return label;
            }
        }
        return nullptr;
    }

    // Declared before canvas, whose initialiser already creates a scene object, and so constructed
    // before it.
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    Game::Economy::EconomySlot economy;
    std::shared_ptr<Game::Balance::BalanceContainer> balance =
        std::make_shared<Game::Balance::BalanceContainer>();
    // Takes economy and the balance container by reference, so it must stay declared below both.
    std::shared_ptr<Game::Economy::ResourcesController> resources =
        std::make_shared<Game::Economy::ResourcesController>(economy, *balance);
    std::shared_ptr<Game::Economy::ResourcesInfo> info = std::make_shared<Game::Economy::ResourcesInfo>();
    Engine::Camera* camera = nullptr;
    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("Canvas");
    Engine::GameObject* coinsPanel = nullptr;
    std::shared_ptr<Engine::DI::Container> scope;
};

// Two counters share one wallet, so a change to gems can be checked for leaving the coin text
// alone. The removal comes at 12 + 2.5 = 14.5 coins, yet adding 5 afterwards shows 5: the old
// amount does not return.
TEST_F(ResourcesDisplayTest, ACounterFollowsItsResourceOnly) {
    economy.SetResource("coin", 12);
    ResourcesInfoPanel& coins = Panel("coin", true);
    ResourcesInfoPanel& gems = Panel("gem", false);
    Open();
    EXPECT_EQ(coins.coinsLabel->text, "<sprite name=coin> 12");
    EXPECT_EQ(gems.coinsLabel->text, "0") << "without the picture only the number";

    resources->TryAddResource("gem", 3);
    EXPECT_EQ(gems.coinsLabel->text, "3");
    EXPECT_EQ(coins.coinsLabel->text, "<sprite name=coin> 12") << "other resources are ignored";
    resources->TryAddResource("coin", 2.5);
    EXPECT_EQ(coins.coinsLabel->text, "<sprite name=coin> 14.5");

    economy.Resources().Remove("coin");
    EXPECT_FALSE(coins.coinsLabel->gameObject().activeSelf()) << "a removed resource hides its counter";
    resources->TryAddResource("coin", 5);
    EXPECT_TRUE(coins.coinsLabel->gameObject().activeSelf());
    EXPECT_EQ(coins.coinsLabel->text, "<sprite name=coin> 5");
}

// Counting from 20 to 120 takes about a second at an even pace: after 0.5 s the label shows 20 +
// 50 = 70, and by 1.1 s it has reached 120. Right after the gain it still shows 20, since no frame
// has passed.
TEST_F(ResourcesDisplayTest, ACounterWithACountingLabelCountsToTheNewAmount) {
    economy.SetResource("coin", 20);
    ResourcesInfoPanel& coins = Panel("coin", true);
    auto& counter = coins.coinsLabel->gameObject().AddComponent<Game::UI::UiCounter>();
    counter.label = coins.coinsLabel;
    coins.counter = counter;
    Open();
    EXPECT_EQ(coins.coinsLabel->text, "<sprite name=coin> 20") << "the first amount shows at once";

    resources->TryAddResource("coin", 100);
    EXPECT_EQ(coins.coinsLabel->text, "<sprite name=coin> 20");
    runtime.StepSeconds(0.5, Frame);
    EXPECT_EQ(coins.coinsLabel->text, "<sprite name=coin> 70");
    runtime.StepSeconds(0.6, Frame);
    EXPECT_EQ(coins.coinsLabel->text, "<sprite name=coin> 120");
}

// The coin's path is a rise of coinTime, a wait of CoinDelay and a flight of coinTime. The star
// has the same rise, then needs at most half of coinTime to shrink away.
TEST_F(ResourcesDisplayTest, AKilledEnemysCoinFliesToTheCounterAndItsStarShrinksAway) {
    FlyingResourcesController& flying = Flying();
    Open();
    const Engine::Vector3 enemy{1.0f, 0.0f, 0.0f};
    // The projected enemy point is the reference for the label positions checked below.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(enemy);

    ASSERT_NE(flying.Show("coin", 5, enemy), nullptr);
    ASSERT_NE(flying.Show("star", 1, enemy), nullptr);
    ASSERT_EQ(Labels().size(), 2u);
    // These raw pointers hold only while the labels live, so the test asks LabelOf again before it
    // reads coin after a step in which a label may go.
    ResourceUI* coin = LabelOf("coin");
    ResourceUI* star = LabelOf("star");
    ASSERT_TRUE(coin != nullptr && star != nullptr);
    EXPECT_EQ(coin->label->text, "<sprite name=coin> 5");
    EXPECT_EQ(star->label->text, "<sprite name=star> 1");
    EXPECT_NEAR(coin->transform().position().x, screen.x, 0.01f) << "the label starts over the enemy";
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, 0.0f) << "and grows from nothing";

    // Both rise by deltaUp (in the layer's units) over coinTime.
    runtime.StepSeconds(flying.coinTime + 0.05, Frame);
    // lossyScale turns the layer's units into those of position(), which differ when the canvas is
    // scaled.
    const float rise = flying.deltaUp.y * flying.resourcesParent->lossyScale().y;
    EXPECT_NEAR(coin->transform().position().y, screen.y + rise, 0.5f);
    EXPECT_NEAR(coin->transform().localScale().x, 1.0f, 1e-3f);

    // The star shrinks away within half of coinTime; the coin waits, then flies to the counter.
    runtime.StepSeconds(0.5 * flying.coinTime, Frame);
    EXPECT_EQ(LabelOf("star"), nullptr);
    ASSERT_NE(LabelOf("coin"), nullptr);
    EXPECT_NEAR(coin->transform().position().y, screen.y + rise, 0.5f) << "the coin waits before its flight";

    // The steps so far come to 1.5 coinTime + 0.05 s. This one adds CoinDelay + 0.5 coinTime,
    // which makes 2 coinTime + CoinDelay + 0.05 s: just past the end of the coin's path, and early
    // enough to catch the counter's pulse.
    runtime.StepSeconds(FlyingResourcesController::CoinDelay + flying.coinTime - 0.5 * flying.coinTime,
                        Frame);
    EXPECT_EQ(LabelOf("coin"), nullptr) << "the coin is gone once it reached the counter";
    EXPECT_GT(coinsPanel->transform().localScale().x, 1.05f) << "the counter pulses as the coin arrives";
    runtime.StepSeconds(FlyingResourcesController::PanelPulseDuration + 0.05, Frame);
    EXPECT_FLOAT_EQ(coinsPanel->transform().localScale().x, 1.0f);
}

// The point is already in screen coordinates, so the label is expected at exactly (270, 480), with
// no projection through the camera.
TEST_F(ResourcesDisplayTest, APaymentFromTheScreenRisesFromThatPoint) {
    FlyingResourcesController& flying = Flying();
    Open();
    ResourceUI* label = flying.ShowFromScreen("star", 7, {270.0f, 480.0f});
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->label->text, "<sprite name=star> 7");
    EXPECT_FLOAT_EQ(label->transform().position().x, 270.0f);
    EXPECT_FLOAT_EQ(label->transform().position().y, 480.0f);
    EXPECT_EQ(label->transform().parent(), flying.resourcesParent.Get()) << "it flies in the layer";
}

// The failure must show as a null result and a logged error, with no half-built label left in the
// scene.
TEST_F(ResourcesDisplayTest, WithoutItsTemplateNothingFliesAndTheReasonIsLogged) {
    info->resourceUI = "NoSuchTemplate";
    FlyingResourcesController& flying = Flying();
    Open();
    EXPECT_EQ(flying.Show("coin", 5, Engine::Vector3::Zero()), nullptr);
    EXPECT_TRUE(Labels().empty());
    EXPECT_GT(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
