#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::Location::Resources {

/// The small label of a resource amount that flies over the screen: the resource's picture and the amount.
class ResourceUI : public Engine::Component {
public:
    static constexpr const char* TextFormat = "<sprite name={0}> {1}";

    Engine::Ref<Engine::UI::Text> label;

    const std::string& Resource() const { return resource; }
    double Amount() const { return amount; }

    void Init(const std::string& id, double value);

private:
    std::string resource;
    double amount = 0.0;
};

} // namespace Game::Location::Resources
