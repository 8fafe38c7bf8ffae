#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}
namespace Game::Economy {
class ResourcesController;
}
namespace Game::UI {
class UiCounter;
}

namespace Game::Location::Resources {

/// The counter of one resource on the screen: "<sprite name=ID> AMOUNT" (or the amount alone without the
/// picture). It follows the wallet's events for its resource: an added or changed amount shows the label,
/// a removed resource hides it. With a counter on the label, a new amount is counted to rather than shown
/// at once.
class ResourcesInfoPanel : public Engine::Component {
public:
    std::string currentResource = "coin";
    Engine::Ref<Engine::UI::Text> coinsLabel;
    bool useResourceIcon = true;
    /// Counts the label to each new amount; optional.
    Engine::Ref<UI::UiCounter> counter;

    void Inject(Engine::DI::Container& container) override;

    /// The text before the amount: the resource's picture and a blank, or nothing.
    std::string IconText() const;
    /// The amount the label shows or counts to.
    double ShownAmount() const { return shownAmount; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnResourceAddedOrChanged(const std::string& id, const double& amount);
    void OnResourceRemoved(const std::string& id, const double& amount);
    void Show(double amount, bool count);
    void StopListening();

    Economy::ResourcesController* resources = nullptr;
    bool listening = false;
    double shownAmount = 0.0;
};

} // namespace Game::Location::Resources
