#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "economy/EconomySlot.h"
#include "economy/GlobalUpgradesSlot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/Language.h"
#include "localization/Localizator.h"
#include "menu/MenuLevelView.h"
#include "menu/MenuTabButton.h"
#include "menu/MenuUpgradeView.h"
#include "menu/MenuUpgradesView.h"
#include "support/LogCapture.h"
#include "support/OffscreenShot.h"

#include <gtest/gtest.h>
#include <memory>

namespace EndToEnd {
namespace {

using Game::Menu::MenuUpgradesView;
using Game::Menu::MenuUpgradeView;

/// A label's text fits its rectangle: its lines (wrapped where it wraps) are no wider and no taller.
void ExpectFits(const Engine::UI::Text& label) {
    const Engine::Rect rect = label.rectTransform()->rect();
    EXPECT_LE(label.preferredHeight(), rect.height + 0.5f) << label.text;
    if (!label.wrapping) {
        EXPECT_LE(label.preferredWidth(), rect.width + 0.5f) << label.text;
    }
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

/// The menu of a player back from location 2 with five upgrades bought, drawn offscreen on the default
/// 540 × 960 window with the upgrades tab open.
class MenuScreenshot : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(shot.renderer, nullptr) << shot.error; }

    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    TestSupport::OffscreenShot shot{"MenuUpgrades"};
};

TEST_F(MenuScreenshot, TheUpgradeTrackShowsTheNextUpgradeReadablyInTheMiddle) {
    Game::Localization::Localizator::SetRunLanguage(Game::Localization::Language::English);
    GameSession game(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    game.Storage().Get<Game::Economy::GlobalUpgradesSlot>()->UpgradesBought = {1, 2, 3, 4, 5};
    game.Storage().Get<Game::Economy::EconomySlot>()->SetResource("star", 9);
    game.runtime.sceneManager().LoadScene("Menu");
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(); }, 1.0));
    game.RunUntil([] { return false; }, 0.5);
    for (auto* tab : game.Visible<Game::Menu::MenuTabButton>()) {
        if (tab->gameObject().name() == "UpgradesTab") {
            tab->button->onClick.Invoke();
        }
    }
    game.RunUntil([] { return false; }, 1.5); // the glide to the next upgrade is over

    const std::unique_ptr<RenderTests::PixelProbe> shown = shot.Shoot();
    ASSERT_TRUE(shown != nullptr && shown->loaded());
    const RenderTests::PixelProbe& picture = *shown;
    const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(picture.width()),
                              static_cast<float>(picture.height())};

    const std::vector<MenuUpgradesView*> views = game.Visible<MenuUpgradesView>();
    ASSERT_EQ(views.size(), 1u) << "the upgrades tab is shown";
    const MenuUpgradeView* current = views[0]->Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->UpgradeInfo().Id, 6);
    EXPECT_EQ(current->title->text, "Attack +10%");
    EXPECT_EQ(views[0]->levelLabels[0]->text, "Level 2");

    // The next upgrade stands in the middle of the screen with its buy button on it.
    const Engine::Rect card = current->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    EXPECT_NEAR(card.center().x, screen.width / 2.0f, 2.0f);
    const Engine::Rect button = current->buyButton->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    EXPECT_TRUE(Inside(button, screen));
    EXPECT_GE(button.height, 40.0f) << "a big enough target on the smallest window";
    EXPECT_TRUE(current->CanBuy()) << "9 stars pay for 6";

    // Every text of the track fits its place, the title of every upgrade included, in every language.
    using Game::Localization::Localizator;
    for (const Game::Localization::Language language : Localizator::Languages()) {
        SCOPED_TRACE(Game::Localization::LanguageName(language));
        Localizator::SetRunLanguage(language);
        views[0]->Refresh();
        for (const auto& row : views[0]->ItemsUpgrade()) {
            ExpectFits(*row->statLabel);
            ExpectFits(*row->buyButtonLabel);
            row->title->text = Localizator::Get(MenuUpgradeView::StatName(row->UpgradeInfo())) + " " +
                               MenuUpgradeView::StatText(row->UpgradeInfo());
            ExpectFits(*row->title);
        }
        for (const auto& marker : views[0]->ItemsLevel()) {
            ExpectFits(*marker->levelLabel);
        }
        ExpectFits(*views[0]->levelLabels[0]);
    }
    Localizator::SetRunLanguage(Game::Localization::Language::English);

    // The reached card is painted in its colour, a locked one in grey.
    const Engine::Rect locked =
        views[0]->ItemsUpgrade()[7]->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    const RenderTests::Rgb reached = picture.At(card.center().x, card.yMin() + card.height * 0.45f);
    EXPECT_TRUE(reached.Near({60, 82, 144}, 24)) << reached;
    if (Inside(locked, screen)) {
        const RenderTests::Rgb grey = picture.At(locked.center().x, locked.yMin() + locked.height * 0.45f);
        EXPECT_TRUE(grey.Near({74, 83, 112}, 24)) << grey;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
} // namespace EndToEnd
