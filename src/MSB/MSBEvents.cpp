/*
 * Ties a message's lifetime to its event by pairing a reference taken with one given back.
 */
#include "MSB/MSBEvents.h"

#include "MSBI/IMsg.h"

MMU_DEFINE_POOLED_CLASS(MSB::evSendMsg, "evSendMsg", 128);

namespace MSB {

evSendMsg::evSendMsg(const MSBI::IMsg& message) : OMEvent(evSendMsgId), m_message(&message)
{
    m_message->addRef();
}

evSendMsg::~evSendMsg()
{
    // Deletes the message when this was its last reference.
    m_message->release();
}

}  // namespace MSB
