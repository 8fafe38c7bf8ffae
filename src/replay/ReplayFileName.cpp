/*
 * Names replay files after their UTC time and finds a free name for a new one. For and
 * FormatForCrash share FormatName, which writes through FixedText into a buffer, so both give the
 * same names. That shared part uses only arithmetic and fixed buffers, with no allocation or
 * time-zone lookup, which lets it run in a signal handler. WriteNew takes the time once and varies
 * only the attempt number.
 */
#include "replay/ReplayFileName.h"

#include "replay/ReplayWriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Game::Replay {
namespace {

struct Civil {
    long long year;
    unsigned month;
    unsigned day;
    unsigned hour;
    unsigned minute;
    unsigned second;
};

/// The UTC calendar time of `time`, by arithmetic alone (days to civil date after Howard Hinnant).
Civil ToCivil(std::time_t time) noexcept {
    const long long seconds = static_cast<long long>(time);
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division rounds toward zero, so a time before 1970 is moved to the day before: -1 becomes
    // day -1 with 86399 seconds.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Counts days from March 1 of year 0 instead of January 1, 1970. With years that start in
    // March, the leap day comes last and does not shift the months.
    days += 719468;
    // An era is 400 years, or 146097 days. Subtracting 146096 first makes negative days round
    // down, so dayOfEra is never negative.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes the leap days out before dividing by 365, which gives a year from 0 to 399.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March, 0 to 11. For January 1, 1970, dayOfYear is 306, so mp is 1532 / 153
    // = 10, the day is 306 - 306 + 1 = 1 and the month is 10 - 9 = 1.
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    // January and February still belong to the March-based year before, so they get one added: 369
    // + 4 * 400 + 1 = 1970.
    const long long year = static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year,
            month,
            day,
            static_cast<unsigned>(rest / 3600),
            static_cast<unsigned>(rest % 3600 / 60),
            static_cast<unsigned>(rest % 60)};
}

/// Appends text to a fixed buffer; remembers when it ran out of room.
class FixedText {
public:
    // Writes nothing yet, so the caller must put a terminator into the buffer itself.
    FixedText(char* buffer, std::size_t size) noexcept : buffer_(buffer), size_(size) {}

    void Add(const char* text) noexcept {
        for (; *text != '\0'; ++text) {
            Add(*text);
        }
    }
    void Add(char c) noexcept {
        // One byte is kept for the terminator, so the text stays a valid string after each
        // character. Once full, further characters are dropped and ok() stays false.
        if (used_ + 1 >= size_) {
            full_ = true;
            return;
        }
        buffer_[used_++] = c;
        buffer_[used_] = '\0';
    }
    /// `value` with at least `width` digits.
    void Number(long long value, int width) noexcept {
        // Digits come out lowest first and are then added in reverse; 7 with width 2 gives "07". A
        // negative value is written as 0. The largest 64-bit value has 20 digits, so the array has
        // room.
        char digits[24];
        int count = 0;
        unsigned long long rest = value < 0 ? 0ULL : static_cast<unsigned long long>(value);
        do {
            digits[count++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0 && count < 20);
        for (int i = count; i < width; ++i) {
            Add('0');
        }
        while (count > 0) {
            Add(digits[--count]);
        }
    }
    bool ok() const noexcept { return !full_ && size_ > 0; }

private:
    char* buffer_;
    std::size_t size_;
    std::size_t used_ = 0;
    bool full_ = false;
};

void FormatName(FixedText& out, std::time_t time, int attempt) noexcept {
    const Civil at = ToCivil(time);
    out.Add("replay-");
    out.Number(at.year, 4);
    out.Number(at.month, 2);
    out.Number(at.day, 2);
    out.Add('-');
    out.Number(at.hour, 2);
    out.Number(at.minute, 2);
    out.Number(at.second, 2);
    // The first attempt has no suffix; the second ends in "-2.twr".
    if (attempt > 1) {
        out.Add('-');
        out.Number(attempt, 1);
    }
    out.Add(".twr");
}

} // namespace

std::string ReplayFileName::For(std::time_t time, int attempt) {
    char buffer[64];
    buffer[0] = '\0';
    FixedText out(buffer, sizeof buffer);
    FormatName(out, time, attempt);
    return buffer;
}

std::optional<std::filesystem::path> ReplayFileName::WriteNew(const ReplayWriter& writer,
                                                              const std::filesystem::path& folder,
                                                              std::string& error) {
    const std::time_t now = std::time(nullptr);
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        const std::filesystem::path file = folder / For(now, attempt);
        std::error_code ignored;
        // A failed check reads as a free name, which leaves it to the write below to report the
        // trouble.
        if (std::filesystem::exists(file, ignored)) {
            continue;
        }
        // Only a taken name leads to another attempt; a failed write ends the search with its
        // error.
        if (auto failure = writer.WriteNew(file)) {
            error = *failure;
            return std::nullopt;
        }
        return file;
    }
    error = "cannot write the replay: every replay name of this second is taken in '" + folder.string() + "'";
    return std::nullopt;
}

bool ReplayFileName::FormatForCrash(char* buffer, std::size_t size, const char* folder, std::time_t time,
                                    int attempt) noexcept {
    // Without a single byte there is no room even for the terminator.
    if (size == 0) {
        return false;
    }
    buffer[0] = '\0';
    FixedText out(buffer, size);
    out.Add(folder);
    out.Add('/');
    FormatName(out, time, attempt);
    // False means the path was cut short, so the buffer must not be used as a file name.
    return out.ok();
}

} // namespace Game::Replay
