#include "UICSim/CUISimActionEncoder.h"

#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

namespace UICSim {

void CUISimActionEncoder::execute(UIF::CUIFWidget* /*widget*/)
{
    // A knob turned faster than the machine takes its steps loses steps
    // here, as the window drops input it cannot queue.
    static TCSI::COutsideDoor door(TCSI::Channel::UICSim, "Simulator knob");
    if (!door.admit(UICI::CMsgUICSimEncoderValueChanged::getClassPool())) {
        return;
    }
    sendMsgUICSimEncoderValueChanged(m_encoderCode, m_delta);
}

}  // namespace UICSim
