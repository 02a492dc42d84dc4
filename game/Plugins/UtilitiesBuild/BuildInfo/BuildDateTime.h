#pragma once

#include <string>
#include <string_view>

namespace Velto::Utility {

// A calendar date and time of day, as build times are shown.
struct BuildDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // From an automation date: days since 30 December 1899 00:00, the fraction being the time of day (for
    // dates before that day the fraction still counts forwards from midnight). Rounded to the millisecond.
    static BuildDateTime FromOADate(double days);

    // Patterns: yyyy, yy, MM, M, dd, d, HH, H, hh, h (1 to 12), mm, m, ss, s; any other character stands as
    // it is.
    std::string Format(std::string_view pattern) const;
};

}  // namespace Velto::Utility
