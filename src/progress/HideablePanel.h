#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "progress/LocationState.h"

#include <memory>

namespace Game::Reactive {
template <class T>
class ReactiveValue;
}

namespace Game::Progress {

/// A panel that is shown only in one phase of the location: its object is active exactly while the
/// progress record's `LocationState` equals `showOnLocationState`, from the moment it is injected.
/// Base of the battle screen's phase panels; a subclass that overrides Inject calls this one first.
class HideablePanel : public Engine::Component {
public:
    Progress::LocationState showOnLocationState = Progress::LocationState::LocationStarted;

    ~HideablePanel() override;

    void Inject(Engine::DI::Container& container) override;

protected:
    void OnDestroy() override;
    /// Whether the panel's object is active in `state`: exactly in `showOnLocationState`.
    virtual bool IsShownOn(Progress::LocationState state) const { return state == showOnLocationState; }
    /// Called on every phase change, after the object was shown or hidden.
    virtual void OnLocationStateChanged(const Progress::LocationState& state);

private:
    void OnLocationStateHandler(const Progress::LocationState& state);
    void StopListening();

    /// The value listened to: the record may replace its member, this keeps the one the listener is on.
    std::shared_ptr<Game::Reactive::ReactiveValue<Progress::LocationState>> slot;
};

} // namespace Game::Progress
