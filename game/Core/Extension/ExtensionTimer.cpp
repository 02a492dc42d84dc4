/*
 * Splits a time into whole minutes and remaining seconds and joins them as text.
 */
#include "game/Core/Extension/ExtensionTimer.h"

#include <cmath>
#include <cstdlib>

std::string ExtensionTimer::ConvertToMinutesAndSeconds(float timeInSeconds) {
    const int minutes = static_cast<int>(std::floor(timeInSeconds / 60.0f));
    // For 65.9 the remainder 5.9 becomes 5, giving "1:05". A negative time keeps a negative
    // remainder, so its sign is written separately.
    const int seconds = static_cast<int>(std::floor(std::fmod(timeInSeconds, 60.0f)));
    // At least two digits after the sign ("-05", not "-5").
    std::string secondsText = std::to_string(std::abs(seconds));
    if (secondsText.size() < 2) {
        secondsText.insert(0, "0");
    }
    return std::to_string(minutes) + ":" + (seconds < 0 ? "-" : "") + secondsText;
}
