/*
 * Runs the fabric feed's script commands, which read the latest published state, store or recall
 * positions in the session and send move messages. Each execution reports exactly one result,
 * success or failure, before it returns. Push adds the current step position to the session's
 * store; pop later takes one out and requests a move there, so a pop needs an earlier push in the
 * same session. Success of a moving command means that the request was handed over, not that the
 * feed has arrived.
 */
#include "FFYI/CCmdFFYCommands.h"

#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace FFYI {

namespace {

// The latest state with a known step position; otherwise the command's
// Error line ("<prefix>current position is unknown" or "<prefix>no valid
// current position") and null.
const CMsgFFYWorkFeedStateChanged* knownState(const CMDI::ICmd& command, const MSGI::CMsgRef& latest,
                                              const std::string& prefix)
{
    // The returned pointer refers to the message held by `latest`, so the caller must keep that
    // reference while it uses the state.
    const CMsgFFYWorkFeedStateChanged* state = CMsgFFYWorkFeedStateChanged::asState(latest);
    if (state == nullptr) {
        command.traceText(prefix + "current position is unknown", TCSI::kError);
        return nullptr;
    }
    if (state->getWorkFeedSteps().isNull()) {
        command.traceText(prefix + "no valid current position", TCSI::kError);
        return nullptr;
    }
    return state;
}

}  // namespace

void CCmdFFYWorkFeedMmToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("WorkFeedMm", m_variable));
}

void CCmdFFYWorkFeedMmToVariable::doExecute()
{
    const MSGI::CMsgRef latest = CMsgFFYWorkFeedStateChanged::getLatest();
    const CMsgFFYWorkFeedStateChanged* state = CMsgFFYWorkFeedStateChanged::asState(latest);
    if (state == nullptr) {
        traceText("current position is unknown", TCSI::kError);
        notifyFailed();
        return;
    }
    // Tests the millimetre value itself, because knownState looks only at the steps and the two
    // have separate null flags.
    if (state->getWorkFeedMm().isNull()) {
        traceText(" no valid current position", TCSI::kError);
        notifyFailed();
        return;
    }
    CMDI::CCmdSession* session = getSession();
    if (session == nullptr) {
        notifyFailed();
        return;
    }
    session->getVariableContext(true)->setVariable(m_variable, state->getWorkFeedMm().m_value);
    notifySuccessful();
}

void CCmdFFYPushPosition::doExecute()
{
    const MSGI::CMsgRef latest = CMsgFFYWorkFeedStateChanged::getLatest();
    const CMsgFFYWorkFeedStateChanged* state = knownState(*this, latest, "CCmdFFYPushPosition: ");
    // The null test comes first, so the steps are read only from a known state; a push that fails
    // ends here too.
    if (state == nullptr || !CMDI::pushPosition<CFFYPositionContext>(*this, state->getWorkFeedSteps().m_value)) {
        notifyFailed();
        return;
    }
    notifySuccessful();
}

void CCmdFFYIsReverseFeed::doExecute()
{
    const MSGI::CMsgRef latest = CMsgFFYWorkFeedStateChanged::getLatest();
    const CMsgFFYWorkFeedStateChanged* state = knownState(*this, latest, "CCmdFFYIsReverseFeed: ");
    // A position of -1 succeeds; 0 fails silently, and an unknown position fails after the Error
    // line from knownState.
    if (state != nullptr && state->getWorkFeedSteps().m_value < 0) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdFFYMoveToVariableMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("PositionMm", m_positionMm));
}

// A session variable of this name wins over reading the text as a number. Without one, "2.5x"
// gives 2.5, "x" gives false because strtod consumes nothing, and "1e39" gives false because it
// exceeds the float maximum of about 3.4e38. The final range check applies to variables as well.
bool CCmdFFYMoveToVariableMm::resolve(double& value) const
{
    CMDI::CCmdSession* session = getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(false) : nullptr;
    if (variables == nullptr || !variables->getVariable(m_positionMm, value)) {
        const char* text = m_positionMm.c_str();
        char* end = nullptr;
        value = std::strtod(text, &end);
        if (end == text) {
            return false;
        }
    }
    // A work feed is a float: what does not fit is no feed either.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

void CCmdFFYMoveToVariableMm::doExecute()
{
    double value = 0.0;
    if (!resolve(value)) {
        traceText("Position-Variable: " + m_positionMm + " not defined!", TCSI::kError);
        notifyFailed();
        return;
    }
    // resolve has bounded the value, so narrowing it to float cannot overflow.
    sendMsgFFYSetWorkFeedMm(static_cast<float>(value));
    notifySuccessful();
}

void CCmdFFYPopPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

void CCmdFFYPopPosition::doExecute()
{
    CMDI::CCmdSession* session = getSession();
    auto* positions = session != nullptr ? session->findContext<CFFYPositionContext>() : nullptr;
    if (positions == nullptr) {
        traceText("No Position-Context available. Missing CCmdFFYPushPositionMm", TCSI::kError);
        notifyFailed();
        return;
    }
    std::int32_t position = 0;
    // After pushes of 10 and then 20, the first pop yields 10. The entry is used up even when no
    // move follows.
    if (!positions->pop(position)) {
        traceText("FFYPopPosition: No Position on Stack", TCSI::kError);
        notifyFailed();
        return;
    }
    const MSGI::CMsgRef latest = CMsgFFYWorkFeedStateChanged::getLatest();
    const CMsgFFYWorkFeedStateChanged* state = CMsgFFYWorkFeedStateChanged::asState(latest);
    // A missing state or null steps count as not being there, so the move is sent in that case.
    const bool there =
        state != nullptr && !state->getWorkFeedSteps().isNull() && state->getWorkFeedSteps().m_value == position;
    if (!there) {
        sendMsgFFYMoveToPositionSteps(position, m_behavior);
    }
    notifySuccessful();
}

}  // namespace FFYI
