#include "CellsTileFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/OffscreenShot.h"
#include "ui/Widgets/ButtonView.h"

#include <gtest/gtest.h>

namespace TilesTest {
namespace {

using Game::Location::Tiles::CellsTileCard;
using RenderTests::PixelProbe;
using RenderTests::Rgb;

/// The tile choice window drawn offscreen on the default 540 × 960 window.
class ChooseCellsTileModalScreenshot : public CellsTileFixture {
protected:
    void SetUp() override { ASSERT_NE(shot.renderer, nullptr) << shot.error; }

    std::unique_ptr<PixelProbe> Shoot() {
        std::unique_ptr<PixelProbe> picture = shot.Shoot();
        EXPECT_NE(picture, nullptr);
        return picture;
    }

    TestSupport::OffscreenShot shot{"ChooseCellsTileModal"};
};

TEST_F(ChooseCellsTileModalScreenshot, ThreeReadableCardsSideBySideOnTheScreen) {
    SetWave({"1\t1\tSkeleton\t1\t2\tsingle\tlong\tmirrorL\tattack\tsquare\tplain"});
    Open(LocationState::WaitingChoosingCells);
    Step(20); // the window's opening and the cards' scale-in are over
    const std::unique_ptr<PixelProbe> picture = Shoot();
    ASSERT_TRUE(picture != nullptr && picture->loaded());

    const std::vector<CellsTileCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(picture->width()),
                              static_cast<float>(picture->height())};
    float previousRight = -1.0f;
    for (CellsTileCard* card : cards) {
        const Engine::Rect rect = card->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        EXPECT_GE(rect.xMin(), screen.xMin()) << card->nameLabel->text;
        EXPECT_LE(rect.xMax(), screen.xMax()) << card->nameLabel->text;
        EXPECT_GT(rect.xMin(), previousRight) << "cards stand side by side without overlapping";
        previousRight = rect.xMax();
        // The name fits its label, the longest buff name included.
        const Engine::UI::Text& name = *card->nameLabel;
        EXPECT_LE(name.preferredWidth(), name.rectTransform()->rect().width) << name.text;
        // The choose button is a big target on a phone: at least 40 px high on the smallest window.
        const Engine::Rect button =
            card->chooseButton->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
        EXPECT_GE(button.height, 40.0f);
        // The card is painted: its middle, under the description, is the card colour.
        const Rgb middle = picture->At(rect.center().x, rect.yMin() + rect.height * 0.25f);
        EXPECT_TRUE(middle.Near({244, 235, 214}, 20)) << middle;
    }
}

} // namespace
} // namespace TilesTest
