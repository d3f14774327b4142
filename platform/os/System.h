// Process and thread facts from the kernel: monotonic time, thread ids and names, the executable.
#pragma once

#include <cstdint>
#include <string>

namespace os {

// Microseconds of CLOCK_MONOTONIC; never goes back, unrelated to wall time.
std::uint64_t monotonicMicros();
// The same clock in nanoseconds, for bounding short busy-waits.
std::uint64_t monotonicNanos();

// The kernel's id of the calling thread (the one `ps -L` and /proc show).
std::uint32_t currentThreadId();

// Names a thread of this process; the kernel keeps at most 15 bytes, so longer names are cut.
// Answers false when the thread does not exist or cannot be renamed.
bool setThreadName(std::uint32_t linuxTid, const char* name);

// The running kernel's release text (such as "6.1.0-18-amd64"); empty when unknown.
std::string kernelRelease();

// The absolute path of the running program and its folder; empty when unknown.
std::string executablePath();
std::string executableDirectory();

}  // namespace os
