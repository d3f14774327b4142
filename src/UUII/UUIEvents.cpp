#include "UUII/UUIEvents.h"

#include "UUII/IUUIWinMsgAdapter.h"

MMU_DEFINE_POOLED_CLASS(UUII::evUUIStartWinLoop, "evUUIStartWinLoop", 8);
MMU_DEFINE_POOLED_CLASS(UUII::evUUIPrepareTerminateWinLoop, "evUUIPrepareTerminateWinLoop", 8);
MMU_DEFINE_POOLED_CLASS(UUII::evUUIPegMessage, "evUUIPegMessage", 500);

namespace UUII {

evUUIPegMessage* evUUIPegMessage::s_first{nullptr};
evUUIPegMessage* evUUIPegMessage::s_last{nullptr};

evUUIStartWinLoop::evUUIStartWinLoop(IUUIWinMsgAdapter* adapter, SYMI::CTokenRef token)
    : OMEvent(evUUIStartWinLoopId), m_adapter(adapter), m_token(std::move(token))
{
}

evUUIStartWinLoop::~evUUIStartWinLoop()
{
    // An event dropped unseen still owns its adapter.
    delete m_adapter;
}

IUUIWinMsgAdapter* evUUIStartWinLoop::takeAdapter()
{
    IUUIWinMsgAdapter* adapter = m_adapter;
    m_adapter = nullptr;
    return adapter;
}

evUUIPrepareTerminateWinLoop::evUUIPrepareTerminateWinLoop(SYMI::CTokenRef token)
    : OMEvent(evUUIPrepareTerminateWinLoopId), m_token(std::move(token))
{
}

evUUIPegMessage::evUUIPegMessage(const PegMessage& message) : OMEvent(evUUIPegMessageId), m_message(message)
{
    m_previous = s_last;
    if (s_last != nullptr) {
        s_last->m_next = this;
    } else {
        s_first = this;
    }
    s_last = this;
}

evUUIPegMessage::~evUUIPegMessage()
{
    (m_previous != nullptr ? m_previous->m_next : s_first) = m_next;
    (m_next != nullptr ? m_next->m_previous : s_last) = m_previous;
}

}  // namespace UUII
