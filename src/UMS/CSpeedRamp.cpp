/*
 * Moves the drive's reference speed from one value to another through a two-state machine.
 * startRamp() stores the ramp's numbers and triggers the first step at once; the periodic timer
 * then triggers the others until step() reports the end or stopRamp() intervenes. The states hold
 * no numbers of their own: they call step() on the owner, which keeps the current speed between
 * calls.
 */
#include "UMS/CSpeedRamp.h"

#include "UMS/CDrive.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace UMS {

namespace {

class CRampEvent final : public OMEvent {
public:
    explicit CRampEvent(ESpeedRampEventId id) : OMEvent(id) {}
    const char* getClassName() const override
    {
        switch (getId()) {
        case toStartRampId:
            return "toStartRamp";
        case toStopRampId:
            return "toStopRamp";
        default:
            return "toTimer";
        }
    }
};

}  // namespace

CSpeedRampState::CSpeedRampState(CSpeedRamp& owner, OMState& parent, const char* name, EId id)
    : OMOwnedState(owner, parent, name), m_id(id)
{
}

bool CSpeedRampState::handle(const OMEvent& event)
{
    const OMEventId id = event.getId();
    if (m_id == kInit) {
        if (id == toStartRampId) {
            // The first step is taken before the timer starts, so a ramp that one step completes
            // stays in init and needs no timer.
            if (m_owner.step()) {
                transitionTo(m_owner.m_accelerate);
                if (!m_owner.startTimerPeriodic(CSpeedRamp::kStepMs)) {
                    TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault,
                                "CSpeedRamp: the ramp's timer could not start");
                }
            }
            return true;
        }
        return false;
    }
    if (id == toRampTimerId) {
        if (!m_owner.step()) {
            m_owner.stopTimer();
            return transitionTo(m_owner.m_init);
        }
        return true;
    }
    // Only the stepping ends here: the drive keeps the reference speed of the last step.
    if (id == toStopRampId) {
        m_owner.stopTimer();
        return transitionTo(m_owner.m_init);
    }
    return false;
}

CSpeedRamp::CSpeedRamp(CDrive& drive, OMThread* thread)
    : OMReactive(thread),
      m_drive(drive),
      m_init(*this, getRootState(), "init", CSpeedRampState::kInit),
      m_accelerate(*this, getRootState(), "accelerate", CSpeedRampState::kAccelerate)
{
    getRootState().setDefault(m_init);
}

CSpeedRamp::~CSpeedRamp()
{
    stopTimer();
}

void CSpeedRamp::take(ESpeedRampEventId id)
{
    CRampEvent event(id);
    takeTrigger(event);
}

void CSpeedRamp::startRamp(std::uint32_t from, std::uint32_t to, std::uint32_t step)
{
    if (to < kFloorRpm && from < kFloorRpm) {
        m_drive.setReferenceSpeed(to);
        return;
    }
    // Raised to the floor for the stepping only; m_finalTarget keeps the requested value. From 0
    // to 200 by 50 the drive is given 150, then 200.
    m_start = std::max(from, kFloorRpm);
    m_current = m_start;
    m_target = std::max(to, kFloorRpm);
    m_finalTarget = to;
    m_step = step;
    // The fields above must be set before the trigger, as the first step already reads them.
    take(toStartRampId);
}

void CSpeedRamp::stopRamp()
{
    take(toStopRampId);
}

bool CSpeedRamp::getRampSpeed(std::uint32_t& rpm) const
{
    if (!m_accelerate.isActive()) {
        return false;
    }
    rpm = m_current;
    return true;
}

bool CSpeedRamp::step()
{
    bool goesOn = false;
    if (m_start >= m_target) {
        if (m_target < m_start) {
            // Clamped at 0 because the subtraction is unsigned. From 300 to 0 by 50 the drive is
            // given 250, 200 and 150; the next step reaches 100, ends the ramp and gives 0.
            m_current = m_current > m_step ? m_current - m_step : 0;
            goesOn = m_target < m_current;
        }
    } else {
        m_current += m_step;
        goesOn = m_current < m_target;
    }
    if (!goesOn) {
        // A target below the floor is taken once the ramp reached the floor.
        m_current = m_finalTarget;
    }
    m_drive.setReferenceSpeed(m_current);
    return goesOn;
}

void CSpeedRamp::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    take(toRampTimerId);
}

}  // namespace UMS
