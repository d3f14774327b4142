#include "kit/PegDialog.h"

#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

PegDialog::PegDialog(const PegRect& rect, std::uint16_t id) : PegThing(rect, id), m_client(rect)
{
    addStatus(kStatusDialog);
}

int PegDialog::message(const PegMessage& message)
{
    if (message.type == PegMsg::kClose) {
        m_closed = true;
        m_result = message.data;
        return 1;
    }
    return PegThing::message(message);
}

int PegDialog::execute()
{
    PegMessageQueue* const queue = messageQueue();
    PegPresentationManager* const root = presentation();
    if (queue == nullptr || root == nullptr || m_executing) {
        return 0;
    }
    m_executing = true;
    m_closed = false;
    m_result = 0;
    // What the messages of the loop destroy goes after each of them, this
    // dialog and what holds it after the loop.
    root->holdRunning(this);
    PegMessage next;
    while (!m_closed && queue->pop(next)) {
        if (next.type == PegMsg::kExit && (next.target == nullptr || next.target == root)) {
            // The kit's loop ends: leave the message for it.
            queue->post(next);
            break;
        }
        root->dispatch(next);
    }
    root->releaseRunning();
    m_executing = false;
    return m_result;
}
