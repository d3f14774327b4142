#include "UICUtil/CUIActionAlterParameter.h"

#include "UICI/CUIConfirmationToken.h"

namespace UICUtil {

CUIActionAlterParameter::CUIActionAlterParameter(std::int32_t parameterId, float value)
    : m_parameterId(parameterId), m_value(value)
{
}

bool CUIActionAlterParameter::isReady()
{
    m_enabled = false;
    m_reference.take(*this);
    return true;
}

void CUIActionAlterParameter::initialize(UICI::CUIConfirmationToken* token)
{
    m_enabled = true;
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUIActionAlterParameter::deinitialize(UICI::CUIConfirmationToken* token)
{
    m_enabled = false;
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUIActionAlterParameter::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICUtil
