#include "PFE/CDFlipflop.h"

namespace PFE {

void CDFlipflop::resolve()
{
    m_clock = takeOperand("InputClock");
    m_data = takeOperand("InputData");
    m_notReset = takeOperand("InputNotReset");
    m_notSet = takeOperand("InputNotSet");
}

double CDFlipflop::evaluate()
{
    // Its own value as it stands: `evaluate` runs with the dirty mark
    // cleared, so the cached value is what `getValue` would answer.
    double result = getCachedValue();
    const double clock = m_clock->getValue();
    if (m_notSet->getValue() == 0.0) {
        m_notReset->getValue();
        result = 1.0;
    } else if (m_notReset->getValue() == 0.0) {
        result = 0.0;
    } else if (m_lastClock == 0.0 && clock > 0.0) {
        result = m_data->getValue();
    }
    m_lastClock = clock;
    return result;
}

}  // namespace PFE
