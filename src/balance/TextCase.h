#pragma once

#include <string>
#include <string_view>

namespace Game::Balance {

/// Letter-case helpers for table titles and names. Only ASCII letters change case; every other byte
/// (UTF-8 text included) is compared as it is, so the result never depends on the machine's locale.
namespace TextCase {

inline char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string ToLowerInvariant(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = ToLowerAscii(c);
    }
    return result;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace TextCase

} // namespace Game::Balance
