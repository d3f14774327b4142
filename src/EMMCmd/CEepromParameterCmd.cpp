/*
 * Sends the derived command's request to the module-parameter list, then waits for the parameter's
 * change message or the timeout, whichever comes first. The awaited id also marks the waiting
 * state: doExecute sets it, and both endings go through stopWaiting, which clears the list's busy
 * flag, withdraws the listening and puts the id back to -1.
 */
#include "EMMCmd/CEepromParameterCmd.h"

#include "EMMCmd/IModuleParameterList.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace EMMCmd {

void CEepromParameterCmd::describeName(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ParamName", m_paramName));
}

void CEepromParameterCmd::doExecute()
{
    m_awaitedId = PARI::CParamInfo::getId(m_paramName);
    if (m_awaitedId == -1) {
        traceText("Invalid ParamName: " + m_paramName, TCSI::kError);
        notifyFailed();
        return;
    }
    IModuleParameterList* list = IModuleParameterList::getInstance();
    if (list == nullptr || !request(*list)) {
        // Neither the busy flag nor the listening is set yet, so resetting the id is all the
        // clean-up needed here.
        m_awaitedId = -1;
        traceText(m_paramName + " is not in module-parameter list", TCSI::kError);
        notifyFailed();
        return;
    }
    list->setBusy(true);
    setListening(m_awaitedId, true);
    startTimeout(kReplyTimeoutMs);
}

void CEepromParameterCmd::onTimeout()
{
    stopWaiting(IModuleParameterList::getInstance());
    notifyFailed();
}

void CEepromParameterCmd::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // A change of another parameter, or one that arrives after the wait has ended, leaves the
    // command and its timeout as they are.
    if (!isRunning() || m_awaitedId == -1 || !PARI::isParameterValueSet(parameter, PARI::kLayerTemp, true) ||
        parameter->getId() != m_awaitedId) {
        return;
    }
    stopTimeout();
    stopWaiting(IModuleParameterList::getInstance());
    notifySuccessful();
}

void CEepromParameterCmd::stopWaiting(IModuleParameterList* list)
{
    // Without a list there is no busy flag to clear, but the listening must still be withdrawn.
    if (list != nullptr) {
        list->setBusy(false);
    }
    if (m_awaitedId != -1) {
        setListening(m_awaitedId, false);
    }
    m_awaitedId = -1;
}

}  // namespace EMMCmd
