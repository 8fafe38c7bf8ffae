#include "localization/LetterCase.h"

#include <optional>

namespace Game::Localization::LetterCase {

namespace {

/// A run of letters that alternate upper case, lower case (the upper one first).
struct PairRun {
    char32_t first;
    char32_t last;
};

// Latin Extended-A and the Cyrillic supplement, where each upper-case letter is followed by its
// lower-case partner.
constexpr PairRun PairRuns[] = {
    {0x100, 0x12F}, {0x132, 0x137}, {0x139, 0x148}, {0x14A, 0x177}, {0x179, 0x17E},
    {0x460, 0x481}, {0x48A, 0x4BF}, {0x4C1, 0x4CE}, {0x4D0, 0x4FF},
};

/// The run holding `c`, when there is one.
const PairRun* RunOf(char32_t c) {
    for (const PairRun& run : PairRuns) {
        if (c >= run.first && c <= run.last) {
            return &run;
        }
    }
    return nullptr;
}

/// Lower-case partner of an upper-case letter; the character itself when it has none.
char32_t LowerOf(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20; // ASCII and Latin-1
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) {
        return c + 0x20; // Greek
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20; // Cyrillic А..Я
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50; // Ѐ..Џ: Ё, Є, І, Ї, Ў and the rest
    }
    if (const PairRun* run = RunOf(c); run != nullptr && (c - run->first) % 2 == 0) {
        return c + 1;
    }
    return c;
}

/// Upper-case partner of a lower-case letter; the character itself when it has none.
char32_t UpperOf(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    if (c >= 0x3B1 && c <= 0x3C9) {
        return c == 0x3C2 ? 0x3A3 : c - 0x20; // Greek, final sigma included
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    if (const PairRun* run = RunOf(c); run != nullptr && (c - run->first) % 2 == 1) {
        return c - 1;
    }
    return c;
}

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

/// The code point at the start of `text`, or nothing when the bytes there are not valid UTF-8.
std::optional<Decoded> Decode(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        return Decoded{first, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        value = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        value = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        value = first & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    return Decoded{value, length};
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0;
}

/// Copies `text`, changing each code point for which `change(index, codePoint, previous)` gives another.
template <class Change>
std::string Map(std::string_view text, Change change) {
    std::string out;
    out.reserve(text.size());
    std::size_t index = 0;
    char32_t previous = U' ';
    while (!text.empty()) {
        const std::optional<Decoded> decoded = Decode(text);
        if (!decoded) {
            out += text.front();
            text.remove_prefix(1);
            previous = 0xFFFD;
            ++index;
            continue;
        }
        Encode(change(index, decoded->codePoint, previous), out);
        previous = decoded->codePoint;
        text.remove_prefix(decoded->length);
        ++index;
    }
    return out;
}

} // namespace

char32_t ToUpper(char32_t c) {
    return UpperOf(c);
}

char32_t ToLower(char32_t c) {
    return LowerOf(c);
}

std::string ToUpper(std::string_view text) {
    return Map(text, [](std::size_t, char32_t c, char32_t) { return UpperOf(c); });
}

std::string ToLower(std::string_view text) {
    return Map(text, [](std::size_t, char32_t c, char32_t) { return LowerOf(c); });
}

std::string Capitalize(std::string_view text) {
    return Map(text, [](std::size_t index, char32_t c, char32_t) { return index == 0 ? UpperOf(c) : c; });
}

std::string TitleCase(std::string_view text) {
    return Map(text,
               [](std::size_t, char32_t c, char32_t previous) { return IsBlank(previous) ? UpperOf(c) : c; });
}

} // namespace Game::Localization::LetterCase
