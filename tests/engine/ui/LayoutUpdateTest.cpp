#include "UiFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace UiTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using namespace Engine::UI;

/// A screen canvas with what a layout pass reads: a column that sizes its labels and is wrapped by a size
/// fitter, a row of fixed-size items with a layout element, a nested canvas and a free rectangle. The
/// objects are public for the table of changes.
class LayoutUpdateTest : public UiFixture {
public:
    LayoutUpdateTest() {
        canvas = &Canvas::Create("Canvas");
        column = &MakeRect("Column", canvas->transform(), {0, 1}, {0, 1}, {0, 1}, {40, -40}, {300, 0});
        columnGroup = &column->gameObject().AddComponent<VerticalLayoutGroup>();
        columnGroup->spacing = 8;
        columnGroup->childControlWidth = true;
        columnGroup->childControlHeight = true;
        columnGroup->childForceExpandHeight = false;
        fitter = &column->gameObject().AddComponent<ContentSizeFitter>();
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) {
            RectTransform& row = MakeRect("Label" + std::to_string(i), column->transform(), {0.5f, 0.5f},
                                          {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
            Text& text = row.gameObject().AddComponent<Text>();
            text.text = "line " + std::to_string(i);
            text.fontSize = 30;
            labels.push_back(&text);
        }
        rowRect = &MakeRect("Row", canvas->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-80, 120});
        rowGroup = &rowRect->gameObject().AddComponent<HorizontalLayoutGroup>();
        rowGroup->spacing = 10;
        rowGroup->childForceExpandWidth = false;
        for (int i = 0; i < 3; ++i) {
            items.push_back(&MakeRect("Item" + std::to_string(i), rowRect->transform(), {0.5f, 0.5f},
                                      {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80.0f - 20.0f * i, 60}));
        }
        element = &items[1]->gameObject().AddComponent<LayoutElement>();
        element->ignoreLayout = false;
        nested = &Canvas::Create("Popup", 5, &canvas->transform());
        popupPanel = &MakeRect("PopupPanel", nested->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                               {0, 0}, {400, 300});
        free = &MakeRect("Free", canvas->transform(), {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50});
        Settle();
    }
    ~LayoutUpdateTest() override { TextMeasure::SetFunction({}); }

    /// Frames until the layout stands still (a fitter over a group takes a second pass).
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            Frame();
        }
    }

    /// Where every rectangle of the canvas is and how big, read without laying anything out.
    std::vector<float> Places() const {
        std::vector<float> places;
        for (const RectTransform* rect : canvas->gameObject().GetComponentsInChildren<RectTransform>(true)) {
            const Vector3 position = rect->transform().position();
            const Engine::Rect own = rect->rect();
            places.insert(places.end(),
                          {position.x, position.y, position.z, own.x, own.y, own.width, own.height});
        }
        return places;
    }

    static bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
    }

    Canvas* canvas = nullptr;
    RectTransform* column = nullptr;
    VerticalLayoutGroup* columnGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    std::vector<Text*> labels;
    RectTransform* rowRect = nullptr;
    HorizontalLayoutGroup* rowGroup = nullptr;
    std::vector<RectTransform*> items;
    LayoutElement* element = nullptr;
    Canvas* nested = nullptr;
    RectTransform* popupPanel = nullptr;
    RectTransform* free = nullptr;
};

TEST_F(LayoutUpdateTest, AStillCanvasIsNotLaidOutAgainByFramesOrHitTests) {
    const int passes = canvas->layoutPasses();
    const std::vector<float> before = Places();
    Frame();
    Frame();
    events.Raycast({100, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->layoutPasses(), passes);
    EXPECT_TRUE(SameBits(Places(), before));
}

TEST_F(LayoutUpdateTest, AHitTestRightAfterAChangeSeesTheNewLayout) {
    Image& image = items[2]->gameObject().AddComponent<Image>();
    Frame();
    // The row spans canvas x 40..1040 with its items (80, 60 and 40 wide, 60 high) at its top (y 160..220),
    // 10 apart; padding moves the third one from x 200..240 to 400..440.
    const Vector2 movedTo = ScreenOf(*canvas, {420, 190});
    EXPECT_FALSE(events.Raycast(movedTo).has_value());
    const int passes = canvas->layoutPasses();
    rowGroup->padding.left = 200;
    const auto hit = events.Raycast(movedTo);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject.Get(), &image.gameObject());
    EXPECT_EQ(canvas->layoutPasses(), passes + 1);
}

/// A change of something a layout pass reads.
struct LayoutChange {
    const char* name;
    std::function<void(LayoutUpdateTest&)> apply;
    bool moves = true; ///< Whether it moves or resizes a rectangle (some changes only undo themselves).
};

class LayoutChangeTest : public LayoutUpdateTest, public ::testing::WithParamInterface<LayoutChange> {};

// Each change reaches the layout in the next frames, exactly where a full pass over the whole canvas (what
// every frame used to run) puts everything: after them, a full pass changes nothing.
TEST_P(LayoutChangeTest, TheNextFramesLayOutWhatAFullPassWould) {
    const std::vector<float> before = Places();
    const int passes = canvas->layoutPasses();
    GetParam().apply(*this);
    Settle();
    const std::vector<float> updated = Places();
    EXPECT_GT(canvas->layoutPasses(), passes);
    EXPECT_EQ(!SameBits(updated, before), GetParam().moves);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->rectTransform());
    EXPECT_TRUE(SameBits(Places(), updated));
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, LayoutChangeTest,
    ::testing::Values(
        LayoutChange{"LabelText",
                     [](LayoutUpdateTest& t) { t.labels[1]->text = "a label\nover\nthree lines"; }},
        LayoutChange{"LabelFontSize", [](LayoutUpdateTest& t) { t.labels[0]->fontSize = 44; }},
        LayoutChange{"LabelLineSpacing", [](LayoutUpdateTest& t) { t.labels[2]->lineSpacing = 1.5f; }},
        LayoutChange{"GroupSpacing", [](LayoutUpdateTest& t) { t.columnGroup->spacing = 20; }},
        LayoutChange{"GroupPadding", [](LayoutUpdateTest& t) { t.rowGroup->padding.left = 30; }},
        LayoutChange{"GroupAlignment",
                     [](LayoutUpdateTest& t) { t.rowGroup->childAlignment = TextAnchor::LowerRight; }},
        LayoutChange{"GroupReversed", [](LayoutUpdateTest& t) { t.rowGroup->reverseArrangement = true; }},
        // The children stay where the group left them.
        LayoutChange{"GroupDisabled", [](LayoutUpdateTest& t) { t.rowGroup->SetEnabled(false); }, false},
        LayoutChange{"ElementIgnored", [](LayoutUpdateTest& t) { t.element->ignoreLayout = true; }},
        LayoutChange{"ElementSize",
                     [](LayoutUpdateTest& t) {
                         t.rowGroup->childControlWidth = true;
                         t.element->preferredWidth = 200;
                     }},
        // The column keeps the size the fitter gave it.
        LayoutChange{
            "FitterMode",
            [](LayoutUpdateTest& t) { t.fitter->verticalFit = ContentSizeFitter::FitMode::Unconstrained; },
            false},
        LayoutChange{"ChildDeactivated",
                     [](LayoutUpdateTest& t) { t.items[0]->gameObject().SetActive(false); }},
        LayoutChange{"SiblingOrder",
                     [](LayoutUpdateTest& t) { t.items[2]->transform().SetAsFirstSibling(); }},
        LayoutChange{"ChildAdded",
                     [](LayoutUpdateTest& t) {
                         RectTransform::CreateObject("Added", &t.rowRect->transform())
                             .GetComponent<RectTransform>()
                             ->SetSizeDelta({50, 50});
                     }},
        LayoutChange{"ChildDestroyed",
                     [](LayoutUpdateTest& t) { Engine::DestroyImmediate(t.items[0]->gameObject()); }},
        LayoutChange{"Reparented",
                     [](LayoutUpdateTest& t) { t.free->transform().SetParent(&t.rowRect->transform()); }},
        LayoutChange{"TransformMoved",
                     [](LayoutUpdateTest& t) {
                         t.free->transform().SetLocalPosition({12, 34, 0});
                     }},
        LayoutChange{"AnchoredPosition",
                     [](LayoutUpdateTest& t) {
                         t.popupPanel->SetAnchoredPosition({50, -60});
                     }},
        LayoutChange{"SizeOfAParent",
                     [](LayoutUpdateTest& t) {
                         t.column->SetSizeDelta({420, 0});
                     }},
        LayoutChange{"Anchors",
                     [](LayoutUpdateTest& t) {
                         t.free->SetAnchorMin({0.5f, 0.5f});
                     }},
        LayoutChange{"Screen", [](LayoutUpdateTest&) { Engine::Screen::SetResolution(800, 600); }},
        LayoutChange{"ReferenceResolution",
                     [](LayoutUpdateTest& t) {
                         t.canvas->referenceResolution = {720, 1280};
                     }},
        // The screen has the reference's proportions: width and height give the same scale.
        LayoutChange{"MatchWidthOrHeight", [](LayoutUpdateTest& t) { t.canvas->matchWidthOrHeight = 0.0f; },
                     false},
        LayoutChange{"TextMeasure",
                     [](LayoutUpdateTest&) {
                         TextMeasure::SetFunction([](std::string_view text, float size) {
                             return static_cast<float>(text.size()) * size * 3.0f;
                         });
                     }},
        // A root screen canvas places its own Transform again.
        LayoutChange{"CanvasTransform",
                     [](LayoutUpdateTest& t) {
                         t.canvas->transform().SetLocalScale({2, 2, 1});
                     },
                     false}),
    [](const ::testing::TestParamInfo<LayoutChange>& info) { return std::string(info.param.name); });

} // namespace
} // namespace UiTests
