#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

/// Lines up the children from left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace Engine::UI
