#include "UICUtil/CUIActionEnterInitialMode.h"

namespace UICUtil {

void CUIActionEnterInitialMode::run(float /*context*/)
{
    sendMsgMACEnterInitialMode();
}

}  // namespace UICUtil
