/*
 * Turns a date and time into fixed-width text and reads such text back, along with some looser
 * spellings. Reading runs one Cursor over the text: ParseDate goes first, and if it finds no date
 * the cursor returns to the start and the whole text is tried as a time. Both helpers move the
 * same cursor, so each continues where the last one stopped, and text left over at the end makes
 * the whole read fail.
 */
#include "reactive/InvariantDateTime.h"

#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <system_error>

namespace Game::Reactive {

namespace {

using namespace std::chrono;

/// Walks the text, skipping white space before every token.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    void SkipSpaces() {
        // The cast matters: isspace is undefined for a negative char, which a non-ASCII byte can
        // be.
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
        }
    }

    /// A run of digits; its length in `digits`.
    bool Number(int& value, int& digits) {
        SkipSpaces();
        const std::size_t start = at;
        // Stopping at nine digits keeps the value within int (at most 999999999), which is why the
        // from_chars result needs no check. A tenth digit stays in the text as the next token.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 &&
               at - start < 9) {
            ++at;
        }
        digits = static_cast<int>(at - start);
        if (digits == 0) {
            return false;
        }
        std::from_chars(text.data() + start, text.data() + at, value);
        return true;
    }

    bool Number(int& value) {
        int digits = 0;
        return Number(value, digits);
    }

    // The text is upper-cased before comparing, so `c` must be given in upper case. On a mismatch
    // only white space has been consumed.
    bool Accept(char c) {
        SkipSpaces();
        if (at < text.size() && std::toupper(static_cast<unsigned char>(text[at])) == c) {
            ++at;
            return true;
        }
        return false;
    }

    char Peek() {
        SkipSpaces();
        return at < text.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])))
                                : '\0';
    }

    bool AtEnd() {
        SkipSpaces();
        return at >= text.size();
    }

    std::size_t Position() const { return at; }
    void Rewind(std::size_t position) { at = position; }

private:
    std::string_view text;
    std::size_t at = 0;
};

// The digit count decides, not the value: "24" becomes 2024 and "50" becomes 1950, while "0024"
// stays year 24, so the four-digit years FormatInvariantDateTime pads read back unchanged.
int FullYear(int year, int digits) {
    if (digits > 2) {
        return year;
    }
    return year < 50 ? 2000 + year : 1900 + year;
}

std::optional<year_month_day> ParseDate(Cursor& cursor) {
    int first = 0;
    int firstDigits = 0;
    if (!cursor.Number(first, firstDigits)) {
        return std::nullopt;
    }
    const char separator = cursor.Peek();
    if (separator != '/' && separator != '-') {
        return std::nullopt;
    }
    cursor.Accept(separator);
    int second = 0;
    int third = 0;
    int thirdDigits = 0;
    if (!cursor.Number(second) || !cursor.Accept(separator) || !cursor.Number(third, thirdDigits)) {
        return std::nullopt;
    }
    year_month_day date;
    // The length of the first number picks the order: "2024-3-7" is read year first, "3/7/24" as
    // month 3, day 7, year 2024.
    if (firstDigits >= 3) {
        date = year{first} / month{static_cast<unsigned>(second)} / day{static_cast<unsigned>(third)};
    } else {
        date = year{FullYear(third, thirdDigits)} / month{static_cast<unsigned>(first)} /
               day{static_cast<unsigned>(second)};
    }
    // Catches days the month does not have: 02/30/2024 is refused, 02/29/2024 passes.
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

std::optional<seconds> ParseTime(Cursor& cursor) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!cursor.Number(hour) || !cursor.Accept(':') || !cursor.Number(minute)) {
        return std::nullopt;
    }
    if (cursor.Accept(':')) {
        if (!cursor.Number(second)) {
            return std::nullopt;
        }
        if (cursor.Accept('.')) {
            int fraction = 0;
            int digits = 0;
            if (!cursor.Number(fraction, digits)) {
                return std::nullopt;
            }
        }
    }
    if (cursor.Peek() == 'A' || cursor.Peek() == 'P') {
        const bool afternoon = cursor.Peek() == 'P';
        cursor.Accept(cursor.Peek());
        cursor.Accept('M');
        // Must come before the conversion, which would otherwise turn 13 PM into a valid-looking
        // 13.
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // The remainder maps 12 to 0 first: 12 AM gives 0, 12 PM gives 12, 2 PM gives 14.
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return hours{hour} + minutes{minute} + seconds{second};
}

} // namespace

std::string FormatInvariantDateTime(DateTime value) {
    // floor rounds towards the past, so the time of day stays non-negative before 1970: one second
    // before the epoch gives 12/31/1969 and 23:59:59.
    const sys_days dayPoint = floor<days>(value);
    const year_month_day date{dayPoint};
    const hh_mm_ss<seconds> time{value - dayPoint};
    return fmt::format("{0:02}/{1:02}/{2:04} {3:02}:{4:02}:{5:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> ParseInvariantDateTime(std::string_view text) {
    Cursor cursor(text);
    if (cursor.AtEnd()) {
        return std::nullopt;
    }
    std::optional<year_month_day> date = ParseDate(cursor);
    if (!date) {
        // ParseDate may already have consumed digits, such as the 14 of "14:05", so the time must
        // be read from the start. A non-existent date like "02/30/2024" also comes here and then
        // fails in ParseTime, which finds '/' where it needs ':'.
        cursor.Rewind(0);
        date = year{1} / January / day{1};
    } else if (!cursor.AtEnd()) {
        cursor.Accept('T');
    }
    seconds timeOfDay{0};
    if (!cursor.AtEnd()) {
        const std::optional<seconds> time = ParseTime(cursor);
        if (!time) {
            return std::nullopt;
        }
        timeOfDay = *time;
    }
    // This is where a suffix such as the Z of "14:05Z" is turned down.
    if (!cursor.AtEnd()) {
        return std::nullopt;
    }
    return DateTime{sys_days{*date}.time_since_epoch() + timeOfDay};
}

} // namespace Game::Reactive
