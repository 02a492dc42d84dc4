/*
 * Converts between clock moments and the UTC text used in the save. Writing rounds down to
 * milliseconds and splits the value into a calendar date and a time of day. Reading moves one
 * shared position through the text, so the small parsers must run in the order of the format, and
 * the numbers are turned into a moment once shape and ranges hold. A text that fails either check
 * ends in SaveReadError.
 */
#include "engine/save/SaveTime.h"

#include <cstdio>

#include "engine/save/SaveReadError.h"

namespace engine::save {

namespace {

using namespace std::chrono;

// Reads exactly `count` decimal digits at text[pos], advancing pos.
bool Digits(const std::string& text, std::size_t& pos, int count, long long& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++pos) {
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') {
            return false;
        }
        value = value * 10 + (text[pos] - '0');
    }
    return true;
}

// Moves pos past the character on a match and leaves it in place otherwise, which lets FromText
// probe for an optional fraction.
bool Expect(const std::string& text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::string SaveTime::ToText(TimePoint time) {
    // Floor, unlike truncation, keeps the time of day non-negative before 1970: 1.5 ms before the
    // epoch becomes -2 ms, written as 1969-12-31T23:59:59.998Z.
    const auto millis = floor<milliseconds>(time);
    const auto day = floor<days>(millis);
    const year_month_day date{day};
    const hh_mm_ss clock{millis - day};
    char text[48];
    std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

SaveTime::TimePoint SaveTime::FromText(const std::string& text) {
    std::size_t pos = 0;
    long long y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const bool shape = Digits(text, pos, 4, y) && Expect(text, pos, '-') && Digits(text, pos, 2, mo) &&
                       Expect(text, pos, '-') && Digits(text, pos, 2, d) && Expect(text, pos, 'T') &&
                       Digits(text, pos, 2, h) && Expect(text, pos, ':') && Digits(text, pos, 2, mi) &&
                       Expect(text, pos, ':') && Digits(text, pos, 2, s);
    long long fractionNanos = 0;
    bool valid = shape;
    if (valid && Expect(text, pos, '.')) {
        // The first fraction digit is worth 100,000,000 ns and each later one a tenth of that, so
        // .123 gives 123,000,000. After nine digits scale is 0, and further digits are accepted
        // but add nothing.
        long long scale = 100'000'000;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            fractionNanos += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
            ++digits;
        }
        valid = digits > 0;
    }
    valid = valid && Expect(text, pos, 'Z') && pos == text.size();
    const year_month_day date{year{static_cast<int>(y)}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    // Second 60 is let through for leap seconds; the sum below carries it into the next minute.
    if (!valid || !date.ok() || h > 23 || mi > 59 || s > 60) {
        throw SaveReadError("\"" + text + "\" is not a date of the form 2025-03-01T12:30:05.123Z");
    }
    // The clock counts nanoseconds in 64 bits: about 292 years either side of 1970.
    const long long secondsSinceEpoch =
        static_cast<long long>(sys_days{date}.time_since_epoch().count()) * 86400 + h * 3600 + mi * 60 + s;
    // 9,000,000,000 s is 9.0e18 ns, below the 64-bit maximum of about 9.22e18, which leaves room
    // for the fraction added afterwards.
    constexpr long long kLimit = 9'000'000'000LL;
    if (secondsSinceEpoch <= -kLimit || secondsSinceEpoch >= kLimit) {
        throw SaveReadError("\"" + text + "\" is outside the dates the clock can hold");
    }
    return system_clock::time_point(duration_cast<system_clock::duration>(seconds{secondsSinceEpoch}) +
                                    duration_cast<system_clock::duration>(nanoseconds{fractionNanos}));
}

}  // namespace engine::save
