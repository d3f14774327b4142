// The senders of one channel.
#pragma once

#include <cstddef>
#include <vector>

namespace MSGI {

class IMsgSender;

// No duplicates; the owning channel guards the list.
class IMsgSenderList {
public:
    // Asserts on null; a sender already in the list is not added again.
    void add(IMsgSender* sender);
    // Nothing when the sender is not in the list.
    void remove(IMsgSender* sender);
    std::size_t size() const { return m_senders.size(); }
    bool contains(const IMsgSender* sender) const;

private:
    std::vector<IMsgSender*> m_senders;
};

}  // namespace MSGI
