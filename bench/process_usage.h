#pragma once

#include <sys/resource.h>

#include <cstdio>

namespace hobwright::bench {

// This process's CPU time (user and system) and peak memory, printed as it ends
// (`std::atexit(printProcessUsage)`).
inline void printProcessUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    std::printf("CPU %.3f s, peak %.1f MiB\n", seconds(usage.ru_utime) + seconds(usage.ru_stime),
                double(usage.ru_maxrss) / 1024.0);
}

} // namespace hobwright::bench
