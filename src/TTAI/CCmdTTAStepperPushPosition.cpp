/*
 * Reads the position from the latest published stepper state and adds it to the session's list,
 * finishing within doExecute without sending or waiting.
 */
#include "TTAI/CCmdTTAStepperPushPosition.h"

#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "CMDI/CCmdSession.h"
#include "TCSI/TraceTypes.h"

namespace TTAI {

void CCmdTTAStepperPushPosition::doExecute()
{
    const MSGI::CMsgRef latest = CMsgTTAStepperStateChanged::getLatest();
    // state points to the message held by latest, so latest has to stay in scope while state is
    // used.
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
    if (!CMDI::pushPosition<CTTAPositionContext>(*this, state->getPositionSteps().m_value)) {
        notifyFailed();
        return;
    }
    notifySuccessful();
}

}  // namespace TTAI
