/*
 * Compares codes before sending: knob 1 drops a message for code 2 and sends nothing.
 */
#include "MIES/CManualIncrementEncoder.h"

namespace MIES {

void CManualIncrementEncoder::onMsgUICSimEncoderValueChanged(const UICI::CMsgUICSimEncoderValueChanged& message)
{
    if (message.getCode() == m_code) {
        sendMsgMIEEncoderValueChanged(m_code, message.getValue(), kTicksPerRotation);
    }
}

}  // namespace MIES
