/*
 * Checks how the menu's tab buttons switch views and how the fight tab shows the current location.
 * The scenes are put together by hand on the fixture's canvas before Open, which wakes them and
 * brings up the first state. After that the tests click a button or change the progress and read
 * the visible parts again.
 */
#include "MenuFixture.h"
#include "menu/MenuFightView.h"
#include "menu/MenuTabButton.h"
#include "menu/MenuUi.h"

namespace MenuTests {
namespace {

using Game::Menu::MenuFightView;
using Game::Menu::MenuTabButton;

class MenuTabsTest : public MenuFixture {
protected:
    // Makes a button in the bar together with the view it controls. The view goes under the
    // canvas, so canvas must be set before the first call. Its name is the tab's name with View
    // added, as in FightView.
    MenuTabButton& Tab(Engine::GameObject& bar, const std::string& name, bool isDefault) {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject(name, &bar.transform());
        object.AddComponent<Engine::UI::Image>();
        auto& tab = object.AddComponent<MenuTabButton>();
        tab.isDefault = isDefault;
        tab.bg = *object.GetComponent<Engine::UI::Image>();
        tab.selectedSprite = "on";
        tab.deselectedSprite = "off";
        tab.button = object.AddComponent<Engine::UI::Button>();
        tab.label = Engine::UI::RectTransform::CreateObject("Label", &object.transform())
                        .AddComponent<Engine::UI::Text>();
        tab.targetViews = {Engine::Ref<Engine::GameObject>(
            Engine::UI::RectTransform::CreateObject(name + "View", &canvas->transform()))};
        return tab;
    }
};

TEST_F(MenuTabsTest, TheDefaultTabIsShownAndSelectingAnotherHidesIt) {
    canvas = &Engine::UI::Canvas::Create("MenuCanvas");
    Engine::GameObject& bar = Engine::UI::RectTransform::CreateObject("TabBar", &canvas->transform());
    MenuTabButton& upgrades = Tab(bar, "Upgrades", false);
    // The default tab is the second in the bar, so the test would notice a bar that simply selects
    // its first button.
    MenuTabButton& fight = Tab(bar, "Fight", true);
    Open();

    EXPECT_TRUE(fight.IsSelected());
    EXPECT_TRUE(fight.targetViews[0]->activeSelf());
    EXPECT_FALSE(upgrades.targetViews[0]->activeSelf());
    EXPECT_EQ(fight.bg->sprite, "on");
    EXPECT_EQ(upgrades.bg->sprite, "off");
    EXPECT_TRUE(fight.label->gameObject().activeSelf());
    EXPECT_FALSE(upgrades.label->gameObject().activeSelf()) << "only the selected tab is named";

    // The click goes through the button's event, which also proves that the tab subscribed to it
    // when it woke.
    upgrades.button->onClick.Invoke();
    EXPECT_TRUE(upgrades.IsSelected());
    EXPECT_FALSE(fight.IsSelected());
    EXPECT_TRUE(upgrades.targetViews[0]->activeSelf());
    EXPECT_FALSE(fight.targetViews[0]->activeSelf());
    EXPECT_EQ(upgrades.bg->sprite, "on");
    EXPECT_EQ(fight.bg->sprite, "off");
}

TEST_F(MenuTabsTest, TheFightTabNamesTheCurrentLocation) {
    canvas = &Engine::UI::Canvas::Create("MenuCanvas");
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Fight", &canvas->transform());
    auto& fight = object.AddComponent<MenuFightView>();
    auto label = [&](const std::string& name) {
        return Engine::Ref<Engine::UI::Text>(
            Engine::UI::RectTransform::CreateObject(name, &object.transform())
                .AddComponent<Engine::UI::Text>());
    };
    fight.locationIndexLabel = label("Index");
    fight.locationNameLabel = label("Name");
    fight.locationImage = Engine::UI::RectTransform::CreateObject("Image", &object.transform())
                              .AddComponent<Engine::UI::Image>();
    // These marks show whether the tab wrote to a field: they must survive a location without a
    // description and be replaced by one that has it.
    fight.locationNameLabel->text = "as it was";
    fight.locationImage->sprite = "as it was";
    // MenuUi sits on an object of its own and reaches the fight tab through its list, so the first
    // fill below comes from the menu and not from a call in the test.
    auto& menu = Engine::GameObject::Create("MenuUi").AddComponent<Game::Menu::MenuUi>();
    menu.tabs = {Engine::Ref<Game::Menu::MenuTabView>(fight)};
    // The fixture's table describes location 2 alone, so for 3 there is an index to show but no
    // name or picture.
    Progress().SetLocation(3);
    Open(); // the menu fills its tabs before its first frame

    EXPECT_EQ(fight.locationIndexLabel->text, "Location 3");
    EXPECT_EQ(fight.locationNameLabel->text, "as it was") << "location 3 is not described";
    EXPECT_EQ(fight.locationImage->sprite, "as it was");

    Progress().SetLocation(2);
    // Changing the location does not by itself count as a refill here; Init is called again to
    // read it. The table's key location.gloomwood then appears as its English text, and its icon
    // column gives the sprite.
    fight.Init();
    EXPECT_EQ(fight.locationIndexLabel->text, "Location 2");
    EXPECT_EQ(fight.locationNameLabel->text, "Gloomwood");
    EXPECT_EQ(fight.locationImage->sprite, "location_2");
}

} // namespace
} // namespace MenuTests
