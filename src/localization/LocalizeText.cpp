/*
 * Puts a translated text on the label of the component's object. The setters store their input and
 * run UpdateText, which looks up the key, applies the letter case, fills the placeholders through
 * TextFormat and raises OnLocalized. The label is searched for until one is found and then kept;
 * an update that finds none ends early, without the event.
 */
#include "localization/LocalizeText.h"

#include "balance/NumberSyntax.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformLog.h"
#include "localization/Localizator.h"
#include "localization/TextFormat.h"

#include <algorithm>

namespace Game::Localization {

void LocalizeText::SetID(std::string id) {
    Id = std::move(id);
    UpdateText();
}

void LocalizeText::SetArguments(std::vector<TextArgument> values) {
    arguments = std::move(values);
    UpdateText();
}

void LocalizeText::SetLetters(CaseType value) {
    letters = value;
    UpdateText();
}

void LocalizeText::SetArgument(int index, TextArgument argument, int argumentsCapacity) {
    if (index < 0) {
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "LocalizeText: an argument index cannot be negative", this);
        return;
    }
    const auto position = static_cast<std::size_t>(index);
    // The capacity counts only when the index lies past the end: index 2 in an empty list gives 3
    // entries, or 5 with capacity 5.
    if (position >= arguments.size()) {
        arguments.resize(
            std::max<std::size_t>(position + 1, static_cast<std::size_t>(std::max(0, argumentsCapacity))));
    }
    arguments[position] = std::move(argument);
    UpdateText();
}

void LocalizeText::UpdateText() {
    if (!text) {
        text = TextComponentWrapper::Resolve(gameObject());
        if (!text) {
            return;
        }
    }
    std::string value = Localizator::Get(Id);
    if (value == Id) {
        value = Localizator::GetComplex(Id);
    }
    if (Balance::NumberSyntax::TrimWhite(value).empty()) {
        value = UndefinedText;
    }
    // The case is applied before filling, so inserted argument texts do not pass through it.
    value = Localizator::FormatString(value, letters);
    if (arguments.empty()) {
        text->SetText(value);
        OnLocalized.Invoke();
        return;
    }
    const Language language = Localizator::GetLanguage();
    std::string firstError;
    std::optional<std::string> filled = TextFormat::Format(value, arguments, language, firstError);
    // Missing arguments become empty ones, which a plain placeholder shows as nothing, so "{0}
    // {3}" with one argument now fills. Plural and formatted placeholders still fail on an empty
    // argument.
    if (!filled && arguments.size() < RetryArgumentsCount) {
        arguments.resize(RetryArgumentsCount);
        std::string secondError;
        filled = TextFormat::Format(value, arguments, language, secondError);
    }
    if (filled) {
        text->SetText(*filled);
    } else {
        text->SetText(value);
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "LocalizeText: the text of '" + Id + "' cannot be filled: " + firstError,
                                   this);
    }
    OnLocalized.Invoke();
}

void LocalizeText::OnEnable() {
    follower.Follow([this] { UpdateText(); });
    // The language may have changed while the component was disabled.
    UpdateText();
}

void LocalizeText::OnDisable() {
    follower.Stop();
}

} // namespace Game::Localization
