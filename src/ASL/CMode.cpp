#include "ASL/CMode.h"

#include "ASL/ASLEvents.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

namespace ASL {

CMode::CMode(OMThread* thread)
    : OMReactive(thread),
      m_modeChanging(*this, getRootState()),
      m_stitchRegulatorMode(*this, getRootState()),
      m_testZrgSensorMode(*this, getRootState()),
      m_terminationPrepared(getRootState())
{
    VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CMode", 1);
    getRootState().setDefault(m_modeChanging);
}

CMode::~CMode()
{
    // Queued events carry tokens and callbacks: drop them before the states go.
    stopDispatching();
}

void CMode::start(SYMI::CTokenRef token)
{
    if (!startBehavior()) {
        TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, "CMode: startBehavior failed");
        token.fail();
    }
}

void CMode::post(OMEvent* event, int assertionId)
{
    VXK_CHECK(gen(event), "CMode", assertionId);
}

void CMode::enterStitchRegulatorMode(SYMI::CTokenRef token)
{
    post(new evASLDoEnterStitchRegulatorMode(std::move(token)), 2);
}

void CMode::testZrgSensor(SYMI::CTokenRef token)
{
    post(new evASLTestZrgSensor(std::move(token)), 3);
}

void CMode::prepareModeChange(SYMI::CTokenRef token)
{
    post(new evASLDoPrepareModeChange(std::move(token)), 4);
}

void CMode::prepareTermination(SYMI::CTokenRef token)
{
    post(new evASLDoPrepareModeChange(token), 5);
    post(new evASLDoPrepareTerminate(std::move(token)), 6);
}

void CMode::getMode(IModeCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, "CMode", 7)) {
        return;
    }
    post(new evASLGetMode(callback), 8);
}

}  // namespace ASL
