// A byte stream read from a file below the data directory or from an archive member.
#pragma once

#include "FSAI/ESeekOrigin.h"

#include <cstdint>

namespace FSAI {

// A reader belongs to the thread that created it; deleting it closes the file.
class IReader {
public:
    virtual ~IReader() = default;

    // The current byte position; -1 when it cannot be told.
    virtual std::int32_t tell() = 0;
    // Whether the last operation succeeded. A read that reaches the end of
    // the data leaves the reader not good.
    virtual bool isGood() = 0;
    // Up to `count` bytes into `buffer`; answers the number of bytes read.
    virtual std::int32_t read(void* buffer, std::int32_t count) = 0;
    // Moves to `offset` from `origin` (`ESeekOrigin`); see the implementation
    // for the answer.
    virtual std::int32_t seek(std::int32_t offset, std::int32_t origin) = 0;
};

}  // namespace FSAI
