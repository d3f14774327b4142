#include "MSBI/evDispatchMsg.h"

#include "MSBI/IMsg.h"

MMU_DEFINE_POOLED_CLASS(MSBI::evDispatchMsg, "evDispatchMsg", 64);

namespace MSBI {

evDispatchMsg::evDispatchMsg(const IMsg& message) : OMEvent(evDispatchMsgId), m_message(&message)
{
    // Keeps the message alive while the event waits; the destructor's `release` is the
    // counterpart.
    m_message->addRef();
}

evDispatchMsg::~evDispatchMsg()
{
    m_message->release();
}

}  // namespace MSBI
