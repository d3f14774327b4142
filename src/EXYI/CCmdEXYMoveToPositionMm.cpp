#include "EXYI/CCmdEXYMoveToPositionMm.h"

#include "EXYI/XYCommandTolerance.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Trace.h"

#include <cmath>

namespace EXYI {

namespace {

// A null target moves its axis too (the positioning reports it); a known
// target needs a move only where the current value is known and differs.
bool needsMove(const PARI::CNullableValue<double>& target, const PARI::CNullableValue<double>& current,
               double tolerance)
{
    return target.isNull() || (!current.isNull() && std::fabs(target.m_value - current.m_value) >= tolerance);
}

std::int32_t asInteger(const PARI::CNullableValue<double>& value)
{
    return value.isNull() || !std::isfinite(value.m_value) || std::fabs(value.m_value) > 2.0e9
               ? 0
               : static_cast<std::int32_t>(value.m_value);
}

}  // namespace

void CCmdEXYMoveToPositionMm::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionX", m_positionX));
    context.streamComplexAttribute(SERI::CComplexAttribute("PositionY", m_positionY));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
}

void CCmdEXYMoveToPositionMm::doExecute()
{
    const MSGI::CMsgRef latest = CMsgEXYMoveStateChanged::getLatest();
    const CMsgEXYMoveStateChanged* state = CMsgEXYMoveStateChanged::asState(latest);
    if (state == nullptr) {
        notifyFailed();
        return;
    }
    const double tolerance = getCommandTolerance();
    if (!needsMove(m_positionX, state->getPositionX(), tolerance) &&
        !needsMove(m_positionY, state->getPositionY(), tolerance)) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
    }
    m_receiver->attach();
    sendMsgEXYMoveToPositionMm(m_positionX, m_positionY, m_behavior);
}

void CCmdEXYMoveToPositionMm::onState(const CMsgEXYMoveStateChanged& state)
{
    if (!isRunning()) {
        return;
    }
    traceText("State changed RealX: " + std::to_string(asInteger(state.getPositionX())) +
                  " RealY: " + std::to_string(asInteger(state.getPositionY())),
              TCSI::kInfo);
    const double tolerance = getCommandTolerance();
    if (isCoordinateReached(m_positionX, state.getPositionX(), tolerance) &&
        isCoordinateReached(m_positionY, state.getPositionY(), tolerance)) {
        m_receiver->detach();
        notifySuccessful();
    }
}

void CCmdEXYMoveToPositionMm::onTimeout()
{
    if (!isRunning()) {
        return;
    }
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    notifyFailed();
}

void CCmdEXYMoveToPositionMm::onCancel()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
}

}  // namespace EXYI
