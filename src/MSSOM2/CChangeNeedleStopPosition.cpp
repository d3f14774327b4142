/*
 * Drives a two-state behaviour, idle and pressed, in which a one-shot hold timer supplies the
 * toggle trigger. The constructor links the states and start launches the behaviour on its thread.
 */
#include "MSSOM2/CChangeNeedleStopPosition.h"

#include "TCSI/Assert.h"
#include "oxf/OMThread.h"

namespace MSSOM2 {

namespace {

constexpr const char* kCChangeNeedleStopPositionSource = "CChangeNeedleStopPosition";

}  // namespace

CManualSpeedSensor::CChangeNeedleStopPosition::CChangeNeedleStopPosition(OMThread* thread)
    : OMReactive(thread),
      m_idle(*this, getRootState(), "idle", false),
      m_pressed(*this, getRootState(), "pressed", true)
{
    // Each state refers to the other, so they are linked only after both exist.
    m_idle.setOther(m_pressed);
    m_pressed.setOther(m_idle);
    getRootState().setDefault(m_idle);
}

CManualSpeedSensor::CChangeNeedleStopPosition::~CChangeNeedleStopPosition()
{
    // Dispatching and the timer are stopped here, before the state members are destroyed.
    stopDispatching();
    stopTimer();
}

bool CManualSpeedSensor::CChangeNeedleStopPosition::start()
{
    // The behaviour refuses to start on the main thread and reports false.
    if (!VXK_CHECK(getThread() != OMThread::getMainThread(), kCChangeNeedleStopPositionSource, 1)) {
        return false;
    }
    return startBehavior();
}

void CManualSpeedSensor::CChangeNeedleStopPosition::startHold()
{
    // A hold time of 0 or less arms no timer, so no toggle comes from it.
    if (m_holdMs > 0) {
        startTimerOnce(m_holdMs);
    }
}

void CManualSpeedSensor::CChangeNeedleStopPosition::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    take(toToggleStopPositionId, "toToggleStopPosition");
}

void CManualSpeedSensor::CChangeNeedleStopPosition::take(EToggleEventId id, const char* name)
{
    CMSSTrigger event(id, name);
    takeTrigger(event);
}

}  // namespace MSSOM2
