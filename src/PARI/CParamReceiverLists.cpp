/*
 * Keeps, for each parameter id, the list of receivers that joined it, and hands messages to that
 * list. Beside the lists runs a map from receiver to the ids it joined, so that leaving everything
 * need not search all lists. Joins and leaves pass through changeList, which updates both under
 * the mutex and keeps them in step. Ids are checked before they are used as an array index.
 */
#include "PARI/CParamReceiverLists.h"

#include "MSGI/IMsgReceiver.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "oxf/OMThread.h"

#include <algorithm>
#include <string>
#include <utility>

namespace PARI {

void CParamReceiverLists::setMember(std::int32_t id, MSGI::IMsgReceiver* receiver, bool on)
{
    if (!checkId(id, on ? "join" : "leave")) {
        return;
    }
    BTI::CMutexGuard guard(m_mutex);
    changeList(id, receiver, on);
}

void CParamReceiverLists::setMemberOfAll(MSGI::IMsgReceiver* receiver, bool on)
{
    if (!on) {
        // Worked from a copy: changeList erases from the stored vector, and drops the map entry
        // with the last id, which would break a loop over the original.
        std::vector<std::int32_t> ids;
        {
            BTI::CMutexGuard guard(m_mutex);
            const auto found = m_memberships.find(receiver);
            if (found == m_memberships.end()) {
                return;
            }
            ids = found->second;
        }
        for (const std::int32_t id : ids) {
            BTI::CMutexGuard guard(m_mutex);
            // The mutex was free between ids, so the receiver may have left this list already;
            // changeList then finds the size unchanged and does nothing.
            changeList(id, receiver, false);
        }
        return;
    }
    for (std::int32_t id = 0; id <= kParamIdMax; ++id) {
        // Taken per id, so deliveries of other ids are not held up for long.
        BTI::CMutexGuard guard(m_mutex);
        changeList(id, receiver, true);
    }
}

bool CParamReceiverLists::isMember(std::int32_t id, const MSGI::IMsgReceiver* receiver)
{
    if (!isListId(id)) {
        return false;
    }
    BTI::CMutexGuard guard(m_mutex);
    return m_lists[static_cast<std::size_t>(id)].contains(receiver);
}

std::size_t CParamReceiverLists::count(std::int32_t id)
{
    if (!isListId(id)) {
        return 0;
    }
    BTI::CMutexGuard guard(m_mutex);
    return m_lists[static_cast<std::size_t>(id)].size();
}

std::vector<std::string> CParamReceiverLists::threadNames(std::int32_t id)
{
    std::vector<std::string> names;
    if (!isListId(id)) {
        return names;
    }
    BTI::CMutexGuard guard(m_mutex);
    m_lists[static_cast<std::size_t>(id)].forEach([&names](const MSGI::IMsgReceiver& receiver) {
        const OMThread* thread = receiver.getThreadPart().getDeliveryThread();
        // A receiver without a delivery thread is shown as "-", just like one whose thread has no
        // name.
        std::string name = thread != nullptr && !thread->getName().empty() ? thread->getName() : std::string("-");
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    });
    return names;
}

bool CParamReceiverLists::deliver(std::int32_t id, const MSGI::IMessage& message, MSGI::IMsgReceiver* target)
{
    if (!checkId(id, "deliver to")) {
        return false;
    }
    BTI::CMutexGuard guard(m_mutex);
    return m_lists[static_cast<std::size_t>(id)].deliver(message, target);
}

void CParamReceiverLists::changeList(std::int32_t id, MSGI::IMsgReceiver* receiver, bool on)
{
    MSGI::IMsgReceiverList& list = m_lists[static_cast<std::size_t>(id)];
    // The size before and after shows whether the list really changed; only then is the map
    // touched, so a join without effect records no second id.
    const std::size_t before = list.size();
    if (on) {
        list.add(receiver);
        if (list.size() != before) {
            m_memberships[receiver].push_back(id);
        }
        return;
    }
    list.remove(receiver);
    if (list.size() == before) {
        return;
    }
    const auto found = m_memberships.find(receiver);
    if (found == m_memberships.end()) {
        return;
    }
    std::vector<std::int32_t>& ids = found->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    // Receivers in no list have no entry, so the map does not keep pointers to receivers that have
    // left everything.
    if (ids.empty()) {
        m_memberships.erase(found);
    }
}

bool CParamReceiverLists::checkId(std::int32_t id, const char* operation)
{
    if (isListId(id)) {
        return true;
    }
    // The operation word completes the sentence: joining 900 reads "cannot join id 900, no
    // parameter id".
    TCSI::trace(
        TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
        std::string("Parameter messages: cannot ") + operation + " id " + std::to_string(id) + ", no parameter id");
    return false;
}

}  // namespace PARI
