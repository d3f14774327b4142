#include "PFPI/CCmdPFPCommands.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace PFPI {

namespace {

// The value of the session variable `name` when the session has one (its
// variables are not made for the question).
bool readVariable(const CMDI::ICmd& command, const std::string& name, double& value)
{
    CMDI::CCmdSession* session = command.getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(false) : nullptr;
    return variables != nullptr && variables->getVariable(name, value);
}

bool isPositionValue(double value)
{
    return std::isfinite(value);
}

bool fitsLong(double value)
{
    return std::isfinite(value) && value <= std::numeric_limits<std::int32_t>::max() &&
           value >= std::numeric_limits<std::int32_t>::min();
}

bool hasPosition(const CMsgPFPStepperStateChanged& state)
{
    return !state.getPositionSteps().isNull();
}

}  // namespace

CCmdPFPWaitingMove::CCmdPFPWaitingMove() = default;

CCmdPFPWaitingMove::~CCmdPFPWaitingMove() = default;

void CCmdPFPWaitingMove::attachReceiver()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CPFPStateReceiver<CCmdPFPWaitingMove>>(*this);
    }
    m_receiver->attach();
}

void CCmdPFPWaitingMove::detachReceiver()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
}

void CCmdPFPStepperMoveToPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionSteps", m_positionSteps));
}

void CCmdPFPStepperMoveToPosition::doExecute()
{
    const MSGI::CMsgRef latest = CMsgPFPStepperStateChanged::getLatest();
    const CMsgPFPStepperStateChanged* state = CMsgPFPStepperStateChanged::asState(latest);
    if (state != nullptr && hasPosition(*state) && state->getPositionSteps().m_value == m_positionSteps) {
        notifySuccessful();
        return;
    }
    attachReceiver();
    sendMsgPFPStepperMoveToPosition(m_positionSteps);
}

void CCmdPFPStepperMoveToPosition::onState(const CMsgPFPStepperStateChanged& state)
{
    if (isRunning() && hasPosition(state) && state.getPositionSteps().m_value == m_positionSteps) {
        detachReceiver();
        notifySuccessful();
    }
}

void CCmdPFPStepperMoveToPositionMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("PositionMm", m_positionMm));
}

void CCmdPFPStepperMoveToPositionMm::doExecute()
{
    startTimeout(kTimeoutMs);
    attachReceiver();
    sendMsgPFPStepperMoveToPositionMm(m_positionMm);
}

void CCmdPFPStepperMoveToPositionMm::onState(const CMsgPFPStepperStateChanged& state)
{
    if (isRunning() && hasPosition(state)) {
        detachReceiver();
        stopTimeout();
        notifySuccessful();
    }
}

void CCmdPFPStepperMoveToPositionMm::onTimeout()
{
    detachReceiver();
    if (isRunning()) {
        notifySuccessful();
    }
}

void CCmdPFPStepperMoveToPositionMm::onCancel()
{
    detachReceiver();
    stopTimeout();
}

void CCmdPFPStepperMoveToVariableMm::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("PositionMm", m_positionMm));
}

void CCmdPFPStepperMoveToVariableMm::doExecute()
{
    double value = 0.0;
    bool known = readVariable(*this, m_positionMm, value);
    if (!known) {
        const char* text = m_positionMm.c_str();
        char* end = nullptr;
        value = std::strtod(text, &end);
        known = end != text;
    }
    if (!known || !isPositionValue(value)) {
        traceText("Position-Variable: " + m_positionMm + " not defined!", TCSI::kError);
        notifyFailed();
        return;
    }
    attachReceiver();
    sendMsgPFPStepperMoveToPositionMm(value);
}

void CCmdPFPStepperMoveToVariableMm::onState(const CMsgPFPStepperStateChanged& state)
{
    if (isRunning() && hasPosition(state)) {
        notifySuccessful();
    }
}

void CCmdPFPStepperMoveToVariablePosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Position", m_position));
}

void CCmdPFPStepperMoveToVariablePosition::doExecute()
{
    double value = 0.0;
    bool known = false;
    if (readVariable(*this, m_position, value)) {
        value = std::trunc(value);
        known = fitsLong(value);
    } else {
        const char* text = m_position.c_str();
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(text, &end, 10);
        known = end != text && errno == 0 && fitsLong(static_cast<double>(number));
        value = static_cast<double>(number);
    }
    if (!known) {
        traceText("Position-Variable: " + m_position + " not defined!", TCSI::kError);
        notifyFailed();
        return;
    }
    attachReceiver();
    sendMsgPFPStepperMoveToPosition(static_cast<std::int32_t>(value));
}

void CCmdPFPStepperMoveToVariablePosition::onState(const CMsgPFPStepperStateChanged& state)
{
    if (isRunning() && hasPosition(state)) {
        notifySuccessful();
    }
}

}  // namespace PFPI
