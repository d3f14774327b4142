// The module generation's hoop-type detector, which the hoop-type command starts.
#pragma once

#include <cstdint>

namespace EMMCmd {

// One per process, owned by the module command creator. The result reaches
// the command through the generation's own callback.
class IGetEbyHoopType {
public:
    virtual ~IGetEbyHoopType() = default;

    // Not used by the generic commands (the Corvel generation answers 1).
    virtual std::int32_t checkMove(std::int32_t /*x*/, std::int32_t /*y*/) { return 1; }
    virtual void startGetHoopType() = 0;
};

}  // namespace EMMCmd
