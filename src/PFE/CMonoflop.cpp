/*
 * Holds its output at 1.0 for a set time after a trigger and recomputes it on ticks. Each
 * evaluation first ends an expired pulse, then applies the input levels, then looks for an edge
 * against the inputs kept from the previous evaluation. A trigger stamps the start time and asks
 * for ticks, whose handler forces the update that lets the pulse expire without an input change.
 */
#include "PFE/CMonoflop.h"

#include "PFE/CExpressionNamespace.h"
#include "BTI/CMutex.h"
#include "oxf/OMClock.h"

namespace PFE {

namespace {

constexpr double kMicrosPerSecond = 1000000.0;

}  // namespace

CMonoflop::CMonoflop()
{
    setSynchronous(true);
}

void CMonoflop::onMsgPFETick(const CMsgPFETick& /*message*/)
{
    if (isLinked()) {
        forceUpdate();
    }
}

void CMonoflop::resolve()
{
    m_timeSeconds = readUnsigned("Time");
    m_b = takeOperand("InputB");
    m_notA = takeOperand("InputNotA");
    m_notReset = takeOperand("InputNotReset");
}

double CMonoflop::evaluate()
{
    // Its own value as it stands (see `CDFlipflop::evaluate`).
    double result = getCachedValue();
    if (m_running) {
        const double elapsed = static_cast<double>(OMClock::nowMicros() - m_startMicros) / kMicrosPerSecond;
        // Strictly greater: with a time of 2 s, an evaluation at exactly 2.0 s still leaves the
        // pulse running.
        if (elapsed > static_cast<double>(m_timeSeconds)) {
            m_running = false;
            result = 0.0;
        }
    }
    const double notReset = m_notReset->getValue();
    const double notA = m_notA->getValue();
    const double b = m_b->getValue();
    if (notReset == 0.0) {
        result = 0.0;
    } else if (notA > 0.0 || b == 0.0) {
        if (!m_running) {
            result = 0.0;
        }
    } else if (isTriggered(b, notA, notReset)) {
        result = 1.0;
        m_running = true;
        m_startMicros = OMClock::nowMicros();
        demandTicks();
    }
    // Saved after the edge test; saving earlier would compare each input with itself and hide the
    // edges.
    m_lastNotA = notA;
    m_lastB = b;
    m_lastNotReset = notReset;
    return result;
}

bool CMonoflop::isTriggered(double b, double notA, double notReset) const
{
    if (notReset > 0.0 && notA == 0.0) {
        return m_lastNotA > 0.0;
    }
    if (notReset > 0.0 && b > 0.0) {
        return m_lastB == 0.0;
    }
    if (notA == 0.0 && b > 0.0) {
        return m_lastNotReset == 0.0 && notReset > 0.0;
    }
    return false;
}

}  // namespace PFE
