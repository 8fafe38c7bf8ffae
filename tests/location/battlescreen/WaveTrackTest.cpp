/*
 * Covers the two displays of wave progress: a track of marks with a growing line, and a counter
 * with the wave number and the enemies left. The number of waves is set before Open or before the
 * injection, since the panels take it up there. After that the tests change the wave or the
 * location state, or invoke the battle's events, and compare sprites, widths and texts.
 */
#include "BattleScreenFixture.h"
#include "location/battlescreen/WavePanel.h"
#include "location/battlescreen/WavesProgressPanel.h"

#include <iterator>
#include <string>
#include <vector>

namespace BattleScreenTest {
namespace {

using Game::Location::BattleScreen::WavePanel;
using Game::Location::BattleScreen::WavesProgressPanel;
using Game::Progress::LocationState;

// Shared by the builder and the expected widths, so the expectations can be written as fractions
// of the whole line.
constexpr float LineWidth = 800.0f;

class WaveTrackTest : public BattleScreenFixture {
protected:
    WavePanel& BuildTrack() {
        Engine::GameObject& root = Rect("WavePanel", {LineWidth, 100});
        auto& panel = root.AddComponent<WavePanel>();
        // Built at full width because the panel takes its maximum from the line before shrinking
        // it to 0.
        panel.completeLine = Rect("CompleteLine", {LineWidth, 20}, &root.transform())
                                 .GetComponent<Engine::UI::RectTransform>();
        Engine::GameObject& marks = Rect("WaveMarks", {LineWidth, 60}, &root.transform());
        panel.waveMarksContainer = marks.transform();
        panel.waveMark = Image("WaveMark", &marks.transform());
        panel.waveMarkEmptySprite = "empty";
        panel.waveMarkSuccessSprite = "success";
        return panel;
    }

    WavesProgressPanel& BuildCounter() {
        Engine::GameObject& root = Rect("WavesProgressPanel");
        auto& panel = root.AddComponent<WavesProgressPanel>();
        panel.showOnLocationState = LocationState::BattleInProgress;
        panel.wavesLabel = Label("WavesLabel", &root.transform());
        panel.enemiesLabel = Label("EnemiesLabel", &root.transform());
        panel.waveProgress = Image("Bar", &root.transform());
        return panel;
    }

