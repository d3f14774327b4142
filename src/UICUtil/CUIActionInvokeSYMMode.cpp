#include "UICUtil/CUIActionInvokeSYMMode.h"

namespace UICUtil {

CUIActionInvokeSYMMode::CUIActionInvokeSYMMode(std::int32_t kind, std::int32_t runMode, std::int32_t subMode)
    : m_kind(kind), m_runMode(runMode), m_subMode(subMode)
{
}

void CUIActionInvokeSYMMode::run(float /*context*/)
{
    switch (m_kind) {
    case kChangeSystemMode:
        sendMsgMACChangeSystemMode(m_runMode, m_subMode);
        break;
    case kPreviousSystemMode:
        sendMsgMACChangeToPreviousSystemMode();
        break;
    case kPreviousRunMode:
        sendMsgMACChangeToPreviousRunMode();
        break;
    default:
        break;
    }
}

}  // namespace UICUtil
