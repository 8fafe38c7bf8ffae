/*
 * Tests the button that sells a shop restock for coins. The fixture builds a small canvas around
 * it, with a real resources controller over a test wallet and a stub that counts restocks. A press
 * should take the price and restock once, but only if the wallet can pay. The button is also
 * expected to follow later changes: coins decide whether it is interactable, the location phase
 * decides whether its object is active. Build must run first in a test, after any change to the
 * balance tables.
 */
#include "merge/shop/RerollMergeShopButton.h"

#include "economy/EconomySlot.h"
#include "economy/ResourcesController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/IMergeUnitsShopController.h"
#include "merge/MergeBoardFixture.h"
#include "merge/shop/MergeShopInfo.h"
#include "ui/Widgets/ButtonView.h"

namespace MergeTest {
namespace {

using Game::Merge::RerollMergeShopButton;
using Game::Progress::LocationState;

// Replaces the real shop controller, so a paid reroll shows up as a number and needs no board or
// units.
class CountingRestocks : public Game::Merge::IMergeUnitsShopController {
public:
    using Interfaces = Engine::DI::Implements<Game::Merge::IMergeUnitsShopController>;
    void RerollShop() override { ++restocks; }
    int restocks = 0;
};

class RerollButtonTest : public MergeBoardFixture {
protected:
    // The button listens to the wallet, which goes with this fixture: it goes first.
    ~RerollButtonTest() override {
        // The canvas exists only once Build has run. DestroyImmediate takes the button down here
        // and now, while the wallet it listens to is still alive.
        if (canvasObject != nullptr) {
            Engine::DestroyImmediate(canvasObject);
        }
        resources->Dispose();
    }

    /// The button with `coins` in the wallet, in the phase `phase`.
    void Build(double coins, LocationState phase = LocationState::WaitingBattle) {
        economy.SetResource("coin", coins);
        resources->Initialize();
        // The phase is set before the button exists, so the button has to read the current value
        // when it starts and cannot rely on a change event.
        storage.Get<Game::Progress::ProgressSlot>()->LocationState->SetValue(phase);
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(storage);
        builder.RegisterInstance(resources);
        builder.RegisterInstance(restocks).AsImplementedInterfaces();
        builder.RegisterInstance(balance);
        scope = builder.Build();

        // Lives to the end of Build, so the components are added, wired and injected within one
        // batch.
        Engine::Runtime::AwakeBatch batch(runtime);
        Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("Canvas");
        canvasObject = &canvas.gameObject();
        Engine::GameObject& root =
            Engine::UI::RectTransform::CreateObject("RerollShopButton", &canvas.transform());
        Engine::GameObject& buttonObject =
            Engine::UI::RectTransform::CreateObject("Button", &root.transform());
        auto& image = buttonObject.AddComponent<Engine::UI::Image>();
        button = &buttonObject.AddComponent<Engine::UI::Button>();
        Engine::GameObject& label =
            Engine::UI::RectTransform::CreateObject("PriceLabel", &buttonObject.transform());
        price = &label.AddComponent<Engine::UI::Text>();
        view = &root.AddComponent<Game::UI::ButtonView>();
        // The view's references are filled by hand, and RerollMergeShopButton is added to the same
        // object afterwards.
        view->button = button;
        view->image = image;
        view->priceLabel = price;
        reroll = &root.AddComponent<RerollMergeShopButton>();
        // Injection starts at the canvas object and comes last, when the components below it have
        // all been added.
        scope->InjectGameObject(canvas.gameObject());
    }

    double Coins() const { return economy.GetResource("coin"); }

    Game::Economy::EconomySlot economy;
    // Built from `economy`, so it must stay declared after it: members are initialised in
    // declaration order and destroyed in reverse.
    std::shared_ptr<Game::Economy::ResourcesController> resources =
        std::make_shared<Game::Economy::ResourcesController>(economy, *balance);
    std::shared_ptr<CountingRestocks> restocks = std::make_shared<CountingRestocks>();
    Engine::GameObject* canvasObject = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::Text* price = nullptr;
    Game::UI::ButtonView* view = nullptr;
    RerollMergeShopButton* reroll = nullptr;
};

TEST_F(RerollButtonTest, PaysFiveCoinsOnceAndRestocks) {
    Build(12);
    EXPECT_EQ(price->text, "<sprite name=coin>5");
    EXPECT_TRUE(button->IsInteractable());

    button->Press();

    // 12 − 5 leaves 7, which still pays for another reroll, so the button stays interactable.
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(restocks->restocks, 1);
    EXPECT_TRUE(button->IsInteractable());
}

// The price is the shop table's "Reroll price"; without the table it is the built-in 5.
TEST_F(RerollButtonTest, ThePriceComesFromTheShopTable) {
    auto shop = std::make_shared<Game::Merge::MergeShopInfo>();
    shop->LoadStoredRows("Setting\tValue\nReroll price\t8\n", "balance/shop.tsv", nullptr);
    // The table has to be in the balance before Build, which registers the balance and creates the
    // button that reads the price.
    balance->tables.push_back(shop);
    Build(12);
    EXPECT_EQ(reroll->RerollPrice(), 8);
    EXPECT_EQ(price->text, "<sprite name=coin>8");
    button->Press();
    // 12 − 8 leaves 4, less than the next price of 8.
    EXPECT_EQ(Coins(), 4);
    EXPECT_EQ(restocks->restocks, 1);
    EXPECT_FALSE(button->IsInteractable()) << "4 coins do not pay 8";
}

TEST_F(RerollButtonTest, WithoutFiveCoinsIsDisabledAndRefusesTheReroll) {
    Build(4);
    EXPECT_FALSE(button->IsInteractable());

    // A press on a disabled button must do nothing; the direct call below skips the button and so
    // tests the check inside Reroll itself.
    button->Press();
    reroll->Reroll(); // even when reached from code

    EXPECT_EQ(Coins(), 4);
    EXPECT_EQ(restocks->restocks, 0);
}

TEST_F(RerollButtonTest, FollowsTheWalletAndThePhase) {
    Build(4);

    // The fifth coin reaches the price exactly, which is enough. Paying it then empties the wallet
    // and disables the button again, with no rebuild in between.
    resources->TryAddResource("coin", 1);
    EXPECT_TRUE(button->IsInteractable());
    button->Press();
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(button->IsInteractable());

    EXPECT_TRUE(button->gameObject().activeSelf());
    // The phase hides the button object altogether, unlike a lack of coins, which only makes it
    // not interactable. Going back to the wait shows it again.
    storage.Get<Game::Progress::ProgressSlot>()->LocationState->SetValue(LocationState::BattleInProgress);
    EXPECT_FALSE(button->gameObject().activeSelf());
    storage.Get<Game::Progress::ProgressSlot>()->LocationState->SetValue(LocationState::WaitingBattle);
    EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(RerollButtonTest, IsHiddenOutsideTheWaitForTheBattle) {
    Build(12, LocationState::WaitingChoosingCells);

    EXPECT_FALSE(button->gameObject().activeSelf());
}

} // namespace
} // namespace MergeTest
