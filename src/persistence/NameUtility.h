#pragma once

#include <string>
#include <string_view>

namespace Game::Persistence {

/// Builds the names under which records live in a state and in files.
class NameUtility {
public:
    /// The type name with every occurrence of "Slot" removed ("ProgressSlot" becomes "Progress").
    static std::string UnifyType(std::string_view typeName);
    /// The record's key in its state: the name, or the unified type name when the name is blank.
    static std::string UnifySlot(std::string_view typeName, std::string_view name);
    /// The name alone when it equals the unified type name, otherwise unified type + separator + name.
    static std::string GetFullName(std::string_view slotType, std::string_view slotName, char separator);
    /// Splits at the first separator; without one, both parts are the whole text.
    static void SeparateFullName(std::string_view fullSlotName, char separator, std::string& slotTypeName,
                                 std::string& slotName);

    static bool IsBlank(std::string_view text);
};

} // namespace Game::Persistence
