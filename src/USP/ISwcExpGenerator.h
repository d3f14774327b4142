// An embroidery design in the ".exp" stream format, built move by move and stored under a file name.
#pragma once

#include <cstdint>
#include <string>

namespace USP {

// Moves are relative, in micrometres.
class ISwcExpGenerator {
public:
    virtual ~ISwcExpGenerator() = default;

    virtual void clear() = 0;
    virtual void appendStitch(std::int32_t dx, std::int32_t dy) = 0;
    virtual void appendJump(std::int32_t dx, std::int32_t dy) = 0;
    virtual void appendColorChange() = 0;
    virtual void appendEnd() = 0;
    // False when the design could not be stored.
    virtual bool storeDesign(const std::string& fileName) = 0;
};

}  // namespace USP
