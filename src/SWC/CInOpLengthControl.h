// The common base of the in-operations that switch a way of controlling the seam length: the combination starter, the length-control mode and how they write it.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

class CSwcCombinationStarter;

// The combination's `SEW_LENGTH_CONTROL_MODE` is read at the current
// element; a new mode is written as the generic in-operation writes.
class CInOpLengthControl : public CInOperation {
public:
    explicit CInOpLengthControl(ISewingController* controller);

protected:
    PARI::CParameterRef readLengthControlMode();
    void setLengthControlMode(std::int32_t mode);
    // The mode parameter without value, queued for publication.
    void publishLengthControlModeUnset();
    // A copy of the request holding `on`.
    static PARI::CParameterRef withValue(const PARI::CParameterRef& request, bool on);
    static bool isOn(const PARI::CParameterRef& request);

    CSwcCombinationStarter* m_starter;
};

}  // namespace SWC
