// The main drive's side of the safety-circuit clock: asks for it before the motor starts and releases it when a move ends.
#pragma once

#include "USSI/CMsgUSSSet.h"

namespace UMS {

// On the main drive's thread. The safety-circuit service sends a request only
// when it differs from the last one sent.
class CUSSControl final : public USSI::CMsgUSSSet::CMsgUSSSetSender {
public:
    // False (and the clock released) while the circuit does not report its
    // clock running; `keep` makes the next release a no-op.
    bool requestClock(bool keep);
    void releaseClock();

    bool isClockRequested() const { return m_clockRequested; }

private:
    bool m_clockRequested{false};
    bool m_keep{false};
};

}  // namespace UMS
