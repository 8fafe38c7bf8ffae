#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine::UI {
class Text;
}

namespace Game::Location::BattleScreen {

/// Floating numbers of one kind (damage, critical damage, healing, dodges): each shown text is a copy of
/// the hidden template label that rises from the start marker to the end marker while it fades in and
/// then out, and removes itself. A number shown for `duration` seconds lives 1.5 × `duration` seconds of
/// real time.
///
/// Numbers shown in quick succession start side by side: the n-th one is moved by the n-th entry of
/// `spreadOffsets` (in its parent's units, round and round), so several hits stay readable.
class HitPointsChangeIndicator : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> hitPointsChangeIndicator;
    Engine::Ref<Engine::Transform> hitPointsChangeIndicatorStart;
    Engine::Ref<Engine::Transform> hitPointsChangeIndicatorEnd;
    std::vector<Engine::Vector2> spreadOffsets;

    void ShowIndicator(const std::string& str, float duration);

protected:
    void Awake() override;

private:
    std::size_t shownCount = 0;
};

} // namespace Game::Location::BattleScreen
