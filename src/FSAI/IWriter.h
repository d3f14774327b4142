// A byte stream written to a file below the data directory.
#pragma once

#include "FSAI/ESeekOrigin.h"

#include <cstdint>

namespace FSAI {

// A writer belongs to the thread that created it. `commit` ends the writing
// and tells whether every byte reached the file; deleting a writer only
// cleans up: a file opened for update keeps what was written to it, a file
// being replaced keeps its old content unless `commit` had succeeded.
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
    // Writes what is buffered, makes it durable and closes the file; for a
    // writer that replaces a file, the new content then takes its place.
    // True only when every byte written since the writer was made reached
    // the file. Afterwards the writer is closed and no longer good.
    virtual bool commit() = 0;
    // Cuts the file at the current position, so that bytes behind it are
    // gone; like every write it reaches the disk with `commit`. For a
    // writer that updates a file in place. Default: false (the writer cannot
    // cut its file).
    virtual bool truncate() { return false; }
};

}  // namespace FSAI
