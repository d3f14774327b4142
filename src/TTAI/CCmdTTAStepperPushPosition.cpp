#include "TTAI/CCmdTTAStepperPushPosition.h"

#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "CMDI/CCmdSession.h"
#include "TCSI/TraceTypes.h"

namespace TTAI {

bool CCmdTTAStepperPushPosition::CTTAPositionContext::pop(std::int32_t& position)
{
    if (m_positions.empty()) {
        return false;
    }
    position = m_positions.front();
    m_positions.pop_front();
    return true;
}

void CCmdTTAStepperPushPosition::doExecute()
{
    const MSGI::CMsgRef latest = CMsgTTAStepperStateChanged::getLatest();
    const CMsgTTAStepperStateChanged* state = CMsgTTAStepperStateChanged::asState(latest);
    if (state == nullptr) {
        notifyFailed();
        return;
    }
    if (state->getPositionSteps().isNull()) {
        traceText("Current Position is not available", TCSI::kError);
        notifyFailed();
        return;
    }
    CMDI::CCmdSession* session = getSession();
    if (session == nullptr) {
        notifyFailed();
        return;
    }
    auto* positions = session->findContext<CTTAPositionContext>();
    if (positions == nullptr) {
        positions = new CTTAPositionContext();
        session->addContext(positions);
    }
    positions->push(state->getPositionSteps().m_value);
    notifySuccessful();
}

}  // namespace TTAI
