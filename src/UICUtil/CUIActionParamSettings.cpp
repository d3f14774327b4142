/*
 * The reference that isReady takes keeps the action alive until terminate gives it back, which may
 * delete the object.
 */
#include "UICUtil/CUIActionParamSettings.h"

namespace UICUtil {

bool CUIActionParamSettings::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionParamSettings::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICUtil
