#pragma once

namespace Game::Battle {

/// A side of the battle, named after the state machine that marks its entities: searches for targets
/// and allies take one of these.
enum class TargetType { None, UnitStateMachine, EnemyStateMachine };

} // namespace Game::Battle