    // A mark whose Ref has lost its object is listed as "gone", so the comparison fails with
    // readable text instead of a null dereference.
    static std::vector<std::string> MarkSprites(const WavePanel& panel) {
        std::vector<std::string> sprites;
        for (const auto& mark : panel.waveMarks) {
            sprites.push_back(mark ? mark->sprite : "gone");
        }
        return sprites;
    }
    static float Width(const WavePanel& panel) { return panel.completeLine->rect().width; }
};

TEST_F(WaveTrackTest, FiveWavesShowFourMarksAndTheLineReachesTheLastMarkWon) {
    battle->wavesCount = 5;
    WavePanel& panel = BuildTrack();
    Open();
    EXPECT_FLOAT_EQ(panel.completeLineMaxWidth, LineWidth);
    EXPECT_EQ(MarkSprites(panel), (std::vector<std::string>{"empty", "empty", "empty", "empty"}));
    // The container began with the single WaveMark child and must end with exactly four, so no
    // spare mark may be left beside those in `waveMarks`.
    EXPECT_EQ(panel.waveMarksContainer->childCount(), 4u);
    EXPECT_FLOAT_EQ(Width(panel), 0.0f);

    struct Step {
        int wave;
        std::vector<std::string> marks;
        float width;
    };
    // After wave w the first w marks are won and the line covers (w - 1)/4 of the width: 0 for
    // wave 1, 200 for wave 2, 600 for wave 4. The jump from 2 to 4 also checks that marks passed
    // over in between are filled.
    const Step steps[] = {
        {1, {"success", "empty", "empty", "empty"}, 0.0f},
        {2, {"success", "success", "empty", "empty"}, LineWidth / 4.0f},
        {4, {"success", "success", "success", "success"}, LineWidth * 3.0f / 4.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.wave);
        battle->wave.SetValue(step.wave);
        EXPECT_EQ(MarkSprites(panel), step.marks);
        EXPECT_FLOAT_EQ(Width(panel), step.width);
    }
}

TEST_F(WaveTrackTest, MarksFollowTheNumberOfWavesAndNoWavesHideTheTrack) {
    struct Case {
        int waves;
        std::size_t marks;
        bool shown;
    };
    // There is one mark fewer than waves, so 3 waves give 2 and 2 give 1, but a single wave still
    // gets its one mark. Zero waves give none and switch the panel's object off.
    const Case cases[] = {{1, 1, true}, {2, 1, true}, {3, 2, true}, {0, 0, false}};
    std::vector<WavePanel*> panels;
    while (panels.size() < std::size(cases)) {
        panels.push_back(&BuildTrack());
    }
    // Each panel reads the number of waves when it is injected.
    Engine::DI::ContainerBuilder builder;
    // Builds a scope by hand instead of calling Open, because each panel needs a different number
    // of waves and so has to be injected by itself.
    builder.RegisterInstance(battle).As<Game::Location::Waves::IWaveController>();
    scope = builder.Build();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(cases[i].waves);
        battle->wavesCount = cases[i].waves;
        scope->InjectGameObject(panels[i]->gameObject());
        EXPECT_EQ(panels[i]->waveMarks.size(), cases[i].marks);
        EXPECT_EQ(panels[i]->gameObject().activeSelf(), cases[i].shown);
    }
}

TEST_F(WaveTrackTest, CounterShowsTheWaveAndTheEnemiesLeftDuringAWave) {
    battle->wavesCount = 5;
    Progress().LocationState->SetValue(LocationState::WaitingBattle);
    WavesProgressPanel& panel = BuildCounter();
    Open();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // The label shows the wave value plus one: 0 reads as "Wave 1/5" and 2 as "Wave 3/5".
    EXPECT_EQ(panel.wavesLabel->text, "Wave 1/5");

    battle->wave.SetValue(2);
    // Both counts are in place before `battleStart`, because the label has to read 8/8 without
    // `enemiesChanged` having been invoked.
    battle->enemyCount = 8;
    battle->spawnedEnemyCount = 8;
    Progress().LocationState->SetValue(LocationState::BattleInProgress);
    battle->battleStart.Invoke();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.wavesLabel->text, "Wave 3/5");
    EXPECT_EQ(panel.enemiesLabel->text, "Enemies 8/8");
    EXPECT_FLOAT_EQ(panel.waveProgress->fillAmount, 0.0f);

    // The arguments are the enemies left and the enemies spawned. The bar shows the share already
    // beaten: (8 - 3)/8 = 0.625.
    battle->enemiesChanged.Invoke(3, 8);
    EXPECT_EQ(panel.enemiesLabel->text, "Enemies 3/8");
    EXPECT_FLOAT_EQ(panel.waveProgress->fillAmount, 5.0f / 8.0f);

    // The wave's end removes the enemies: nothing spawned, an empty bar.
    battle->enemiesChanged.Invoke(0, 0);
    EXPECT_EQ(panel.enemiesLabel->text, "Enemies 0/0");
    EXPECT_FLOAT_EQ(panel.waveProgress->fillAmount, 0.0f);
}

// The state set here is the one the counter is configured to appear in, so it is the missing waves
// that keep it hidden.
TEST_F(WaveTrackTest, CounterStaysHiddenInItsPhaseWhenTheLocationHasNoWaves) {
    battle->wavesCount = 0;
    WavesProgressPanel& panel = BuildCounter();
    Open();
    Progress().LocationState->SetValue(LocationState::BattleInProgress);
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

} // namespace
} // namespace BattleScreenTest
