// Messages sent while a thread does work for outside input: each passes the door before it is delivered.
#pragma once

#include <atomic>
#include <cstdint>

namespace TCSI {
class COutsideDoor;
}

namespace MSGI {

class CSentMessages;
class IMessage;
class IMsgChannel;
class IMsgReceiver;

// While a scope is open on a thread (a script command's execution, say),
// every pooled message that thread sends passes `door`: it is delivered
// only while its class's pool keeps the door's reserve with the message's
// own block taken, and while the queue of every thread it would be queued
// to keeps a quarter free. A refused message is released unsent (`IMsgSender::send`
// answers 0, not delivered) and the scope remembers the refusal, so the
// work can fail. Receivers that take a message synchronously inside the
// send do the program's own work: the scope pauses during the delivery.
// Scopes nest; the innermost one counts. With `sent`, every admitted
// message is also kept there, so that the work can withdraw what is still
// on its way when it is ended from outside.
//
//     MSGI::COutsideSendScope outside(door, &refused);
//     command.doExecute();   // its sends pass `door`
class COutsideSendScope {
public:
    // `refused`, when given, is set at the first refusal (from this thread).
    explicit COutsideSendScope(TCSI::COutsideDoor& door, std::atomic<bool>* refused = nullptr,
                               CSentMessages* sent = nullptr);
    ~COutsideSendScope();
    COutsideSendScope(const COutsideSendScope&) = delete;
    COutsideSendScope& operator=(const COutsideSendScope&) = delete;

    bool hasRefused() const { return m_refusedCount > 0; }
    std::uint32_t getRefusedCount() const { return m_refusedCount; }

    // For `IMsgSender::send` of `message` (its block taken already) on
    // `channel` (to `target` only, when given): false when the thread's open
    // scope refuses it; true without a scope.
    static bool admitSend(const IMessage& message, IMsgChannel& channel, IMsgReceiver* target);

    // Pauses the thread's scope while it lives, for the program's own work
    // inside outside work: a message's delivery, and giving back what outside
    // work holds (a lock, a ban, a limit), which must never be refused.
    class CPause {
    public:
        CPause();
        ~CPause();
        CPause(const CPause&) = delete;
        CPause& operator=(const CPause&) = delete;

    private:
        COutsideSendScope* m_paused;
    };

private:
    bool admits(const IMessage& message, IMsgChannel& channel, IMsgReceiver* target);

    COutsideSendScope* m_outer;
    TCSI::COutsideDoor& m_door;
    std::atomic<bool>* m_refusedFlag;
    CSentMessages* m_sent;
    std::uint32_t m_refusedCount{0};
};

}  // namespace MSGI
