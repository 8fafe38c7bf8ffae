#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "localization/CaseType.h"
#include "localization/LanguageFollower.h"
#include "localization/TextArgument.h"
#include "localization/TextComponentWrapper.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Localization {

/// Keeps the label on its object translated: it shows the text of `Id` in `letters`, its numbered and
/// plural placeholders filled from `arguments`, and shows it again whenever the language changes while it
/// is active and whenever it becomes active. One per object.
class LocalizeText : public Engine::Component {
public:
    /// Shown for an empty key or an empty text.
    static constexpr const char* UndefinedText = "Undefined";
    /// The arguments a failed format is retried with.
    static constexpr std::size_t RetryArgumentsCount = 10;

    // Designer values.
    std::string Id;
    CaseType letters = CaseType::Normal;
    std::vector<TextArgument> arguments;

    /// Raised after every update.
    Engine::Event<> OnLocalized;

    const std::string& ID() const { return Id; }
    void SetID(std::string id);
    const std::vector<TextArgument>& Arguments() const { return arguments; }
    void SetArguments(std::vector<TextArgument> values);
    CaseType Letters() const { return letters; }
    void SetLetters(CaseType value);
    /// The label written to; nullptr until the first update found one.
    TextComponentWrapper* Text() const { return text.get(); }

    void UpdateText();
    /// Stores `argument` at `index` (the list grows to the larger of index + 1 and `argumentsCapacity`,
    /// keeping what it held) and updates.
    void SetArgument(int index, TextArgument argument, int argumentsCapacity = 0);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<TextComponentWrapper> text;
    LanguageFollower follower;
};

} // namespace Game::Localization
