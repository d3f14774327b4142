// The Linux services the framework needs: monotonic time, thread ids, thread names and stack sizes.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <cstdint>

class PosixSystem {
public:
    // CLOCK_MONOTONIC in microseconds.
    static std::uint64_t monotonicMicros();
    // The Linux thread id of the calling thread.
    static std::uint32_t currentThreadId();
    // Names an OS thread; the name is cut to the 15 characters Linux keeps.
    static void nameThread(pthread_t thread, const char* name);
    // A stack size the OS accepts: 0 stays 0 (the default); anything else is
    // at least the minimum and a whole number of pages.
    static std::size_t roundStackSize(std::size_t requested);
};
