// The messages a piece of outside work (a host's script) sent that are still on their way, so that they can be withdrawn when the work is ended from outside.
#pragma once

#include "MSGI/CMsgRef.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace MSGI {

class IMessage;

// Filled by `COutsideSendScope` with each message it admits. A message that
// only this list still holds has been received (or dropped) and leaves the
// list at the next `keep`, so the list holds no more than the messages that
// wait in the receivers' queues. Any thread.
class CSentMessages {
public:
    // The most messages kept; beyond it the oldest are let go (they stay on
    // their way). The pools of the messages a script may send are smaller.
    static constexpr std::size_t kMostKept = 256;

    CSentMessages() = default;
    CSentMessages(const CSentMessages&) = delete;
    CSentMessages& operator=(const CSentMessages&) = delete;

    void keep(const IMessage& message);
    // Every kept message that is still on its way is withdrawn
    // (`IMessage::withdraw`): its receivers will not get it. The list is emptied.
    void withdrawAll();
    // Empties the list; the messages go on.
    void forget();
    std::size_t size() const;

private:
    void dropReceived();

    mutable std::mutex m_mutex;
    std::vector<CMsgRef> m_messages;
};

}  // namespace MSGI
