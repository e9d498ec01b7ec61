#pragma once

#include <fstream>
#include <string>

namespace hobwright::bench {

// The machine's load over the last 1, 5 and 15 minutes, printed beside the figures: the window's
// pauses depend on the cores other programs hold.
inline std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace hobwright::bench
