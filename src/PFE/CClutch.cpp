#include "PFE/CClutch.h"

namespace PFE {

void CClutch::onMsgPFESaveItemValues(const PFEI::CMsgPFESaveItemValues& /*message*/)
{
    if (isLinked()) {
        storeValue();
    }
}

void CClutch::resolve()
{
    m_initialValue = readFloat("InitialValue");
    m_minValue = readFloat("MinValue");
    m_maxValue = readFloat("MaxValue");
    loadStoredValue(m_initialValue);
    m_declutch = takeOperand("InputDeclutch");
    m_input = takeOperand("InputValue");
}

double CClutch::evaluate()
{
    if (m_first) {
        m_first = false;
        m_output = m_initialValue;
    } else if (areEqual(m_declutch->getValue(), 0.0)) {
        double step = m_input->getValue() - m_lastInput;
        if (step > 0.5) {
            step -= 1.0;
        } else if (step <= -0.5) {
            step += 1.0;
        }
        m_output += step;
        if (!areEqual(m_minValue, m_maxValue)) {
            if (m_output < m_minValue) {
                m_output = m_minValue;
            } else if (m_output > m_maxValue) {
                m_output = m_maxValue;
            }
        }
        if (m_output >= 1.0) {
            m_output -= 1.0;
        } else if (m_output < 0.0) {
            m_output += 1.0;
        }
    }
    m_lastInput = m_input->getValue();
    return m_output;
}

}  // namespace PFE
