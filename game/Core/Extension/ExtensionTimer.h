#pragma once

#include <string>

// Timer texts of the countdown labels.
class ExtensionTimer {
public:
    // "m:ss": whole minutes and the whole seconds left over, both rounded down (125.7 gives "2:05").
    static std::string ConvertToMinutesAndSeconds(float timeInSeconds);
};
