#pragma once

#include "balance/BattleEntityInfo.h"
#include "engine/core/Component.h"

namespace Game::Battle {

class BattleEntity;

/// Resistances of an entity: fractions of physical and magic damage removed.
class EntityDefence : public Engine::Component {
public:
    void Init(const Balance::BattleEntityInfo& info);

    /// physicalResist × armour growth factor + the Armor buff's absolute amount.
    float PhysicalResist() const;
    float MagicResist() const { return magicResist; }
    void SetMagicResist(float value) { magicResist = value; }

    float physicalResist = 0.0f;

protected:
    void Awake() override;

private:
    float magicResist = 0.0f;
    BattleEntity* entity = nullptr;
};

} // namespace Game::Battle
