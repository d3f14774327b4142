#include "UICUtil/CUIModelSYMSubMode.h"

namespace UICUtil {

void CUIModelSYMSubMode::setSubMode(std::int32_t subMode)
{
    if (subMode == m_subMode) {
        return;
    }
    m_subMode = subMode;
    notifyObservers();
}

bool CUIModelSYMSubMode::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIModelSYMSubMode::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICUtil
