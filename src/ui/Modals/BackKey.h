#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace Game::UI {

class IModalsController;

/// What the back key (Escape) does in a scene; one per scene. A press goes first to the open windows: the
/// newest notice closes, then the top modal closes when the player may close it (one that closes when
/// tapped beside it), while a modal that waits for an answer (the tile choice) keeps the key and nothing
/// else happens. With no window open the scene's steps are asked in order, and the first that returns true
/// has taken the key; when none does, `otherwise` runs (the menu quits the game).
class BackKey : public Engine::Component {
public:
    /// Asked in order when no window is open; true: the key was taken.
    std::vector<std::function<bool()>> steps;
    /// Runs when no window and no step took the key; may be empty.
    std::function<void()> otherwise;

    void Inject(Engine::DI::Container& container) override;

    /// What one press of the key does; false when it did nothing.
    bool Press();

protected:
    void Update() override;

private:
    bool CloseTopWindow();

    IModalsController* modals = nullptr;
};

} // namespace Game::UI
