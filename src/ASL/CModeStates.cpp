#include "ASL/CModeStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CMode.h"
#include "ASL/IModeCB.h"
#include "ASL/IModeParameters.h"

namespace ASL {

namespace {

// The callback of a mode query; null only when the post was checked already.
IModeCB* callbackOf(const OMEvent& event)
{
    return static_cast<const evASLGetMode&>(event).getValue();
}

}  // namespace

CMode_modeChanging::CMode_modeChanging(CMode& owner, OMState& parent) : OMOwnedState(owner, parent, "modeChanging")
{
}

bool CMode_modeChanging::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLDoEnterStitchRegulatorModeId: {
        SYMI::CTokenRef token = static_cast<const evASLDoEnterStitchRegulatorMode&>(event).getToken();
        return transitionTo(m_owner.m_stitchRegulatorMode, [this, token] {
            if (m_owner.parameters() != nullptr) {
                m_owner.parameters()->enterRegulatorMode(token);
            }
        });
    }
    case ASLI::evASLTestZrgSensorId: {
        SYMI::CTokenRef token = static_cast<const evASLTestZrgSensor&>(event).getToken();
        return transitionTo(m_owner.m_testZrgSensorMode, [this, token] {
            if (m_owner.parameters() != nullptr) {
                m_owner.parameters()->enterTestMode(token);
            }
        });
    }
    case ASLI::evASLGetModeId:
        callbackOf(event)->modeChanging();
        return true;
    case ASLI::evASLDoPrepareTerminateId:
        return transitionTo(m_owner.m_terminationPrepared);
    default:
        return false;
    }
}

CMode_stitchRegulatorMode::CMode_stitchRegulatorMode(CMode& owner, OMState& parent)
    : OMOwnedState(owner, parent, "stitchRegulatorMode")
{
}

bool CMode_stitchRegulatorMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLGetModeId:
        callbackOf(event)->stitchRegulatorMode();
        return true;
    case ASLI::evASLDoPrepareModeChangeId: {
        SYMI::CTokenRef token = static_cast<const evASLDoPrepareModeChange&>(event).getToken();
        return transitionTo(m_owner.m_modeChanging, [this, token] {
            if (m_owner.parameters() != nullptr) {
                m_owner.parameters()->leaveMode(token);
            }
        });
    }
    default:
        return false;
    }
}

CMode_testZrgSensorMode::CMode_testZrgSensorMode(CMode& owner, OMState& parent)
    : OMOwnedState(owner, parent, "testZrgSensorMode")
{
}

bool CMode_testZrgSensorMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLGetModeId:
        callbackOf(event)->testZrgSensorMode();
        return true;
    case ASLI::evASLDoPrepareModeChangeId: {
        SYMI::CTokenRef token = static_cast<const evASLDoPrepareModeChange&>(event).getToken();
        return transitionTo(m_owner.m_modeChanging, [this, token] {
            if (m_owner.parameters() != nullptr) {
                m_owner.parameters()->leaveMode(token);
            }
        });
    }
    default:
        return false;
    }
}

}  // namespace ASL
