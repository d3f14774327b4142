#include "UICUtil/CUIActionChangeToPreviousSystemMode.h"

namespace UICUtil {

void CUIActionChangeToPreviousSystemMode::execute(UIF::CUIFWidget* /*widget*/)
{
    sendMsgMACChangeToPreviousSystemMode();
}

}  // namespace UICUtil
