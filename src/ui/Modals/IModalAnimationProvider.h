#pragma once

namespace Game::UI {

/// A component that plays a modal window's hide animation.
class IModalAnimationProvider {
public:
    virtual ~IModalAnimationProvider() = default;

    /// Starts the hide animation; returns its duration in seconds.
    virtual float Hide() = 0;
};

} // namespace Game::UI
