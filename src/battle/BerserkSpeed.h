#pragma once

namespace Game::Battle {

class BattleEntity;

/// The speed-up of the entity's berserk rage (1 when it has no berserk effect or is calm).
float BerserkSpeed(const BattleEntity* entity);

} // namespace Game::Battle
