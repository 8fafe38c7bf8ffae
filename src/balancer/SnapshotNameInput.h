#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::Balancer {

/// A one-line text field typed on the keyboard while its object is active: letters (capitals with Shift)
/// and digits are added, Backspace deletes the last character, Return submits.
class SnapshotNameInput : public Engine::Component {
public:
    static constexpr std::size_t MaxLength = 48;

    Engine::Ref<Engine::UI::Text> label;
    Engine::Event<> OnSubmit;

    const std::string& text() const { return value; }
    void SetText(const std::string& text);

protected:
    void Update() override;

private:
    void Refresh();

    std::string value;
};

} // namespace Game::Balancer
