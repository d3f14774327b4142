#include "UICUtil/CUIModelCurrentRunMode.h"

namespace UICUtil {

float CUIModelCurrentRunMode::value()
{
    switch (m_runMode) {
    case kRunModeEmbroidery:
        return 1.0f;
    case kRunModeStitchRegulator:
        return 2.0f;
    default:
        return 0.0f;
    }
}

void CUIModelCurrentRunMode::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message)
{
    const std::int32_t runMode = message.getRunMode();
    if (runMode == kRunModeSewing || runMode == kRunModeEmbroidery || runMode == kRunModeStitchRegulator) {
        m_runMode = runMode;
    }
}

bool CUIModelCurrentRunMode::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIModelCurrentRunMode::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICUtil
