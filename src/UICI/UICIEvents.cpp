/*
 * Keeps the reference counts of the events that carry a token or a bus message: the constructor
 * adds one reference and the destructor gives it back, so the object stays alive while its event
 * waits.
 */
#include "UICI/UICIEvents.h"

#include "UICI/CUIConfirmationToken.h"

#include "MSBI/IMsg.h"

namespace UICI {

evUICITokenEvent::evUICITokenEvent(OMEventId id, CUIConfirmationToken* token) : OMEvent(id), m_token(token)
{
    if (m_token != nullptr) {
        m_token->addRef();
    }
}

evUICITokenEvent::~evUICITokenEvent()
{
    CUIConfirmationToken::releaseConfirmationTokenHolder(m_token);
}

evUICIDispatchMsg::evUICIDispatchMsg(const MSBI::IMsg& message) : OMEvent(evUICIDispatchMsgId), m_message(&message)
{
    m_message->addRef();
}

evUICIDispatchMsg::~evUICIDispatchMsg()
{
    m_message->release();
}

}  // namespace UICI
