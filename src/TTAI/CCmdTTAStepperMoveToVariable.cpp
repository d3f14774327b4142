/*
 * Turns its text into a step count, sends the move request and ends at the next state that has a
 * position. The same text serves twice: as the source of the target before the move, and as the
 * name of the variable that takes the position afterwards.
 */
#include "TTAI/CCmdTTAStepperMoveToVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace TTAI {

void CCmdTTAStepperMoveToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("PositionSteps", m_positionSteps));
}

// The session variable goes first: with a variable named "100" that holds 250, the target is 250
// and not 100.
bool CCmdTTAStepperMoveToVariable::resolveTarget(double& target) const
{
    CMDI::CCmdSession* session = getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(false) : nullptr;
    if (variables != nullptr && variables->getVariable(m_positionSteps, target)) {
        return true;
    }
    const char* text = m_positionSteps.c_str();
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod leaves end at the start when it converts nothing, so "abc" and an empty text fail,
    // while "12.7mm" gives 12.7.
    if (end == text) {
        return false;
    }
    target = value;
    return true;
}

void CCmdTTAStepperMoveToVariable::doExecute()
{
    if (!CMsgTTAStepperStateChanged::getLatest()) {
        notifyFailed();
        return;
    }
    // strtod also accepts "inf" and "nan", and casting a double outside the target type's range is
    // undefined, so both are refused before the cast below. The limit is exclusive: 2147483647
    // itself is refused, 2147483646 passes.
    double target = 0.0;
    // A step position is a 32-bit count: text beyond it is no position either.
    if (!resolveTarget(target) || !std::isfinite(target) ||
        std::fabs(target) >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        traceText("Position-Variable: " + m_positionSteps + " not defined!", TCSI::kError);
        notifyFailed();
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
    }
    m_receiver->attach();
    // 12.9 is sent as 12 and -12.9 as -12.
    sendMsgTTAStepperMoveToPosition(static_cast<std::int32_t>(std::trunc(target)));
}

void CCmdTTAStepperMoveToVariable::onState(const CMsgTTAStepperStateChanged& state)
{
    if (!isRunning() || state.getPositionSteps().isNull()) {
        return;
    }
    m_receiver->detach();
    CMDI::CCmdSession* session = getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(false) : nullptr;
    // Only an existing variable is written, so a target given as a plain number creates none.
    if (variables != nullptr && variables->hasVariable(m_positionSteps)) {
        variables->setVariable(m_positionSteps, state.getPositionSteps().m_value);
    }
    notifySuccessful();
}

void CCmdTTAStepperMoveToVariable::onCancel()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
}

}  // namespace TTAI
