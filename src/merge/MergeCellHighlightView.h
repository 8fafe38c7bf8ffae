#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace Engine {
class QuadRenderer;
}

namespace Game::Merge {

/// The pulsing marker above a cell while a unit or a tile is dragged; one look per state.
class MergeCellHighlightView : public Engine::Component {
public:
    enum class State : int {
        DisabledCell = 0,
        EnabledCell = 1,  ///< free, can take the dragged item
        OccupiedCell = 2, ///< cannot take it
        SuitableCell = 3, ///< holds a unit the dragged unit can merge with
    };

    /// The look of one state on the marker's flat quad.
    struct Material {
        Engine::Color color = Engine::Color::White();
        std::string sprite;
    };

    float minScale = 0.8f;
    float maxScale = 1.0f;
    Material disabledMaterial;
    Material enabledMaterial;
    Material occupiedMaterial;
    Material suitableMaterial;

    MergeCellHighlightView& Init(int x, int z, Engine::Vector3 position);
    MergeCellHighlightView& SetActive(bool active);
    MergeCellHighlightView& SetState(State newState);
    State HighlightState() const { return state; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    State state = State::DisabledCell;
    Engine::Ref<Engine::QuadRenderer> meshRenderer;
    Engine::Sequence sequence;
};

} // namespace Game::Merge
