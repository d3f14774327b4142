#include "ASL/CDownloadStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CDownload.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoDownloadStates(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

}  // namespace

CDownload_working::CDownload_working(CDownload& owner, OMState& parent)
    : CDownload_State(owner, parent, "working", OMStateKind::Or)
{
}

bool CDownload_working::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoPrepareTerminateId) {
        return transitionTo(m_owner.m_terminationPrepared);
    }
    return false;
}

CDownload_downloadIdle::CDownload_downloadIdle(CDownload& owner, OMState& parent)
    : CDownload_State(owner, parent, "downloadIdle", OMStateKind::Or)
{
}

bool CDownload_downloadIdle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandDoneId:
        return transitionTo(m_owner.m_preparingDownload);
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_timeout);
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_wrongResult);
    default:
        return false;
    }
}

CDownload_final::CDownload_final(CDownload& owner, OMState& parent, const char* name, EKind kind)
    : CDownload_State(owner, parent, name), m_kind(kind)
{
}

void CDownload_final::enter()
{
    switch (m_kind) {
    case EKind::ReadingFailed:
        m_owner.reportReadingFailed();
        break;
    case EKind::WrongResult:
        m_owner.reportWrongResult();
        break;
    case EKind::Timeout:
        m_owner.reportTimeout();
        break;
    }
}

CDownload_downloadRunning::CDownload_downloadRunning(CDownload& owner, OMState& parent)
    : CDownload_State(owner, parent, "downloadRunning", OMStateKind::Or)
{
}

bool CDownload_downloadRunning::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLCommandTimeoutId:
        return transitionTo(m_owner.m_tm3);
    case ASLI::evASLCommandFailedId:
        return transitionTo(m_owner.m_tm2);
    case ASLI::evASLDoPrepareTerminateId:
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                    "DoPrpareTerminate while downloading Zrg-Firmware.");
        return transitionTo(m_owner.m_idle);
    default:
        return false;
    }
}

CDownload_phase::CDownload_phase(CDownload& owner, OMState& parent, const char* name, bool preparation)
    : CDownload_State(owner, parent, name, OMStateKind::Or), m_preparation(preparation)
{
}

void CDownload_phase::enter()
{
    if (m_preparation) {
        m_owner.m_retries = 0;
        m_owner.queryMode();
        return;
    }
    infoDownloadStates(getName());
}

CDownload_waiting::CDownload_waiting(CDownload& owner, OMState& parent, const char* name, bool traced,
                                     EDownloadStep onDone, EDownloadStep onFailed)
    : CDownload_State(owner, parent, name), m_traced(traced), m_onDone(onDone), m_onFailed(onFailed)
{
}

void CDownload_waiting::enter()
{
    if (m_traced) {
        infoDownloadStates(getName());
    }
}

bool CDownload_waiting::handle(const OMEvent& event)
{
    OMState* target = nullptr;
    switch (event.getId()) {
    case ASLI::evASLModeIsId:
        if (&m_owner.m_gettingMode != this) {
            return false;
        }
        target = m_owner.advance(EDownloadStep::ModeIs,
                                 static_cast<char>(static_cast<const evASLModeIs&>(event).getValue()));
        break;
    case ASLI::evASLCommandDoneId:
        if (&m_owner.m_gettingMode == this) {
            return false;
        }
        target = m_owner.advance(m_onDone);
        break;
    case ASLI::evASLCommandFailedId:
        if (m_onFailed == EDownloadStep::None) {
            return false;
        }
        target = m_owner.advance(m_onFailed);
        break;
    default:
        return false;
    }
    return target != nullptr ? transitionTo(*target) : true;
}

CDownload_timed::CDownload_timed(CDownload& owner, OMState& parent, const char* name, std::uint32_t ms,
                                 EDownloadStep step, OMState* target)
    : CDownload_State(owner, parent, name), m_ms(ms), m_step(step), m_target(target)
{
}

void CDownload_timed::enter()
{
    m_owner.startTimer(m_ms);
}

bool CDownload_timed::handle(const OMEvent& event)
{
    if (event.getId() != ASLI::evASLTimeElapsedId) {
        return false;
    }
    OMState* target = m_step == EDownloadStep::None ? m_target : m_owner.advance(m_step);
    return target != nullptr ? transitionTo(*target) : true;
}

CDownload_downloadingFirmware_tm1::CDownload_downloadingFirmware_tm1(CDownload& owner, OMState& parent)
    : CDownload_State(owner, parent, "downloadingFirmware_tm1")
{
}

void CDownload_downloadingFirmware_tm1::enter()
{
    m_owner.startTimer(10);
    m_timeout = scheduleTimeout(10);
    if (m_timeout == OMNoTimeout) {
        // Without its time-out the download would wait for ever: it fails instead.
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, "CDownload: no time-out left");
        m_owner.commandFailed();
    }
}

void CDownload_downloadingFirmware_tm1::exit()
{
    cancelTimeout(m_timeout);
    // The message timer of the entry moves nothing on here; left running, its expiry could land in the next
    // page's wait for the fill and cut those 160 ms short.
    m_owner.stopTimer();
}

bool CDownload_downloadingFirmware_tm1::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        return transitionTo(*m_owner.advance(EDownloadStep::PageAddress));
    }
    return false;
}

}  // namespace ASL
