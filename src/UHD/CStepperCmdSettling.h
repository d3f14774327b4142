// The settling time of an axis after a stepper command's motion: its end is reported on only once the time passed, on the command's thread.
#pragma once

#include "UHD/CStepperCmdSettlingStates.h"

#include "oxf/OMReactive.h"

#include <cstdint>
#include <functional>

class OMThread;

namespace UHD {

// Bound to the thread that prepared the command (its runner's). The motion's
// end may be reported on any thread (`settle`, a triggered operation); the
// settling time is a framework time-out, so no thread sleeps for it, and the
// end is reported on (`onSettled`, with whether the motion failed) from the
// bound thread once it passed. Only the first end report counts.
class CStepperCmdSettling : public OMReactive {
public:
    CStepperCmdSettling(OMThread* thread, std::uint32_t settleMs, std::function<void(bool failed)> onSettled);
    ~CStepperCmdSettling() override;
    CStepperCmdSettling(const CStepperCmdSettling&) = delete;
    CStepperCmdSettling& operator=(const CStepperCmdSettling&) = delete;

    const char* getReactiveName() const override { return "CStepperCmdSettling"; }

    // The motion ended (or failed): the settling time begins.
    void settle(bool failed);

    // Actions of the states.
    void noteEnd(bool failed) { m_failed = failed; }
    void reportEnd();
    std::uint32_t getSettleMs() const { return m_settleMs; }
    OMState& getSettlingState() { return m_settling; }
    OMState& getReportedState() { return m_reported; }

private:
    std::uint32_t m_settleMs;
    std::function<void(bool failed)> m_onSettled;
    bool m_failed{false};
    CStepperCmdSettling_moving m_moving;
    CStepperCmdSettling_settling m_settling;
    CStepperCmdSettling_reported m_reported;
};

}  // namespace UHD
