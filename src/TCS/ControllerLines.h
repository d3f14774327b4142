// What both trace controllers (the full one and the console-only one) do alike: the elapsed time and the console line of a failed assertion.
#pragma once

#include <cstdint>

namespace TCS {

// The time since `startMicros` (a time stamp of `OSSI::getTimeStamp`) in
// whole seconds and the milliseconds of the last second.
void getTimeSince(std::uint64_t startMicros, std::uint32_t& seconds, std::uint32_t& millis);

// The fatal "Assertion failed! (<file>:<line>)" line on the console, whatever
// the channel's level: an assertion is never a detail. An assertion failing
// while the line is written (on the same thread) adds no second line.
void showAssertionLine(const char* file, std::int32_t line);

}  // namespace TCS
