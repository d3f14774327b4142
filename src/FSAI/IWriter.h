// A byte stream written to a file below the data directory.
#pragma once

#include "FSAI/ESeekOrigin.h"

#include <cstdint>

namespace FSAI {

// A writer belongs to the thread that created it; deleting it closes the
// file (a file that is being replaced takes its new content only then).
class IWriter {
public:
    virtual ~IWriter() = default;

    // The current byte position; -1 when it cannot be told.
    virtual std::int32_t tell() = 0;
    // Whether the file is open and no write has failed.
    virtual bool isGood() = 0;
    // Moves to `offset` from `origin` (`ESeekOrigin`); true on success.
    virtual bool seek(std::int32_t offset, std::int32_t origin) = 0;
    // Answers the number of bytes written.
    virtual std::int32_t write(const void* bytes, std::int32_t count) = 0;
};

}  // namespace FSAI
