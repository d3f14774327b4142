// The main-shaft encoder point: the current position and callbacks at watched positions.
#pragma once

#include "IOPI/IIOPoint.h"

#include <cstdint>

class OMThread;

namespace IOPI {

class IInterruptCB;

// Positions are encoder counts within the point's range.
class IMachinePosition : public virtual IIOPoint {
public:
    // The current position. Answers whether it could be read.
    virtual bool read(std::int32_t& position) = 0;
    // Whether the position is valid (simulated point: true).
    virtual bool isValid(bool& valid) = 0;
    // Adds a position at which the position callback is told (a position
    // outside the range is an assertion).
    virtual void watchPosition(std::int32_t position) = 0;
    // The receiver of `onPosition`.
    virtual void setPositionCB(IInterruptCB* callback) = 0;
    // The callback told when the encoder loses its synchronisation.
    // Default: refused (false).
    virtual bool setSyncLostCallback(IInterruptCB* callback);
    // Calls `onPosition(current, true)` of `callback` at once.
    virtual bool reportPosition(IInterruptCB* callback) = 0;
    // The thread on which callbacks are wanted. Default: ignored.
    virtual void setCallbackThread(OMThread* thread);
    // Removes a watched position (a position outside the range is an
    // assertion).
    virtual void unwatchPosition(std::int32_t position) = 0;
};

}  // namespace IOPI
