// An embroidery design in the ".exp" stream format, built move by move and written under a file name.
#pragma once

#include <cstdint>
#include <string>

namespace USP {

// Moves are relative, in micrometres.
class ISwcExpGenerator {
public:
    virtual ~ISwcExpGenerator() = default;

    virtual void clear() = 0;
    virtual void addStitch(std::int32_t dx, std::int32_t dy) = 0;
    virtual void addJump(std::int32_t dx, std::int32_t dy) = 0;
    virtual void addColourChange() = 0;
    virtual void finish() = 0;
    // False when the design could not be written.
    virtual bool writeDesign(const std::string& fileName) = 0;
};

}  // namespace USP
