// The receivers of one channel, in delivery order.
#pragma once

#include <cstddef>
#include <vector>

namespace MSGI {

class IMessage;
class IMsgReceiver;

// Sorted by the receivers' priority keys, ascending, so that receivers on
// threads of lower OS priority level are served first. Receivers with equal
// keys keep the order in which they were added. No duplicates. The owning
// channel guards the list; its mutex is recursive, so a synchronous handler
// may add and remove receivers, or send on the channel again, while a
// delivery walks the list.
class IMsgReceiverList {
public:
    // Asserts on null; a receiver already in the list is not added again.
    void add(IMsgReceiver* receiver);
    // Nothing when the receiver is not in the list.
    void remove(IMsgReceiver* receiver);
    bool contains(const IMsgReceiver* receiver) const;
    std::size_t size() const { return m_receivers.size(); }

    // Offers `message` to every receiver in list order, or only to `target`
    // when one is given; true when any candidate took it.
    bool deliver(const IMessage& message, IMsgReceiver* target);
    // Offers `message` only to the synchronous receivers, in list order.
    bool deliverToSynchronous(const IMessage& message);
    // Calls `visit` with every receiver, in list order.
    template <class Visit> void forEach(Visit&& visit) const
    {
        for (IMsgReceiver* receiver : m_receivers) {
            visit(*receiver);
        }
    }

private:
    // A delivery walking the list: the place of the next receiver to serve.
    // Adding and removing receivers move the places of the walks in progress
    // (nested walks form a chain on their stacks), so that no receiver is
    // skipped or served twice.
    struct SCursor {
        std::size_t next{0};
        SCursor* outer{nullptr};
    };

    static constexpr std::size_t kInitialRoom = 3;

    // Offers `message` to each receiver that `pick` accepts, in list order,
    // stopping after the first picked one with `firstOnly`.
    template <class Pick> bool deliverWhere(const IMessage& message, Pick pick, bool firstOnly);

    std::vector<IMsgReceiver*> m_receivers;
    SCursor* m_cursors{nullptr};
};

}  // namespace MSGI
