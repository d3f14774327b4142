// Where the stitch recalculation reads its input stitches and writes its output stitches.
#pragma once

#include <cstdint>

// Moves are relative, in 0.1 mm; each stitch carries five codes (0 none).
class IEspDataProvider {
public:
    static constexpr int kCodes = 5;

    virtual ~IEspDataProvider() = default;
    // The next input stitch; false when there is none (the out-parameters are then not used).
    virtual bool readStitch(std::int32_t& dx, std::int32_t& dy, std::int32_t (&codes)[kCodes]) = 0;
    // Appends one output stitch.
    virtual void writeStitch(const std::int32_t* dx, const std::int32_t* dy, const std::int32_t* codes) = 0;
};
