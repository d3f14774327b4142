// The status of a module move as the module interface answers it and the move commands keep it.
#pragma once

#include <cstdint>

namespace EMMCmd {

// 0 and 1 end a move at once; 2 and 3 leave the command pending until the
// generation's answer, a time-out or a cancel.
enum EMoveStatus : std::int32_t {
    // The module already stands at the target.
    eDone = 0,
    // The coordinates cannot be converted, or there is no module.
    eRefused = 1,
    // The move is requested and not yet acknowledged.
    ePending = 2,
    // The module acknowledged the move and has not yet confirmed its end.
    eAcknowledged = 3,
};

}  // namespace EMMCmd
