// One receiver list per parameter id: who serves (owns) an id, or who listens to its broadcasts.
#pragma once

#include "PARI/CParamInfo.h"
#include "MSGI/IMsgReceiverList.h"
#include "BTI/CMutex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace MSGI {
class IMessage;
class IMsgReceiver;
}  // namespace MSGI

namespace PARI {

// The receivers are registered on their message's channel as well; the
// parameter messages deliver through these lists instead of the channel's,
// so a receiver gets only the ids it asked for.
//
// The mutex (recursive) guards every list. Delivery holds it too, inside the
// channel's lock: a receiver may join or leave an id on another thread while
// a message of that id is being handed out. A synchronous receiver's handler
// may change the lists from inside the delivery (same thread).
class CParamReceiverLists {
public:
    static constexpr std::size_t kIdCount = static_cast<std::size_t>(kParamIdMax) + 1;

    CParamReceiverLists() = default;
    CParamReceiverLists(const CParamReceiverLists&) = delete;
    CParamReceiverLists& operator=(const CParamReceiverLists&) = delete;

    // Adds `receiver` to (true) or removes it from (false) the list of `id`.
    // An id outside 0..868 is refused with an Error line on "PARI".
    void setMember(std::int32_t id, MSGI::IMsgReceiver* receiver, bool on);
    // The same for every id (leaving visits only the lists the receiver is
    // in: most receivers leave all when they go, and joined few ids).
    void setMemberOfAll(MSGI::IMsgReceiver* receiver, bool on);
    bool isMember(std::int32_t id, const MSGI::IMsgReceiver* receiver);
    // Receivers in the list of `id`; 0 for an id outside the table.
    std::size_t count(std::int32_t id);
    // The names of the threads the receivers of `id` take their messages on,
    // in list order, each once ("-" for a thread without a name).
    std::vector<std::string> threadNames(std::int32_t id);

    // Hands `message` to the receivers of `id` (only to `target` when one is
    // given and it is in the list); true when any took it. An id outside the
    // table is refused with an Error line (false).
    bool deliver(std::int32_t id, const MSGI::IMessage& message, MSGI::IMsgReceiver* target);

    static bool isListId(std::int32_t id) { return id >= 0 && id <= kParamIdMax; }

private:
    // False, with the Error line, for an id outside the table.
    static bool checkId(std::int32_t id, const char* operation);
    // Under the mutex, with an id in the table.
    void changeList(std::int32_t id, MSGI::IMsgReceiver* receiver, bool on);

    BTI::CMutex m_mutex;
    std::array<MSGI::IMsgReceiverList, kIdCount> m_lists;
    // The ids of the lists each receiver is in (absent: none).
    std::unordered_map<const MSGI::IMsgReceiver*, std::vector<std::int32_t>> m_memberships;
};

}  // namespace PARI
