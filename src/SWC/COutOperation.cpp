/*
 * Turns processor events about control links and state outputs into parameters queued on the
 * controller. A change or entry fetches the parameter into m_current and publishes it from there;
 * an exit puts a parameter without value in its place. Derived classes do their own work and then
 * call these handlers or the protected helpers behind them. m_current is shared by both kinds of
 * event, so it holds whichever parameter was taken last.
 */
#include "SWC/COutOperation.h"

#include "SWC/ControllerParts.h"
#include "SWC/ISewingController.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "TCSI/Assert.h"

namespace SWC {

COutOperation::COutOperation(ISewingController* controller) : CSwcInOutOperation(controller)
{
}

bool COutOperation::takeFetched(const PARI::CParameterRef& fetched, std::int32_t paramId, std::int32_t line)
{
    // A null fetch leaves the earlier current parameter in place; the false answer is what keeps
    // callers from publishing that old one again.
    if (fetched.isNull()) {
        return false;
    }
    if (fetched->getId() != paramId) {
        ::assertionFailed("COutOperation", line);
    }
    m_current = fetched;
    return true;
}

bool COutOperation::fetchControlLinkParameter(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp != nullptr && takeFetched(usp->getControlLinkParameter(paramId, -1, -1, -1), paramId, 424);
}

bool COutOperation::fetchStateOutputParameter(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp != nullptr && takeFetched(usp->getStateOutputParameter(paramId, -1, -1, -1), paramId, 439);
}

void COutOperation::publishCurrent()
{
    if (!m_current.isNull()) {
        m_controller->queueParameterChanged(m_current);
    }
}

void COutOperation::writeControlLink(const PARI::CParameterRef& parameter)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp != nullptr && !parameter.isNull()) {
        usp->setControlLinkValue(parameter, nullptr, true, true, false, PARI::kLayerTemp);
    }
}

void COutOperation::publishLost(std::int32_t paramId)
{
    // The empty parameter is in place before the hook runs, so an override of onValueLost sees it
    // through getCurrent and can still replace it before it is published.
    m_current = PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId)));
    onValueLost(paramId);
    publishCurrent();
}

PARI::CParameterRef COutOperation::readControlLink(std::int32_t paramId, const char* source, std::int32_t line)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return {};
    }
    PARI::CParameterRef link = usp->getControlLinkParameter(paramId, -1, -1, -1);
    if (!link.isNull() && link->getId() != paramId) {
        ::assertionFailed(source, line);
    }
    return link;
}

void COutOperation::publishUnset(std::int32_t paramId)
{
    // Unlike publishLost, this neither touches the current parameter nor calls onValueLost.
    m_controller->queueParameterChanged(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId))));
}

void COutOperation::onParameterFetched(std::int32_t /*paramId*/)
{
}

// The default publishing path does not call this hook; COutOpSewingSpeed, for one, calls its own
// override before publishing.
void COutOperation::adjustValue(PARI::CParameterRef& /*parameter*/)
{
}

void COutOperation::onValueLost(std::int32_t /*paramId*/)
{
}

void COutOperation::publishControlLink(std::int32_t paramId)
{
    if (fetchControlLinkParameter(paramId)) {
        publishCurrent();
    }
}

void COutOperation::enterControlLinkScope(std::int32_t paramId)
{
    publishControlLink(paramId);
    // The functions are activated even if the fetch found nothing to publish.
    m_controller->activateVirtualFunction(paramId, true);
}

void COutOperation::exitControlLinkScope(std::int32_t paramId)
{
    // The reverse of entering: the functions are switched off first, and the loss of the value is
    // published after that.
    m_controller->activateVirtualFunction(paramId, false);
    publishLost(paramId);
}

void COutOperation::publishStateOutput(std::int32_t paramId)
{
    if (fetchStateOutputParameter(paramId)) {
        publishCurrent();
    }
}

void COutOperation::onCLChangeRange(std::int32_t paramId)
{
    publishControlLink(paramId);
}

void COutOperation::onCLChangeScope(std::int32_t paramId)
{
    publishControlLink(paramId);
}

void COutOperation::onCLChangeValue(std::int32_t paramId)
{
    publishControlLink(paramId);
}

void COutOperation::onCLEnterScope(std::int32_t paramId)
{
    enterControlLinkScope(paramId);
}

void COutOperation::onCLExitScope(std::int32_t paramId)
{
    exitControlLinkScope(paramId);
}

void COutOperation::onSOChangeRange(std::int32_t paramId)
{
    publishStateOutput(paramId);
}

void COutOperation::onSOChangeScope(std::int32_t paramId)
{
    publishStateOutput(paramId);
}

void COutOperation::onSOChangeValue(std::int32_t paramId)
{
    publishStateOutput(paramId);
}

void COutOperation::onSOEnterScope(std::int32_t paramId)
{
    publishStateOutput(paramId);
}

void COutOperation::onSOExitScope(std::int32_t paramId)
{
    // A state output has no virtual function switched here, so its exit only publishes the loss.
    publishLost(paramId);
}

}  // namespace SWC
