#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

/// Lines up the children from top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine::UI
