// Receivers of one message class entered under item ids: the keyed delivery of the emulator's item messages.
#pragma once

#include "MSGI/IMsgReceiverList.h"
#include "BTI/CMutex.h"

#include <map>
#include <memory>
#include <string>

namespace MSGI {
class IMessage;
class IMsgReceiver;
}  // namespace MSGI

namespace PFEI {

// One ordered map from item id (compared byte-wise) to a receiver list; the
// list of an id is made on its first entry and kept. The mutex (recursive)
// guards the map and the lists, also while a delivery walks a list, so a
// receiver may be entered on one thread while another sends; a synchronous
// handler may enter or remove receivers from inside the delivery.
class CItemReceiverLists {
public:
    CItemReceiverLists() = default;
    CItemReceiverLists(const CItemReceiverLists&) = delete;
    CItemReceiverLists& operator=(const CItemReceiverLists&) = delete;

    // Enters `receiver` under `itemId` (add true) or removes it (add false).
    void enter(const std::string& itemId, MSGI::IMsgReceiver* receiver, bool add);
    // Takes `receiver` out of every list (a receiver being destroyed).
    void removeEverywhere(MSGI::IMsgReceiver* receiver);
    bool contains(const std::string& itemId, const MSGI::IMsgReceiver* receiver);
    // Whether a receiver was ever entered under `itemId` (its list is kept).
    bool hasList(const std::string& itemId);

    // Hands `message` to the receivers of `itemId` (only to `target` when one
    // is given); false when nobody was ever entered under the id or no
    // receiver took it.
    bool deliver(const std::string& itemId, const MSGI::IMessage& message, MSGI::IMsgReceiver* target);
    // Hands `message` only to the synchronous receivers of `itemId`.
    bool deliverToSynchronous(const std::string& itemId, const MSGI::IMessage& message);

private:
    // `deliver(list)` under the mutex for `itemId`'s list; false without one.
    template <class Deliver> bool withList(const std::string& itemId, Deliver deliver);

    BTI::CMutex m_mutex;
    std::map<std::string, std::unique_ptr<MSGI::IMsgReceiverList>> m_lists;
};

}  // namespace PFEI
