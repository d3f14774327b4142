// The newest unread delivery of a message class per key, into which later sends of the same key are merged.
#pragma once

#include "MSGI/IMessage.h"

#include <map>
#include <mutex>
#include <utility>

namespace MSGI {

// For classes whose receivers only need the newest state (pointer moves,
// item values): a send whose key's last delivery still waits for its
// receivers, none of which began reading it, changes that message instead
// of being delivered again. The class calls `mergeIntoUnread` first in its
// `deliver` and `beginReading` from its own. One instance per class, kept
// for the process; each key's last delivery holds one reference until a
// later delivery of the key replaces it or `releaseAll`.
//
// Leaf lock: the callers' functions run under it and must call nothing that
// locks (they change the message's own fields and plain state).
template <class Message, class Key> class CUnreadDeliveries {
public:
    CUnreadDeliveries() = default;
    CUnreadDeliveries(const CUnreadDeliveries&) = delete;
    CUnreadDeliveries& operator=(const CUnreadDeliveries&) = delete;

    // Under the lock: `prepare()` (the class's state that merges depend on)
    // answers whether `message` takes part. If it does and `key`'s last
    // delivery is unread and still held by more than this reference (a
    // delivery waits in a queue, or a send is under way), `merge(waiting)`
    // changes that one and the answer is true: `message` is not delivered.
    // Otherwise `message` becomes `key`'s last delivery and the answer is false.
    template <class Prepare, class Merge>
    bool mergeIntoUnread(const Key& key, const Message& message, Prepare&& prepare, Merge&& merge)
    {
        const Message* dropped = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!std::forward<Prepare>(prepare)()) {
                return false;
            }
            SLast& last = m_last[key];
            auto* const waiting = const_cast<Message*>(last.message);
            if (waiting != nullptr && waiting != &message && !last.readingBegun && waiting->getRefCount() > 1) {
                std::forward<Merge>(merge)(*waiting);
                return true;
            }
            dropped = last.message;
            message.addRef();
            last = SLast{&message, false};
        }
        if (dropped != nullptr) {
            dropped->release();
        }
        return false;
    }

    // A receiver begins reading `message`: it is closed against merges, so a
    // receiver always reads the fields of one state, never half of a merge.
    void beginReading(const Key& key, const Message& message)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_last.find(key);
        if (found != m_last.end() && found->second.message == &message) {
            found->second.readingBegun = true;
        }
    }

    // `read()` under the lock, for state kept beside the deliveries.
    template <class Read> auto locked(Read&& read)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::forward<Read>(read)();
    }

    // Under the lock `reset()`, then every key's last delivery is let go.
    template <class Reset> void releaseAll(Reset&& reset)
    {
        std::map<Key, SLast> last;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::forward<Reset>(reset)();
            last.swap(m_last);
        }
        for (const auto& [key, entry] : last) {
            if (entry.message != nullptr) {
                entry.message->release();
            }
        }
    }

private:
    struct SLast {
        const Message* message{nullptr};
        // Set by the first receiver that reads it; a closed message is never merged into.
        bool readingBegun{false};
    };

    std::mutex m_mutex;
    std::map<Key, SLast> m_last;
};

}  // namespace MSGI
