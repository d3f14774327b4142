#include "UICSim/CUISimActionEncoder.h"

namespace UICSim {

void CUISimActionEncoder::execute(UIF::CUIFWidget* /*widget*/)
{
    sendMsgUICSimEncoderValueChanged(m_encoderCode, m_delta);
}

}  // namespace UICSim
