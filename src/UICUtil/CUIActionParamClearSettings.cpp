/*
 * Running the action sends one clear request for the layer fixed at construction.
 */
#include "UICUtil/CUIActionParamClearSettings.h"

namespace UICUtil {

void CUIActionParamClearSettings::run(float /*context*/)
{
    sendMsgPARClearParameterLayer(m_layer);
}

}  // namespace UICUtil
