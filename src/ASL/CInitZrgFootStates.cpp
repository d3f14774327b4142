#include "ASL/CInitZrgFootStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CInitZrgFoot.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoInitZrgFootStates(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

}  // namespace

CInitZrgFoot_working::CInitZrgFoot_working(CInitZrgFoot& owner, OMState& parent)
    : CInitZrgFoot_State(owner, parent, "working", OMStateKind::Or)
{
}

bool CInitZrgFoot_working::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoPrepareTerminateId) {
        return transitionTo(m_owner.m_terminationPrepared);
    }
    return false;
}

CInitZrgFoot_initZrgFootIdle::CInitZrgFoot_initZrgFootIdle(CInitZrgFoot& owner, OMState& parent)
    : CInitZrgFoot_State(owner, parent, "initZrgFootIdle", OMStateKind::Or)
{
}

void CInitZrgFoot_initZrgFootIdle::enter()
{
    infoInitZrgFootStates("initZrgFootIdle");
}

bool CInitZrgFoot_initZrgFootIdle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_gettingBootloaderVersion);
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_sendingCommandFailed, [this] { m_owner.clearVersions(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_sendingCommandFailed);
    default:
        return false;
    }
}

CInitZrgFoot_sendingCommandFailed::CInitZrgFoot_sendingCommandFailed(CInitZrgFoot& owner, OMState& parent)
    : CInitZrgFoot_State(owner, parent, "sendingCommandFailed")
{
}

void CInitZrgFoot_sendingCommandFailed::enter()
{
    m_owner.reportFailure();
}

CInitZrgFoot_initRunning::CInitZrgFoot_initRunning(CInitZrgFoot& owner, OMState& parent)
    : CInitZrgFoot_State(owner, parent, "initRunning", OMStateKind::Or)
{
}

bool CInitZrgFoot_initRunning::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLDoPrepareTerminateId:
        return transitionTo(m_owner.m_idle);
    case ASLI::evASLCommandTimeoutId:
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_sendingCommandFailed);
    default:
        return false;
    }
}

CInitZrgFoot_gettingBootloaderVersion::CInitZrgFoot_gettingBootloaderVersion(CInitZrgFoot& owner, OMState& parent)
    : CInitZrgFoot_State(owner, parent, "gettingBootloaderVersion")
{
}

void CInitZrgFoot_gettingBootloaderVersion::enter()
{
    infoInitZrgFootStates("getBootloaderVersion");
    m_owner.requestVersion('B');
}

bool CInitZrgFoot_gettingBootloaderVersion::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLCommandDoneId) {
        return transitionTo(m_owner.m_gettingHardwareVersion);
    }
    return false;
}

CInitZrgFoot_gettingHardwareVersion::CInitZrgFoot_gettingHardwareVersion(CInitZrgFoot& owner, OMState& parent)
    : CInitZrgFoot_State(owner, parent, "gettingHardwareVersion")
{
}

void CInitZrgFoot_gettingHardwareVersion::enter()
{
    infoInitZrgFootStates("getHardwareVersion");
    m_owner.requestVersion('H');
}

bool CInitZrgFoot_gettingHardwareVersion::handle(const OMEvent& event)
{
    if (event.getId() != ASLI::evASLCommandDoneId) {
        return false;
    }
    if (m_owner.isUpdateNecessary()) {
        return transitionTo(m_owner.m_idle, [this] { m_owner.reportDownloadIsNecessary(); });
    }
    return transitionTo(m_owner.m_gettingMode);
}

CInitZrgFoot_gettingMode::CInitZrgFoot_gettingMode(CInitZrgFoot& owner, OMState& parent)
    : CInitZrgFoot_State(owner, parent, "gettingMode")
{
}

void CInitZrgFoot_gettingMode::enter()
{
    m_owner.requestMode();
}

bool CInitZrgFoot_gettingMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLModeIsId: {
        const std::int32_t mode = static_cast<const evASLModeIs&>(event).getValue();
        if (mode == 'a') {
            return transitionTo(m_owner.m_gettingResolutionX, [this] { m_owner.requestResolutionX(); });
        }
        if (mode == 'p') {
            return transitionTo(m_owner.m_startingApplication, [this] {
                infoInitZrgFootStates("gettingApplicationVersion");
                m_owner.requestVersion('E');
            });
        }
        // The mode command passes on nothing else.
        return true;
    }
    case ASLI::evASLCommandDoneId:
        // The application start's answer, behind the version request.
        return true;
    default:
        return false;
    }
}

CInitZrgFoot_startingApplication::CInitZrgFoot_startingApplication(CInitZrgFoot& owner, OMState& parent)
    : CInitZrgFoot_State(owner, parent, "startingApplication")
{
}

void CInitZrgFoot_startingApplication::enter()
{
    infoInitZrgFootStates("startingApplication");
    m_owner.requestStartApplication();
}

bool CInitZrgFoot_startingApplication::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLCommandDoneId) {
        return transitionTo(m_owner.m_gettingMode);
    }
    return false;
}

CInitZrgFoot_gettingResolution::CInitZrgFoot_gettingResolution(CInitZrgFoot& owner, OMState& parent, const char* name,
                                                               bool isX)
    : CInitZrgFoot_State(owner, parent, name), m_isX(isX)
{
}

void CInitZrgFoot_gettingResolution::enter()
{
    infoInitZrgFootStates(getName());
}

bool CInitZrgFoot_gettingResolution::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLResolutionIsId:
        if (m_isX) {
            return transitionTo(m_owner.m_gettingResolutionY, [this] { m_owner.requestResolutionY(); });
        }
        return transitionTo(m_owner.m_idle, [this] { m_owner.reportApplicationStarted(); });
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_sendingCommandFailed, [this] { m_owner.clearVersions(); });
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_sendingCommandFailed, [this] { m_owner.m_resolutionFailed = true; });
    default:
        return false;
    }
}

}  // namespace ASL
