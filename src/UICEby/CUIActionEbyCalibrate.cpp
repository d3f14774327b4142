/*
 * Each run sends the calibrate message; isReady takes the self-reference that terminate gives
 * back.
 */
#include "UICEby/CUIActionEbyCalibrate.h"

namespace UICEby {

void CUIActionEbyCalibrate::run(float /*context*/)
{
    sendMsgEBYCalibrateModule();
}

bool CUIActionEbyCalibrate::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionEbyCalibrate::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICEby
