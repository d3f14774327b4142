/*
 * Reports to receivers that the main shaft entered or left a position window, and keeps the book
 * of who wants which window. A receiver registers through the window manager, which announces the
 * window to the main drive with its entry's address as client identity. A notification bearing
 * that identity, or just the name, is matched to the entry, its state is stored there, and it goes
 * to the entry's receivers rather than to the whole channel. Two locks guard this: the manager's
 * for the entries, and a separate one for the list of pending notifications, which may be taken
 * while the first is held but not the other way round.
 */
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <mutex>
#include <string>
#include <vector>

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSPositionWindowReached, "CMsgUMSPositionWindowReached", 288);

namespace UMSI {

namespace {

// A notification taken later than this after its send is reported.
constexpr std::int32_t kDelayReportUs = 10000;

// Every notification in use, for the dump of the pending ones: a list through
// the notifications themselves, so that a send allocates nothing for it.
std::mutex& liveLock()
{
    // A local static is built at the first call, thread-safely, so the lock exists before any use,
    // even one during static initialisation.
    static std::mutex lock;
    return lock;
}

}  // namespace

// Read and changed only under liveLock().
const CMsgUMSPositionWindowReached* CMsgUMSPositionWindowReached::s_liveFirst = nullptr;

// Construction does not put the notification on the list; that waits for deliver(), when its
// fields are final.
CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReached() = default;

// Puts the notification at the head of the list. m_live makes a repeated call harmless, as a
// second insertion would link the node to itself. It is const because deliver() is, hence the
// mutable links.
void CMsgUMSPositionWindowReached::enterLive() const
{
    std::lock_guard<std::mutex> guard(liveLock());
    if (m_live) {
        return;
    }
    m_live = true;
    m_liveNext = s_liveFirst;
    if (s_liveFirst != nullptr) {
        s_liveFirst->m_livePrevious = this;
    }
    s_liveFirst = this;
}

// Unlinks in constant time. With C, B, A in the list, destroying B joins C and A; destroying C
// makes B the head. This happens in the destructor's body, before m_windowName is destroyed, so a
// dump holding the lock does not read a half-destroyed message.
CMsgUMSPositionWindowReached::~CMsgUMSPositionWindowReached()
{
    std::lock_guard<std::mutex> guard(liveLock());
    // Never delivered, so never linked: the list must not be touched, or the else branch below
    // would set its head to null and lose the others.
    if (!m_live) {
        return;
    }
    if (m_livePrevious != nullptr) {
        m_livePrevious->m_liveNext = m_liveNext;
    } else {
        s_liveFirst = m_liveNext;
    }
    if (m_liveNext != nullptr) {
        m_liveNext->m_livePrevious = m_livePrevious;
    }
}

std::uint32_t CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender::sendMsgUMSPositionWindowReached(
    const std::string& windowName, bool inWindow, std::int32_t direction, std::int32_t windowTimeUs, const void* client,
    MSGI::IMsgReceiver* target)
{
    auto* message = new CMsgUMSPositionWindowReached();
    message->m_windowName = windowName;
    message->m_inWindow = inWindow;
    message->m_direction = direction;
    message->m_windowTimeUs = windowTimeUs;
    message->m_client = client;
    // A null target leaves the notification to all receivers of the window; otherwise it is meant
    // for that one alone.
    return send(message, target);
}

CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::~CMsgUMSPositionWindowReachedReceiver()
{
    // The manager was handed a plain pointer to this receiver, so its registrations must end with
    // the object.
    unregisterWindow("");
}

void CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::receive(const MSGI::IMessage& message)
{
    // Checked here, unlike in the simpler messages, because the window name is read before
    // accept() takes over; another kind of message is ignored.
    const auto* reached = dynamic_cast<const CMsgUMSPositionWindowReached*>(&message);
    if (reached == nullptr) {
        return;
    }
    const std::int32_t ageUs = message.getAge();
    // The limit itself is not late: 10000 µs passes silently, 12345 µs is reported as "12 ms"
    // because the division drops the rest. The level is tested first so that the text is not built
    // in vain.
    if (ageUs > kDelayReportUs && TCSI::isTraceLevelEnabled(TCSI::Channel::UMSI, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UMSI, TCSI::kInfo, TCSI::kDefault,
                    "CMsgUMSPositionWindowReached: " + reached->getWindowName() +
                        " delayed: " + std::to_string(ageUs / 1000) + " ms");
    }
    // A late notification is handled like a punctual one; the report above changes nothing in its
    // path.
    message.accept(*this);
}

void CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::registerWindow(const std::string& windowName,
                                                                                        std::int32_t minWindowTimeUs)
{
    CWindowManager::getInstance().registerReceiver(windowName, this);
    // Zero sends nothing, so a minimal time set earlier for this window stays in force; to remove
    // it, call setMinWindowTime() with 0. The value must not be negative, as the cast would turn
    // -1 into 4294967295.
    if (minWindowTimeUs != 0) {
        setMinWindowTime(windowName, static_cast<std::uint32_t>(minWindowTimeUs));
    }
}

void CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::unregisterWindow(const std::string& windowName)
{
    CWindowManager::getInstance().unregisterReceiver(windowName, this);
}

bool CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::isRegistered(
    const std::string& windowName) const
{
    return CWindowManager::getInstance().isRegistered(windowName, this);
}

void CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::setMinWindowTime(const std::string& windowName,
                                                                                          std::uint32_t minTimeUs)
{
    sendMsgUMSPositionSetMinWindowTime(minTimeUs, windowName, true);
}

CMsgUMSPositionWindowReached::CWindowManager& CMsgUMSPositionWindowReached::CWindowManager::getInstance()
{
    static CWindowManager instance;
    return instance;
}

// Finds or makes the window's entry, adds the receiver, and then does one of three things: the
// first receiver makes the manager register the window at the drive, a later one gets the last
// known state replayed, and a later one that comes before any notification just waits for it.
void CMsgUMSPositionWindowReached::CWindowManager::registerReceiver(const std::string& name,
                                                                    MSGI::IMsgReceiver* receiver)
{
    if (receiver == nullptr) {
        return;
    }
    CWindow2ReceiverList* entry = nullptr;
    bool first = false;
    bool replay = false;
    bool lastInWindow = false;
    std::int32_t lastDirection = 0;
    std::int32_t lastWindowTimeUs = 0;
    // A new entry is a sender, which joins its message channel under the
    // channel's lock; a delivery holds that lock and then takes the window
    // lock. So the entry is made (and a surplus one dropped) outside it.
    bool known = false;
    {
        BTI::CMutexGuard guard(m_lock);
        known = m_entries.find(name) != m_entries.end();
    }
    std::unique_ptr<CWindow2ReceiverList> made;
    if (!known) {
        made = std::make_unique<CWindow2ReceiverList>(name);
    }
    {
        BTI::CMutexGuard guard(m_lock);
        auto found = m_entries.find(name);
        // Searched again because another thread may have added the name between the two locks.
        // Entries are not removed, so a name known above is still present and an empty `made` is
        // never stored.
        if (found == m_entries.end()) {
            found = m_entries.emplace(name, std::move(made)).first;
        }
        // The plain pointer stays valid after the lock is released: the map owns the entry through
        // a unique_ptr, so later insertions do not move it.
        entry = found->second.get();
        const std::size_t before = entry->m_receivers.size();
        entry->m_receivers.add(receiver);
        // True when the list goes from 0 to 1 receivers, also after it had become empty again;
        // then the window is registered anew and the old state is not replayed. Registering a
        // receiver again is not a first one, but does bring a replay once a state is known.
        first = before == 0 && entry->m_receivers.size() == 1;
        replay = !first && entry->m_valid;
        // Copied under the lock, so that the three values belong to the same notification when
        // they are sent below.
        lastInWindow = entry->m_lastInWindow;
        lastDirection = entry->m_lastDirection;
        lastWindowTimeUs = entry->m_lastWindowTimeUs;
    }
    // Both sends happen after the lock is released, because a delivery takes the channel's lock
    // before m_lock and the reverse order could deadlock.
    if (first) {
        sendMsgUMSPositionRegisterWindow(name, true, entry);
    } else if (replay) {
        // The null client makes the delivery find the entry by name, and the target keeps the
        // other receivers from seeing the same crossing twice.
        entry->sendMsgUMSPositionWindowReached(entry->m_name, lastInWindow, lastDirection, lastWindowTimeUs, nullptr,
                                               receiver);
    }
}

void CMsgUMSPositionWindowReached::CWindowManager::unregisterReceiver(const std::string& name,
                                                                      MSGI::IMsgReceiver* receiver)
{
    // Entries without receivers are collected under the lock and announced to the drive after it
    // is released. The pointers remain valid since entries stay in the map.
    std::vector<CWindow2ReceiverList*> emptied;
    {
        BTI::CMutexGuard guard(m_lock);
        auto found = m_entries.find(name);
        if (found != m_entries.end()) {
            found->second->m_receivers.remove(receiver);
            if (found->second->m_receivers.size() == 0) {
                emptied.push_back(found->second.get());
            }
        } else if (name.empty()) {
            for (auto& entry : m_entries) {
                entry.second->m_receivers.remove(receiver);
                if (entry.second->m_receivers.size() == 0) {
                    emptied.push_back(entry.second.get());
                }
            }
        }
    }
    for (CWindow2ReceiverList* entry : emptied) {
        // Uses the same entry address as the registration did, so the drive can match the two.
        sendMsgUMSPositionRegisterWindow(entry->m_name, false, entry);
    }
}

bool CMsgUMSPositionWindowReached::CWindowManager::isRegistered(const std::string& name,
                                                                const MSGI::IMsgReceiver* receiver)
{
    BTI::CMutexGuard guard(m_lock);
    auto found = m_entries.find(name);
    // An unknown name gives false and creates no entry, as find() does not insert.
    return found != m_entries.end() && found->second->m_receivers.contains(receiver);
}

bool CMsgUMSPositionWindowReached::CWindowManager::deliverWindowReached(const CMsgUMSPositionWindowReached& message,
                                                                        MSGI::IMsgReceiver* target)
{
    BTI::CMutexGuard guard(m_lock);
    CWindow2ReceiverList* entry = nullptr;
    if (message.getClient() != nullptr) {
        // The identity is only taken when it is one of ours.
        for (auto& candidate : m_entries) {
            // The client pointer is compared and not dereferenced, so an address that is not an
            // entry's does no harm here.
            if (candidate.second.get() == message.getClient()) {
                entry = candidate.second.get();
                break;
            }
        }
    }
    // Reached with a null client, as in a replay, and also when the identity matched no entry; the
    // name decides then.
    if (entry == nullptr) {
        auto found = m_entries.find(message.getWindowName());
        if (found == m_entries.end()) {
            return false;
        }
        entry = found->second.get();
    }
    // Returns before the state is stored, so what happens while nobody listens does not become the
    // window's last state.
    if (entry->m_receivers.size() == 0) {
        return false;
    }
    const std::size_t receiverCount = getClassChannel().getReceiverCount();
    const std::uint32_t inUse = getClassPool().getUsedCount();
    // Compares the whole channel with the whole pool, not this window alone. With 3 receivers, 3
    // notifications in use are normal; a fourth is told once, further ones stay silent, and
    // falling back to 3 arms the warning again.
    if (receiverCount >= inUse) {
        m_backlogTold = false;
    } else if (!m_backlogTold) {
        // Late, not lost: dropping the notification would lose the crossing
        // (a stitch of the sewing clock, a count of the stitch counter).
        m_backlogTold = true;
        TCSI::CTraceChannel& channel = TCSI::Channel::UMSI;
        // The flag is already set at this point, so a backlog that begins with warnings switched
        // off is not told later when they are switched on.
        if (TCSI::isTraceLevelEnabled(channel, TCSI::kWarning)) {
            TCSI::trace(channel, TCSI::kWarning, TCSI::kDefault,
                        "There are more Messages Pending than Receivers registered on " + entry->m_name +
                            ": the notifications are delivered late");
            // Takes liveLock() while m_lock is held. Code running under liveLock() must therefore
            // not call the manager.
            dumpPending(channel, TCSI::kWarning);
        }
    }
    // Stored before the delivery and under the same lock, so a receiver registering next replays
    // this state and not the one before.
    entry->m_lastInWindow = message.getInWindow();
    entry->m_lastDirection = message.getDirection();
    entry->m_lastWindowTimeUs = message.getWindowTimeUs();
    entry->m_valid = true;
    // m_lock is held through the delivery, so no other thread can add or remove a receiver of this
    // entry meanwhile.
    return entry->m_receivers.deliver(message, target);
}

// Replaces the delivery to the channel's receivers: that list is ignored and the window's own is
// used. False means that the window has no entry or no receivers.
bool CMsgUMSPositionWindowReached::deliver(MSGI::IMsgReceiverList& /*receivers*/, MSGI::IMsgReceiver* target) const
{
    // Comes first so that a backlog dump made during the delivery includes this notification too.
    enterLive();
    return CWindowManager::getInstance().deliverWindowReached(*this, target);
}

void CMsgUMSPositionWindowReached::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    IMessage::traceSend(traceChannel);
    if (TCSI::isTraceLevelEnabled(traceChannel, TCSI::kInfo)) {
        // The dump is written at the channel's current level, though the condition for it is Info.
        dumpPending(traceChannel, traceChannel.getCurrentLevel());
    }
}

void CMsgUMSPositionWindowReached::dumpPending(const TCSI::CTraceChannel& traceChannel, std::int32_t level)
{
    TCSI::trace(traceChannel, level, TCSI::kOut, "Pending Messages: ");
    // The lines are built under the lock and written after it, so slow trace output does not hold
    // up threads that deliver or destroy notifications.
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> guard(liveLock());
        // Runs from the newest to the oldest. A line reads, for example, " - Msg 7 WindowName: X
        // Dir: -1 In: 1".
        for (const CMsgUMSPositionWindowReached* message = s_liveFirst; message != nullptr;
             message = message->m_liveNext) {
            lines.push_back(" - Msg " + std::to_string(message->getSequenceNumber()) +
                            " WindowName: " + message->m_windowName + " Dir: " + std::to_string(message->m_direction) +
                            " In: " + (message->m_inWindow ? "1" : "0"));
        }
    }
    for (const std::string& line : lines) {
        TCSI::trace(traceChannel, level, TCSI::kOut, line);
    }
}

void CMsgUMSPositionWindowReached::describe(SERI::ISerContext& context)
{
    // The client identity is not streamed, so a notification read from text has none and is
    // matched by its window name.
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("InWindow", m_inWindow));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Direction", m_direction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowTimeUs", m_windowTimeUs));
}

}  // namespace UMSI
