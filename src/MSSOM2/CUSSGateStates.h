// The two states of the sensor's input observers that hold a press back while the safety clock is off.
#pragma once

#include "MSSOM2/MSSEvents.h"
#include "USSI/CMsgUSSState.h"
#include "oxf/OMOwnedState.h"

namespace MSSOM2 {

// ROOT: idle (default), waiting for the clock. In idle a press is reported
// at once while the clock runs (`CMsgUSSState::lastActive`), otherwise it
// waits until the clock comes on and is reported then; a release is always
// reported at once (idle is re-entered). `Owner` gives `reportPress` and
// `reportRelease`; the foot-control observer names the waiting state
// "waitUSS", the button observers "waitUss".
template <typename Owner> class CUSSGate {
public:
    CUSSGate(Owner& owner, OMState& root, const char* waitName)
        : m_idle(owner, root, "idle", *this, false), m_wait(owner, root, waitName, *this, true)
    {
        root.setDefault(m_idle);
    }

    bool isWaiting() const { return m_wait.isActive(); }

private:
    class CState final : public OMOwnedState<Owner> {
    public:
        CState(Owner& owner, OMState& parent, const char* name, CUSSGate& gate, bool waiting)
            : OMOwnedState<Owner>(owner, parent, name), m_gate(gate), m_waiting(waiting)
        {
        }

        bool handle(const OMEvent& event) override
        {
            const OMEventId id = event.getId();
            if (id == toGateReleaseId) {
                this->m_owner.reportRelease();
                return this->transitionTo(m_gate.m_idle);
            }
            if (!m_waiting && id == toGatePressId) {
                if (USSI::CMsgUSSState::lastActive()) {
                    this->m_owner.reportPress();
                    return true;
                }
                return this->transitionTo(m_gate.m_wait);
            }
            if (m_waiting && id == toGateUSSActiveId && USSI::CMsgUSSState::lastActive()) {
                this->m_owner.reportPress();
                return this->transitionTo(m_gate.m_idle);
            }
            return OMState::handle(event);
        }

    private:
        CUSSGate& m_gate;
        bool m_waiting;
    };

    CState m_idle;
    CState m_wait;
};

}  // namespace MSSOM2
