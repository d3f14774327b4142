#include "UICUtil/CUIModelValue.h"

namespace UICUtil {

bool CUIModelValue::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIModelValue::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICUtil
