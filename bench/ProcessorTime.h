#pragma once
#include <ctime>

// Processor time of this thread, in seconds: a busy machine does not blur it as it does wall time.
inline double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
