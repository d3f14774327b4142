/*
 * Runs the needle move commands as one fixed sequence in the base class, while the subclasses
 * supply the target in steps and the message to send. The run checks the target against the latest
 * reported state, then either ends at once or attaches a receiver and sends the move. Later states
 * come through the receiver to onState(), which ends the command on an exact match. Millimetre
 * targets are converted to steps first, so the comparison is always between integers.
 */
#include "NPXI/CCmdNPXMove.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <cmath>
#include <limits>

namespace NPXI {

void CCmdNPXMove::CStateReceiver::onMsgNPXStateChanged(const CMsgNPXStateChanged& message)
{
    // A state that still arrives after detach() is dropped here.
    if (isAttached()) {
        m_command.onState(message);
    }
}

CCmdNPXMove::CCmdNPXMove() = default;

CCmdNPXMove::~CCmdNPXMove() = default;

void CCmdNPXMove::doExecute()
{
    if (!resolveTarget(m_target)) {
        notifyFailed();
        return;
    }
    const MSGI::CMsgRef latest = CMsgNPXStateChanged::getLatest();
    const CMsgNPXStateChanged* state = CMsgNPXStateChanged::asState(latest);
    // The null check is needed although the target is resolved: a target in steps is found without
    // any state.
    if (state == nullptr || !state->isInRange(m_target)) {
        notifyFailed();
        return;
    }
    const PARI::CNullableValue<std::int32_t>& position = state->getPositionSteps();
    // An unknown position never counts as arrived. With target 40, a reported 40 succeeds without
    // a move, while 39 or null goes on to send one.
    if (!position.isNull() && position.m_value == m_target) {
        notifySuccessful();
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
    }
    m_receiver->attach();
    sendMove(m_target);
}

void CCmdNPXMove::onState(const CMsgNPXStateChanged& state)
{
    if (!isRunning()) {
        return;
    }
    const PARI::CNullableValue<std::int32_t>& position = state.getPositionSteps();
    if (!position.isNull() && position.m_value == m_target) {
        // Detached before success is reported, so the ended command has no receiver left on the
        // channel.
        m_receiver->detach();
        notifySuccessful();
    }
}

void CCmdNPXMove::onCancel()
{
    // There is no receiver yet when no run of this command has got as far as sending a move.
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
}

void CCmdNPXMoveToPositionMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<float>("Mm", m_mm));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

bool CCmdNPXMoveToPositionMm::resolveTarget(std::int32_t& target)
{
    const PARI::CNullableValue<std::int32_t> steps = CMsgNPXStateChanged::mmToSteps(m_mm);
    // Written even when the conversion gave null; the caller must use the target only after a true
    // result.
    target = steps.m_value;
    return !steps.isNull();
}

void CCmdNPXMoveToPositionMm::sendMove(std::int32_t /*target*/)
{
    // Sends the original millimetres, not the rounded trip through steps; the steps serve only for
    // the checks and the wait.
    sendMsgNPXMoveToPositionMm(m_mm, m_behavior);
}

void CCmdNPXMoveToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
}

bool CCmdNPXMoveToVariable::readVariable(double& value) const
{
    CMDI::CCmdSession* session = getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(false) : nullptr;
    // Rejects infinity and NaN too, so the range checks in the subclasses only see finite numbers.
    return variables != nullptr && variables->getVariable(m_variable, value) && std::isfinite(value);
}

void CCmdNPXMoveToVariable::sendMove(std::int32_t target)
{
    sendMsgNPXMoveToPositionSteps(target, m_behavior);
}

bool CCmdNPXMoveToVariableSteps::resolveTarget(std::int32_t& target)
{
    double value = 0.0;
    if (!readVariable(value)) {
        return false;
    }
    // Cut before the range check, so 12.9 gives 12, -12.9 gives -12 and 2147483647.5 still fits as
    // 2147483647.
    const double truncated = std::trunc(value);
    // A value beyond 32 bits is no step position (and out of every range).
    if (truncated > std::numeric_limits<std::int32_t>::max() || truncated < std::numeric_limits<std::int32_t>::min()) {
        return false;
    }
    target = static_cast<std::int32_t>(truncated);
    return true;
}

bool CCmdNPXMoveToVariableMm::resolveTarget(std::int32_t& target)
{
    double value = 0.0;
    // Checked before the cast, because converting a double beyond the float range is undefined.
    if (!readVariable(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return false;
    }
    const PARI::CNullableValue<std::int32_t> steps = CMsgNPXStateChanged::mmToSteps(static_cast<float>(value));
    target = steps.m_value;
    return !steps.isNull();
}

}  // namespace NPXI
