/*
 * Builds one object whose component turns it about the y axis on every update.
 */
#include "scenes/PlaceholderScene.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Scenes {
namespace {

class Spinner : public Engine::Component {
protected:
    // Scaling by the frame time keeps the speed independent of the frame rate: a 0.02 s frame
    // turns it by 0.6.
    void Update() override { transform().Rotate({0.0f, 30.0f * Engine::Time::deltaTime(), 0.0f}); }
};

} // namespace

void PlaceholderScene::Build(Engine::Scene& /*scene*/) {
    Engine::GameObject::Create("Spinner").AddComponent<Spinner>();
}

} // namespace Game::Scenes
