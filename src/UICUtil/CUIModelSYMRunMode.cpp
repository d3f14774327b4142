#include "UICUtil/CUIModelSYMRunMode.h"

namespace UICUtil {

void CUIModelSYMRunMode::setRunMode(std::int32_t runMode)
{
    if (runMode == m_runMode) {
        return;
    }
    m_previousRunMode = m_runMode;
    m_runMode = runMode;
    notifyObservers();
}

bool CUIModelSYMRunMode::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIModelSYMRunMode::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICUtil
