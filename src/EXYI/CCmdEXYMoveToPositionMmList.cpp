#include "EXYI/CCmdEXYMoveToPositionMmList.h"

#include "EXYI/XYCommandTolerance.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <cmath>

namespace EXYI {

namespace {

bool differs(double target, const PARI::CNullableValue<double>& current, double tolerance)
{
    return !current.isNull() && std::fabs(target - current.m_value) >= tolerance;
}

}  // namespace

CCmdEXYMoveToPositionMmList::CCmdEXYMoveToPositionMmList() = default;

CCmdEXYMoveToPositionMmList::~CCmdEXYMoveToPositionMmList() = default;

SERI::IInputStreamer& CCmdEXYMoveToPositionMmList::read(SERI::IInputStreamer& in)
{
    m_positions.clear();
    return CMDI::ICmd::read(in);
}

void CCmdEXYMoveToPositionMmList::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("DelayInMs", m_delayInMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Behavior", m_behavior));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
    SERI::CComplexCollection<Positions> positions("Positions", m_positions, &SERI::CGlobalFactory::instance());
    context.streamCollection(positions);
}

void CCmdEXYMoveToPositionMmList::doExecute()
{
    m_next = 0;
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CStateReceiver>(*this);
        m_timer = std::make_unique<CDelayTimer>(*this);
    }
    m_receiver->attach();
    const MSGI::CMsgRef latest = CMsgEXYMoveStateChanged::getLatest();
    const CMsgEXYMoveStateChanged* state = CMsgEXYMoveStateChanged::asState(latest);
    if (state == nullptr || !state->isKnown() || m_timeoutMs == 0) {
        detachAll();
        notifyFailed();
        return;
    }
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
    sendNextPosition();
}

void CCmdEXYMoveToPositionMmList::sendNextPosition()
{
    if (m_next >= m_positions.size()) {
        detachAll();
        notifySuccessful();
        return;
    }
    const MSGI::CMsgRef latest = CMsgEXYMoveStateChanged::getLatest();
    const CMsgEXYMoveStateChanged* state = CMsgEXYMoveStateChanged::asState(latest);
    if (state == nullptr) {
        detachAll();
        notifyFailed();
        return;
    }
    const double tolerance = getCommandTolerance();
    while (m_next < m_positions.size()) {
        const CXYPositionMm& position = *m_positions[m_next];
        ++m_next;
        if (differs(position.getX(), state->getPositionX(), tolerance) ||
            differs(position.getY(), state->getPositionY(), tolerance)) {
            sendMsgEXYMoveToPositionMm(PARI::CNullableValue<double>(position.getX()),
                                       PARI::CNullableValue<double>(position.getY()), m_behavior);
            return;
        }
    }
    detachAll();
    notifySuccessful();
}

void CCmdEXYMoveToPositionMmList::onState(const CMsgEXYMoveStateChanged& state)
{
    if (!isRunning() || !state.isKnown()) {
        return;
    }
    if (m_delayInMs <= 0) {
        sendNextPosition();
        return;
    }
    m_timer->stopTimer();
    if (!m_timer->startTimerOnce(static_cast<std::uint32_t>(m_delayInMs))) {
        // No timer slot: go on without the pause rather than stall the list.
        sendNextPosition();
    }
}

void CCmdEXYMoveToPositionMmList::onDelayOver()
{
    if (isRunning()) {
        sendNextPosition();
    }
}

void CCmdEXYMoveToPositionMmList::onTimeout()
{
    if (!isRunning()) {
        return;
    }
    detachAll();
    notifyFailed();
}

void CCmdEXYMoveToPositionMmList::detachAll()
{
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    if (m_timer != nullptr) {
        m_timer->stopTimer();
    }
}

void CCmdEXYMoveToPositionMmList::onCancel()
{
    detachAll();
}

}  // namespace EXYI
