/*
 * Strips the word "Slot" from type names, and joins and splits names made of a type part and a
 * slot part. Joining runs the type through UnifyType first, while splitting works on the raw text,
 * so splitting a joined name gives back the stripped type.
 */
#include "persistence/NameUtility.h"

#include <algorithm>
#include <cctype>

namespace Game::Persistence {

std::string NameUtility::UnifyType(std::string_view typeName) {
    constexpr std::string_view word = "Slot";
    std::string result;
    result.reserve(typeName.size());
    std::size_t position = 0;
    while (position < typeName.size()) {
        // Near the end substr returns a shorter piece instead of throwing. The result is not
        // scanned again: "SlSlotot" becomes "Slot".
        if (typeName.substr(position, word.size()) == word) {
            position += word.size();
            continue;
        }
        result += typeName[position];
        ++position;
    }
    return result;
}

bool NameUtility::IsBlank(std::string_view text) {
    // Empty text counts as blank, since all_of holds for no characters.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string NameUtility::UnifySlot(std::string_view typeName, std::string_view name) {
    if (IsBlank(name)) {
        return UnifyType(typeName);
    }
    return std::string(name);
}

std::string NameUtility::GetFullName(std::string_view slotType, std::string_view slotName, char separator) {
    std::string unified = UnifyType(slotType);
    if (slotName == unified) {
        return unified;
    }
    unified += separator;
    unified += slotName;
    return unified;
}

void NameUtility::SeparateFullName(std::string_view fullSlotName, char separator, std::string& slotTypeName,
                                   std::string& slotName) {
    // Later separators stay in the slot name: "A_B_C" split at '_' gives "A" and "B_C".
    const std::size_t at = fullSlotName.find(separator);
    if (at == std::string_view::npos) {
        slotTypeName = std::string(fullSlotName);
        slotName = std::string(fullSlotName);
        return;
    }
    slotTypeName = std::string(fullSlotName.substr(0, at));
    slotName = std::string(fullSlotName.substr(at + 1));
}

} // namespace Game::Persistence
