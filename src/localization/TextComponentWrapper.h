#pragma once

#include <memory>
#include <string>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine
namespace Engine::UI {
class Text;
}

namespace Game::Localization {

/// The text element a localized text writes to, whatever kind of label the object carries.
class TextComponentWrapper {
public:
    virtual ~TextComponentWrapper() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual Engine::Component& Component() const = 0;
    /// Whether the element is drawn.
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool visible) = 0;

    /// A wrapper of the first text element on `object`, or nullptr when it has none. The interface label
    /// (Engine::UI::Text, with its inline pictures) is the one kind of text element this engine draws.
    static std::unique_ptr<TextComponentWrapper> Resolve(Engine::GameObject& object);
};

/// An interface label.
class UITextWrapper final : public TextComponentWrapper {
public:
    explicit UITextWrapper(Engine::UI::Text& label);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    Engine::Component& Component() const override;
    bool IsVisible() const override;
    void SetIsVisible(bool visible) override;

private:
    Engine::UI::Text& label;
};

} // namespace Game::Localization
