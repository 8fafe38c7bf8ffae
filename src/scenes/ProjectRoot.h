#pragma once

#include "app/ScopeContext/InfoReference.h"

#include <vector>

namespace Game::App {
class ProjectRootScopeContext;
}

namespace Game::Scenes {

/// The object that carries the run-wide scope. Every scene builder makes sure it exists before the scene's
/// own objects are built, so a run may start in any scene.
class ProjectRoot {
public:
    /// The data assets the game ships: the storage with its settings, the balance tables and the modal
    /// templates (with the settings window).
    static std::vector<App::InfoReference> ShippedInfos();

    /// A new object that survives scene loads, carrying a root context with `infos`, the audio controller
    /// (with the shipped sounds) and the analytics of this process, and its built scope; the testers'
    /// overlay too, unless it exists. The scope ends when the object is destroyed, at the latest with the
    /// runtime.
    static App::ProjectRootScopeContext& Create(std::vector<App::InfoReference> infos);

    /// Creates the root with the shipped assets unless the current runtime has a run-wide scope already.
    static void EnsureBuilt();
};

} // namespace Game::Scenes
