// Positions of the C runtime's files in the terms of the file-access readers and writers.
#pragma once

#include <cstdint>
#include <cstdio>

namespace FSAWin32 {

// The `whence` of `fseek` for an origin of `FSAI::ESeekOrigin`; false for a
// number that is no origin.
bool toSeekWhence(std::int32_t origin, int& whence);

// The position of `file`; -1 when it cannot be told or does not fit the
// 32 bits the interfaces use (a file beyond 2 GiB).
std::int32_t tellPosition(std::FILE* file);

}  // namespace FSAWin32
