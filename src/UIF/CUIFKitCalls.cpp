#include "UIF/CUIFKitCalls.h"

#include "kit/PegMessageQueue.h"

#include <utility>

namespace UIF {

bool CUIFKitCalls::post(std::function<void()> call)
{
    PegMessageQueue* const queue = messageQueue();
    if (queue == nullptr || !call) {
        return false;
    }
    m_calls.push_back(std::move(call));
    queue->post(PegMessage(kMsgCall, this));
    return true;
}

int CUIFKitCalls::message(const PegMessage& message)
{
    if (message.type != kMsgCall) {
        return PegThing::message(message);
    }
    if (m_calls.empty()) {
        return 1;
    }
    // Taken off first: the call may run a dialog loop that takes the next ones.
    std::function<void()> call = std::move(m_calls.front());
    m_calls.pop_front();
    call();
    return 1;
}

}  // namespace UIF
