#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::Location::BattleScreen {

/// Floating numbers of one kind (damage, critical damage, healing, dodges): each shown text is a copy of
/// the hidden template label that rises from the start marker to the end marker while it fades in and
/// then out, and removes itself. A number shown for `duration` seconds lives 1.5 × `duration` seconds of
/// real time.
class HitPointsChangeIndicator : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> hitPointsChangeIndicator;
    Engine::Ref<Engine::Transform> hitPointsChangeIndicatorStart;
    Engine::Ref<Engine::Transform> hitPointsChangeIndicatorEnd;

    void ShowIndicator(const std::string& str, float duration);

protected:
    void Awake() override;
};

} // namespace Game::Location::BattleScreen
