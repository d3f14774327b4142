#include "PFE/CRotor.h"

#include "PFE/CExpressionNamespace.h"
#include "BTI/CMutex.h"

namespace PFE {

namespace {

// One tick is a hundredth of a second.
constexpr double kSecondsPerTick = 0.01;

}  // namespace

CRotor::CRotor()
{
    PFE::CMsgPFETick::CMsgPFETickReceiver::setSynchronous(true);
}

void CRotor::onMsgPFETick(const CMsgPFETick& /*message*/)
{
    if (!isLinked()) {
        return;
    }
    if (m_firstTick) {
        m_firstTick = false;
        return;
    }
    BTI::CMutexGuard guard(getNamespace()->getNetworkLock());
    const double speed = m_input->getValue();
    if (areEqual(speed, 0.0)) {
        // Standing: the position and everything downstream stay as they are.
        return;
    }
    double position = getValue() + speed * kSecondsPerTick;
    if (position >= 1.0) {
        position -= 1.0;
    } else if (position < 0.0) {
        position += 1.0;
    }
    m_position = position;
    forceUpdate();
}

bool CRotor::needsTicks()
{
    return m_input != nullptr && !areEqual(m_input->getValue(), 0.0);
}

double CRotor::evaluate()
{
    // Re-evaluated when the speed changes: a turning rotor needs the ticks.
    if (m_input != nullptr && !areEqual(m_input->getValue(), 0.0)) {
        demandTicks();
    }
    return m_position;
}

void CRotor::onMsgPFESaveItemValues(const PFEI::CMsgPFESaveItemValues& /*message*/)
{
    if (isLinked()) {
        storeValue();
    }
}

void CRotor::resolve()
{
    m_position = readFloat("InitialValue");
    loadStoredValue(m_position);
    m_input = takeOperand("Input");
}

}  // namespace PFE
