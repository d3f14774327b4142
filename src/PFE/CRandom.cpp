#include "PFE/CRandom.h"

#include "PFE/CExpressionNamespace.h"
#include "BTI/CMutex.h"
#include "oxf/OMClock.h"

namespace PFE {

CRandom::CRandom()
{
    setSynchronous(true);
}

void CRandom::onMsgPFETick(const CMsgPFETick& /*message*/)
{
    if (!isLinked()) {
        return;
    }
    BTI::CMutexGuard guard(getNamespace()->getNetworkLock());
    const std::uint64_t now = OMClock::nowMicros();
    const std::uint64_t elapsedMillis = (now - m_lastDrawMicros) / 1000U;
    if (elapsedMillis <= m_timeMillis) {
        return;
    }
    m_generatorState = static_cast<std::uint32_t>(now);
    const std::uint32_t r1 = drawFifteenBits();
    const std::uint32_t r2 = drawFifteenBits();
    const std::uint32_t r3 = drawFifteenBits();
    m_number = (r1 << 30U) | (r2 << 15U) | r3;
    m_lastDrawMicros = OMClock::nowMicros();
    forceUpdate();
}

void CRandom::resolve()
{
    m_timeMillis = readUnsigned("Time");
}

std::uint32_t CRandom::drawFifteenBits()
{
    // The classic linear congruential step with its 15-bit output.
    m_generatorState = m_generatorState * 1103515245U + 12345U;
    return (m_generatorState >> 16U) & 0x7FFFU;
}

}  // namespace PFE
