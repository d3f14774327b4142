/*
 * A callback from the stepper posts an event. The working state handles it on the companion's
 * thread and tells the client. The step count crosses threads in an atomic, while the client
 * pointer and the motion flag are plain members that belong to the companion's thread.
 */
#include "IOPI/CStepperMotionCompanion.h"

#include "IOPI/IOPIEventIds.h"
#include "MMU/PlainEvent.h"
#include "TCSI/Assert.h"

namespace IOPI {

namespace {

MMU_PLAIN_EVENT(evIOPIOnStepperMotorInterrupt, evIOPIOnStepperMotorInterruptId, 32);

}  // namespace

CStepperMotionCompanion::CStepperMotionCompanion(OMThread* thread, IClient* client, const char* source)
    : OMReactive(thread), m_source(source), m_client(client), m_working(getRootState())
{
    getRootState().setDefault(m_working);
    VXK_CHECK(thread != nullptr, source, 20);
    VXK_CHECK(client != nullptr, source, 21);
    VXK_CHECK(startBehavior(), source, 22);
}

void CStepperMotionCompanion::onInterrupt()
{
    post();
}

void CStepperMotionCompanion::onMotionDone(std::int32_t /*result*/, std::int32_t stepsAfterCondition)
{
    // Stored before the event is posted, so the handler finds the new count.
    m_stepsAfterCondition = stepsAfterCondition;
    post();
}

void CStepperMotionCompanion::post()
{
    VXK_CHECK(gen(new evIOPIOnStepperMotorInterrupt()), m_source, 23);
}

void CStepperMotionCompanion::release()
{
    m_client = nullptr;
    // The stepper still holds the callback, so deletion waits; the cleared client makes
    // onMotionEvent end the companion later.
    if (m_motionOut) {
        return;
    }
    // From inside its own dispatch the companion cannot wait for itself.
    if (getCurrentEvent() != nullptr) {
        endBehavior(true);
    } else {
        delete this;
    }
}

void CStepperMotionCompanion::onMotionEvent()
{
    // Cleared before the client is called, since the client may call release from there and the
    // motion is already over.
    m_motionOut = false;
    if (m_client == nullptr) {
        endBehavior(true);
        return;
    }
    m_client->onStepperMotionEnded(m_stepsAfterCondition);
}

bool CStepperMotionCompanion::CWorking::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evIOPIOnStepperMotorInterruptId:
        static_cast<CStepperMotionCompanion&>(getReactive()).onMotionEvent();
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace IOPI
