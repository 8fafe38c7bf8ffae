#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/BattleEndPopup.h"
#include "location/limits/WarriorsLimitUpgradeButton.h"
#include "location/resources/FlyingResourcesController.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "scenes/resources/ResourcesDisplayBuilder.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace EndToEnd {
namespace {

using Game::Location::BattleScreen::BattleEndPopup;

Engine::Rect RectOf(const Engine::GameObject& object) {
    return object.GetComponent<Engine::UI::RectTransform>()->ScreenRect();
}

/// The part of a label's rectangle its centred text covers.
Engine::Rect TextExtent(const Engine::UI::Text& text) {
    const auto& rect = *text.gameObject().GetComponent<Engine::UI::RectTransform>();
    const Engine::Rect box = rect.ScreenRect();
    const float scale = box.width / rect.rect().width;
    const float width = std::min(box.width, text.preferredWidth() * scale);
    const float height = std::min(box.height, text.preferredHeight() * scale);
    const Engine::Vector2 centre = box.center();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The stars paid rise over the end popup while it shows the waves completed and "New best!": the whole
// way of the label (its full size, from the start to the top of the rise) stays clear of the popup's texts.
TEST(ScreenLayoutTest, TheStarsPaidRiseClearOfTheEndPopupsTexts) {
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    Engine::PlayerPrefs::Unload();
    GameSession game(3);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    auto& popup = *game.runtime.sceneManager().FindObjectsOfType<BattleEndPopup>(true).front();
    auto& flying = *game.runtime.sceneManager()
                        .FindObjectsOfType<Game::Location::Resources::FlyingResourcesController>(true)
                        .front();
    popup.gameObject().SetActive(true); // as shown, with the panel at rest
    popup.bestRecordPanel->SetActive(true);
    popup.wavesCount->text = "5";
    popup.starsAmount->text = "12";
    game.Frame();
    game.Frame();

    ASSERT_NE(popup.starsFlightStart.Get(), nullptr);
    const Engine::Vector2 start = popup.starsFlightStart->ScreenRect().center();
    const float scale = flying.resourcesParent->lossyScale().y; // screen pixels per canvas unit
    Engine::GameObject* pill = Engine::Instantiate(Game::Scenes::ResourceUITemplateName);
    ASSERT_NE(pill, nullptr);
    const Engine::Vector2 label = pill->GetComponent<Engine::UI::RectTransform>()->sizeDelta() * scale;
    Engine::DestroyImmediate(pill);
    const float rise = flying.deltaUp.y * scale;
    const Engine::Rect way{start.x - label.x / 2, start.y - label.y / 2, label.x, rise + label.y};

    EXPECT_FALSE(Overlap(way, TextExtent(*popup.wavesLabel))) << "the waves title";
    EXPECT_FALSE(Overlap(way, TextExtent(*popup.wavesCount))) << "the waves count";
    EXPECT_FALSE(Overlap(way, RectOf(*popup.bestRecordPanel))) << "the new best badge";
    EXPECT_FALSE(Overlap(way, TextExtent(*popup.starsAmount))) << "the star count";
    Engine::Transform* star = popup.centerPanel->transform().Find("Stars/StarIcon");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(Overlap(way, RectOf(star->gameObject()))) << "it rises from the star picture";
    Engine::PlayerPrefs::Unload();
}

// The tutorial's hand over "Limits" bobs up and down; at every point of the bob it touches the button and
// leaves its word readable.
TEST(ScreenLayoutTest, TheTutorialsHandOverTheLimitsButtonStaysClearOfItsWord) {
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    Engine::PlayerPrefs::Unload();
    GameSession game(3);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    auto& panel = *game.Visible<Game::Location::Spawn::SpawnUnitsPanel>().front();
    auto& limits = *game.Visible<Game::Location::Limits::WarriorsLimitUpgradeButton>().front();
    ASSERT_NE(panel.UpgradePointer(), nullptr);
    Engine::Transform* hand = panel.UpgradePointer()->Find("Hand");
    Engine::Transform* word = limits.transform().Find("Caption");
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(word, nullptr);
    panel.ShowUpgradeTooltip();
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int frame = 0; frame < 90; ++frame) { // one and a half bobs
        game.Frame();
        const Engine::Rect handRect = RectOf(hand->gameObject());
        lowest = std::min(lowest, handRect.yMin());
        highest = std::max(highest, handRect.yMin());
        ASSERT_FALSE(Overlap(handRect, TextExtent(*word->gameObject().GetComponent<Engine::UI::Text>())))
            << "frame " << frame;
        ASSERT_TRUE(Overlap(handRect, RectOf(limits.gameObject()))) << "frame " << frame;
    }
    EXPECT_GT(highest - lowest, 5.0f) << "the hand bobs";
    Engine::PlayerPrefs::Unload();
}

} // namespace
} // namespace EndToEnd
