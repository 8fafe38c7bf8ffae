#pragma once

namespace Engine {
class Scene;
}
namespace Game::UI {
class BackKey;
}

namespace Game::Scenes {

struct ArmyScreenViews;
struct BattleScreenViews;

/// The back key (Escape) of a scene where it has no meaning of its own past closing a window (the menu, the
/// start-up and testers' screens): with no window open it quits the game, saving first.
UI::BackKey& BuildQuittingBackKey(Engine::Scene& scene);

/// The location's back key. After the windows (see BackKey): the unit limits popup closes; the open pause
/// panel closes (the game goes on); an end popup keeps the key (its button leads on); else the pause panel
/// opens.
UI::BackKey& BuildLocationBackKey(Engine::Scene& scene, const BattleScreenViews& battle,
                                  const ArmyScreenViews& army);

} // namespace Game::Scenes
