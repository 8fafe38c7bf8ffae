#pragma once

namespace Engine::UI {
class Canvas;
}
namespace Game::Merge {
class MergeDragViewController;
}
namespace Game::Tutorial {
class TutorialController;
}

namespace Game::Scenes {

struct ArmyScreenViews;
struct BattleScreenViews;

/// Builds the location's tutorial: the object "Tutorial" with the controller and its three scenarios (ids
/// 0 spawn, 1 merge, 2 unit limit), the merge bubble over the board (hidden), and the captions of the
/// spawn and upgrade pointers that the army screen made. Call it after the battle and army screens and
/// the board, before the scope; give the controller to the location flow.
Tutorial::TutorialController& BuildTutorial(Engine::UI::Canvas& canvas, const BattleScreenViews& battle,
                                            const ArmyScreenViews& army,
                                            Merge::MergeDragViewController* drag);

} // namespace Game::Scenes
