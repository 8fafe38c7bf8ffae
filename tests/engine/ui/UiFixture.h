#pragma once

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>
#include <string>

namespace UiTests {

inline void ExpectRectNear(const Engine::Rect& actual, const Engine::Rect& expected,
                           float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

/// A runtime with the event system and the interface system, on a 540 × 960 screen.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { Engine::Screen::SetResolution(540, 960); }
    ~UiFixture() override {
        Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }

    /// A child rectangle with the given anchors, pivot, anchored position and size delta.
    static Engine::UI::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent,
                                               Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                               Engine::Vector2 pivot, Engine::Vector2 anchoredPosition,
                                               Engine::Vector2 sizeDelta) {
        auto& rect =
            *Engine::UI::RectTransform::CreateObject(name, &parent).GetComponent<Engine::UI::RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(anchoredPosition);
        rect.SetSizeDelta(sizeDelta);
        return rect;
    }

    /// A centred image of `size` canvas units at `position` from the parent's centre.
    static Engine::UI::Image& ImageAt(const std::string& name, Engine::Transform& parent,
                                      Engine::Vector2 position, Engine::Vector2 size) {
        auto& rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect.gameObject().AddComponent<Engine::UI::Image>();
    }

    /// The screen point of a canvas point (canvas units from the bottom-left corner).
    static Engine::Vector2 ScreenOf(const Engine::UI::Canvas& canvas, Engine::Vector2 canvasPoint) {
        return canvasPoint * canvas.scaleFactor();
    }

    void Frame() { runtime.Step(1.0f / 60.0f); }
    void Click(Engine::Vector2 screen) {
        events.PointerDown(screen);
        events.PointerUp(screen);
        Frame();
    }

    Engine::Runtime runtime;
    Engine::EventSystem events{runtime};
    Engine::UI::UISystem ui{runtime, events};
};

} // namespace UiTests
