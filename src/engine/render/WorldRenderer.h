#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Engine {

/// The base of everything drawn in the world. Enabled renderers in active objects are listed (in the
/// order they were enabled), so that preparing a frame needs no walk over the scene.
class WorldRenderer : public Component {
public:
    enum class Kind { Quad, Sprite, Line };

    ~WorldRenderer() override;

    Kind kind() const { return kind_; }

    /// Lower orders are drawn first; within one order, farther things first.
    int sortingOrder = 0;

    /// Every enabled renderer of an active object.
    static const std::vector<WorldRenderer*>& Enabled();

protected:
    explicit WorldRenderer(Kind kind) : kind_(kind) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    Kind kind_;
};

} // namespace Engine
