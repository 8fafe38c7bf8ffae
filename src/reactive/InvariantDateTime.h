#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Reactive {

/// A calendar date and time of day in whole seconds, without a time zone (as the device shows it).
using DateTime = std::chrono::sys_seconds;

/// The invariant general date-and-time text: "MM/dd/yyyy HH:mm:ss" ("03/07/2024 14:05:09").
std::string FormatInvariantDateTime(DateTime value);

/// Reads a date and/or time written the invariant way. Accepted, with white space allowed between and
/// around all parts:
///   date  M/d/yyyy (month first, as the invariant culture writes it), yyyy-M-d or yyyy/M/d; a year of one
///         or two digits means 1950-2049
///   time  H:mm, H:mm:ss, H:mm:ss.fraction (the fraction is dropped), optionally followed by AM or PM;
///         separated from the date by white space or 'T'
/// A time without a date is on 01/01/0001 (the current date is not filled in). Anything else, including
/// time-zone suffixes and dates that do not exist, gives nothing.
std::optional<DateTime> ParseInvariantDateTime(std::string_view text);

} // namespace Game::Reactive
