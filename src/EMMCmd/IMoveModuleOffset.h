// A module move by an offset, made for one offset move command.
#pragma once

#include <cstdint>

namespace EMMCmd {

// Implemented by the module generation; `moveOffset` answers an
// `EMoveStatus` value.
class IMoveModuleOffset {
public:
    virtual ~IMoveModuleOffset() = default;

    // Not used by the generic commands (the Corvel generation answers 1).
    virtual std::int32_t checkMove(std::int32_t /*x*/, std::int32_t /*y*/) { return 1; }
    virtual std::int32_t moveOffset(std::int32_t offsetX, std::int32_t offsetY) = 0;
};

}  // namespace EMMCmd
