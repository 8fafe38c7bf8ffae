#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Battle {

/// The visual of a berserk rage: an object switched on while the rage lasts.
class EntityBerserkEffectViewController : public Engine::Component {
public:
    void EnableEffect() {
        if (Engine::GameObject* object = effect.Get()) {
            object->SetActive(true);
        }
    }
    void DisableEffect() {
        if (Engine::GameObject* object = effect.Get()) {
            object->SetActive(false);
        }
    }

    Engine::Ref<Engine::GameObject> effect;
};

} // namespace Game::Battle
