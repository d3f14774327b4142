#include "UICUtil/UICUtilEvents.h"

#include "UICI/CUIConfirmationToken.h"

namespace UICUtil {

evUICUtilTokenEvent::evUICUtilTokenEvent(OMEventId id, UICI::CUIConfirmationToken* token)
    : OMEvent(id), m_token(UICI::CUIConfirmationToken::share(token))
{
}

evUICUtilTokenEvent::~evUICUtilTokenEvent()
{
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(m_token);
}

}  // namespace UICUtil
