/*
 * Turns the UI graphics of the sorted canvases into screen-space render items. For each canvas a
 * CanvasSpace fixes how world points become pixels, and the Collector walks the graphics in
 * drawing order: text is split into lines and runs, other graphics become one tinted mesh each.
 * Push then settles the bounds, drops items outside the screen and appends the rest to the
 * interface list. List order is drawing order, so items must be pushed in the order they are
 * visited.
 */
#include "engine/render/InterfacePass.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace Engine {
namespace {

using UI::Canvas;
using UI::Graphic;

/// Texts drawn smaller than this are left out.
constexpr float MinimumFontPixels = 1.0f;

/// Turns an element's world points into screen pixels for its canvas.
class CanvasSpace {
public:
    // The root canvas decides the mode, for nested canvases too. A world-space canvas without its
    // own camera uses the main one; with neither, points pass through unprojected as on other
    // canvases.
    explicit CanvasSpace(const Canvas& canvas) {
        if (canvas.rootCanvas().renderMode == UI::RenderMode::WorldSpace) {
            camera_ = canvas.rootCanvas().worldCamera.Get();
            if (camera_ == nullptr) {
                camera_ = Camera::main();
            }
            world_ = camera_ != nullptr;
        }
    }
    Vector2 ToScreen(Vector3 world) const {
        if (!world_) {
            return {world.x, world.y};
        }
        const Vector3 p = camera_->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

private:
    const Camera* camera_ = nullptr;
    bool world_ = false;
};

// The starting corners are inverted, so the first vertex replaces both. An empty list would keep
// them, so Push calls this only when there are vertices.
Rect BoundsOf(const std::vector<RenderVertex>& vertices) {
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    for (const auto& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::MinMax(lo, hi);
}

// Touching an edge counts as on screen.
bool OnScreen(const Rect& r, Vector2 screen) {
    return r.xMax() >= 0.0f && r.yMax() >= 0.0f && r.xMin() <= screen.x && r.yMin() <= screen.y;
}

class Collector {
public:
    Collector(Vector2 screen, RenderList& out) : screen_(screen), out_(out) {}

    void Canvas(const UI::Canvas& canvas) {
        const CanvasSpace space(canvas);
        for (const Graphic* graphic : UI::CanvasDrawOrder::GraphicsOf(canvas)) {
            Emit(*graphic, space);
        }
    }

private:
    void Emit(const Graphic& graphic, const CanvasSpace& space) {
        const Color tint = graphic.RenderTint();
        if (tint.a <= 0.0f) {
            return;
        }
        if (const auto* text = Detail::ComponentCast<const UI::Text>(&graphic)) {
            EmitText(*text, tint, space);
            return;
        }
        // One buffer serves all graphics, so it must be emptied before each build.
        mesh_.Clear();
        graphic.BuildMesh(mesh_);
        if (mesh_.vertices.empty()) {
            return;
        }
        // The texture stays empty for a graphic that is not an Image, which means a plain colour.
        RenderItem item;
        if (const auto* image = Detail::ComponentCast<const UI::Image>(&graphic)) {
            item.texture = image->sprite;
        }
        const Transform& t = graphic.transform();
        item.vertices.reserve(mesh_.vertices.size());
        for (const auto& v : mesh_.vertices) {
            item.vertices.push_back({space.ToScreen(t.TransformPoint(v.position)), v.color * tint, v.uv});
        }
        item.indices = mesh_.indices;
        Push(std::move(item), graphic);
    }

    void EmitText(const UI::Text& text, Color tint, const CanvasSpace& space) {
        const UI::RectTransform* rectTransform = text.rectTransform();
        if (rectTransform == nullptr || text.text.empty()) {
            return;
        }
        const Rect rect = rectTransform->rect();
        const auto lines = text.LinesInRect();
        const float lineHeight = text.lineHeight();
        const Vector2 align = UI::AlignmentFraction(text.alignment);
        const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
        // An align.y of 1 puts the block at the top of the rect, 0 at the bottom. With a rect 100
        // high and two lines of 20, 0.5 gives yMax - (100 - 40) * 0.5, which is 30 below the top.
        const float top = rect.yMax() - (rect.height - blockHeight) * (1.0f - align.y);
        const Transform& t = text.transform();
        const float pixelScale = t.lossyScale().y;
        // Written as a negated test so that a NaN size is left out too.
        if (!(text.fontSize * pixelScale >= MinimumFontPixels)) {
            return; // shrunk away (a hidden tooltip): a font this small would still leave a dash
        }
        const Color color = text.color * tint;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const float lineTop = top - static_cast<float>(k) * lineHeight;
            // Each line is aligned by its own width: 120 wide in a rect of 200 with align.x 0.5
            // starts 40 from the left.
            float x = rect.x + (rect.width - UI::TextMeasure::Width(lines[k], text.fontSize)) * align.x;
            for (const auto& run : lines[k]) {
                const bool picture = run.kind == UI::TextRun::Kind::Sprite;
                const float width =
                    picture ? text.fontSize : UI::TextMeasure::Width(run.value, text.fontSize);
                const Vector2 lo = space.ToScreen(t.TransformPoint({x, lineTop - lineHeight, 0.0f}));
                const Vector2 hi = space.ToScreen(t.TransformPoint({x + width, lineTop, 0.0f}));
                RenderItem item;
                if (picture) {
                    // A square at the glyphs' size, centred in the line.
                    const float inset = (lineHeight - text.fontSize) * 0.5f;
                    // With line height 24 and font size 20 the inset is 2, leaving a height of 20
                    // to match the width.
                    const Vector2 pLo =
                        space.ToScreen(t.TransformPoint({x, lineTop - lineHeight + inset, 0.0f}));
                    const Vector2 pHi = space.ToScreen(t.TransformPoint({x + width, lineTop - inset, 0.0f}));
                    item.texture = run.value;
                    // Pictures take the tint but not the text colour. Corners run bottom-left,
                    // top-left, top-right, bottom-right, and the indices split them into two
                    // triangles along the diagonal from the first to the third.
                    item.vertices = {{{pLo.x, pLo.y}, tint, {0, 0}},
                                     {{pLo.x, pHi.y}, tint, {0, 1}},
                                     {{pHi.x, pHi.y}, tint, {1, 1}},
                                     {{pHi.x, pLo.y}, tint, {1, 0}}};
                    item.indices = {0, 1, 2, 2, 3, 0};
                } else {
                    item.kind = RenderItem::Kind::Text;
                    item.text = run.value;
                    item.fontSize = text.fontSize * pixelScale;
                    item.color = color;
                    item.bounds = Rect::MinMax(lo, hi);
                }
                Push(std::move(item), text);
                // Advances even when Push dropped the run, so later runs keep their place.
                x += width;
            }
        }
    }

    void Push(RenderItem item, const Component& source) {
        // Text items carry no vertices and keep the line box set by EmitText.
        if (!item.vertices.empty()) {
            item.bounds = BoundsOf(item.vertices);
        }
        if (!OnScreen(item.bounds, screen_)) {
            return;
        }
        item.sourceId = source.gameObject().GetInstanceID();
        item.sourceName = source.gameObject().name();
        out_.ui.push_back(std::move(item));
    }

    Vector2 screen_;
    RenderList& out_;
    UI::UIMesh mesh_;
};

} // namespace

void InterfacePass::Collect(const SceneManager& scenes, Vector2 screenSize, RenderList& out) {
    Collector collector(screenSize, out);
    for (const UI::Canvas* canvas : UI::CanvasDrawOrder::SortedCanvases(scenes)) {
        collector.Canvas(*canvas);
    }
}

} // namespace Engine
