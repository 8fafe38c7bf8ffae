/*
 * Implements the four pointer handler interfaces on one component and turns each callback into an
 * entry of a public list, in order of arrival. Tests attach it to an object, send input and then
 * compare the kinds or look into single entries.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

#include <string>
#include <vector>

namespace InputTests {

/// Remembers every pointer event it receives with the ray hit it carried.
class PointerRecorder final : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IDragHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerClickHandler {
public:
    struct Received {
        std::string kind;
        // Empty when the ray met nothing. It can differ from `pressed`, for example when a drag
        // has moved on to another object.
        Engine::Ref<Engine::GameObject> hit;
        Engine::Vector3 worldPosition;
        Engine::Vector2 screenPosition;
        Engine::Ref<Engine::GameObject> pressed;
    };

    void OnPointerDown(const Engine::PointerEventData& data) override { Record("down", data); }
    void OnDrag(const Engine::PointerEventData& data) override { Record("drag", data); }
    void OnPointerUp(const Engine::PointerEventData& data) override { Record("up", data); }
    void OnPointerClick(const Engine::PointerEventData& data) override { Record("click", data); }

    // Reduces the entries to their names, so a test can compare a whole sequence, such as down,
    // up, click, in one assertion.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const Received& event : events) {
            kinds.push_back(event.kind);
        }
        return kinds;
    }

    std::vector<Received> events;

private:
    void Record(const char* kind, const Engine::PointerEventData& data) {
        // The values fill Received by position, so their order must match its fields.
        events.push_back({kind, data.pointerCurrentRaycast.gameObject,
                          data.pointerCurrentRaycast.worldPosition, data.pointerCurrentRaycast.screenPosition,
                          data.pointerPress});
    }
};

} // namespace InputTests
