#include "EMMCmd/CReferenceMoveCmd.h"

#include "TCSI/TraceTypes.h"

namespace EMMCmd {

void CReferenceMoveCmd::doExecute()
{
    if (!checkInterface() || !checkTimeout(m_timeoutMs)) {
        return;
    }
    setStatus(requestMove(*getInterface()));
    switch (getStatus()) {
    case eDone:
        endMove(true);
        break;
    case eRefused:
        traceText("Move module failed: coordinates are invalid!", getRefusedLevel());
        endMove(false);
        break;
    case ePending:
        startTimeout(m_timeoutMs);
        break;
    default:
        break;
    }
}

void CReferenceMoveCmd::onTimeout()
{
    switch (getStatus()) {
    case ePending:
        traceText("Move module failed: no initial response", TCSI::kError);
        break;
    case eAcknowledged:
        traceText("Move module failed: awaiting confirmation", TCSI::kError);
        break;
    default:
        traceText("Move module failed: invalid response", TCSI::kError);
        break;
    }
    endMove(false);
}

std::int32_t CReferenceMoveCmd::getRefusedLevel() const
{
    return TCSI::kError;
}

}  // namespace EMMCmd
