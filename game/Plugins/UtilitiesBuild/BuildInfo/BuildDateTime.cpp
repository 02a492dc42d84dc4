/*
 * Converts day counts to calendar dates and writes them out by pattern. FromOADate rounds to whole
 * milliseconds, splits them into a day number and a time within the day, and has CivilFromDays
 * turn the day into year, month and day. Format then reads those fields, using Pad for the leading
 * zeros.
 */
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildDateTime.h"

#include <cmath>
#include <cstdint>

namespace Velto::Utility {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 -> civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // Day 0 becomes 1 March of year 0, so a leap day is the last day of its counted year.
    z += 719468;
    // Division truncates towards zero, so a negative z is shifted first to round down: -1 gives
    // era -1, not 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March: 0 is March, 10 is January, which belongs to the next civil
    // year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

std::string Pad(int value, std::size_t width) {
    std::string text = std::to_string(value);
    while (text.size() < width) {
        text.insert(text.begin(), '0');
    }
    return text;
}

}  // namespace

BuildDateTime BuildDateTime::FromOADate(double days) {
    std::int64_t ms = static_cast<std::int64_t>(std::llround(days * static_cast<double>(kMsPerDay)));
    if (ms < 0) {
        // Before the epoch the whole days count backwards but the time of day forwards.
        ms -= (ms % kMsPerDay) * 2;
    }
    // 1899-12-30 is 25569 days before 1970-01-01.
    std::int64_t dayNumber = ms / kMsPerDay;
    // For -1.25 days, ms is now -64,800,000: day 0 and a negative rest, which the step below turns
    // into day -1 at 06:00, 29 December 1899.
    std::int64_t inDay = ms % kMsPerDay;
    if (inDay < 0) {
        inDay += kMsPerDay;
        --dayNumber;
    }
    BuildDateTime result;
    CivilFromDays(dayNumber - 25569, result.year, result.month, result.day);
    const std::int64_t seconds = inDay / 1000;
    result.hour = static_cast<int>(seconds / 3600);
    result.minute = static_cast<int>(seconds / 60 % 60);
    result.second = static_cast<int>(seconds % 60);
    return result;
}

std::string BuildDateTime::Format(std::string_view pattern) const {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        std::size_t run = 1;
        // A run of the same letter is one field, and its length is the minimum width; Pad never
        // shortens a number.
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        switch (c) {
            case 'y':
                out += run >= 3 ? Pad(year, run) : Pad(year % 100, run);
                break;
            case 'M':
                out += Pad(month, run);
                break;
            case 'd':
                out += Pad(day, run);
                break;
            case 'H':
                out += Pad(hour, run);
                break;
            case 'h':
                out += Pad(hour12, run);
                break;
            case 'm':
                out += Pad(minute, run);
                break;
            case 's':
                out += Pad(second, run);
                break;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace Velto::Utility
