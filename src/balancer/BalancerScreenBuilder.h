#pragma once

namespace Engine::UI {
class Canvas;
}

namespace Game::Balancer {

class Balancer;

/// Makes the balance and snapshot screen under `canvas` (1080 × 1920 reference): the play button (the
/// restore button in its place while a snapshot is chosen), the reload and snapshot buttons, the snapshot
/// list, the log, and the naming dialog (hidden); registers the template of a list entry.
class BalancerScreenBuilder {
public:
    static constexpr const char* SnapshotTemplate = "BalancerSnapshot";

    static Balancer& Build(Engine::UI::Canvas& canvas);
};

} // namespace Game::Balancer
