#pragma once

#include "engine/core/math/Vector3.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Game::Merge {
class MergeHighlightViewController;

/// What the unit drag and the tile drag use of the drag view that owns them: the tracked pointer, the
/// board's cell markers, the camera and where a held unit's outline hangs.
class IMergeDragView {
public:
    virtual ~IMergeDragView() = default;

    /// The last hit point the drag view accepted.
    virtual Engine::Vector3 PointerPosition() const = 0;
    /// Where a held unit or tile stands: the pointer position plus the designer's drag offset.
    virtual Engine::Vector3 HeldItemPosition() const = 0;
    /// The cell markers of the drag view's object; nullptr when it has none (every marker call is skipped).
    virtual MergeHighlightViewController* Highlight() = 0;
    /// Switches off the markers that follow a held item (free and blocked cells); merge candidates stay.
    virtual void DisableMoveHighlights() = 0;
    virtual void LockCamera() = 0;
    virtual void UnlockCamera() = 0;
    /// The parent of a held unit's outline.
    virtual Engine::Transform& OutlineParent() = 0;
    /// The template of one outline cell.
    virtual const std::string& OutlineCellTemplate() const = 0;
};

} // namespace Game::Merge
