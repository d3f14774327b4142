// The framework events of the window thread; a kit message travels inside `evUUIPegMessage`.
#pragma once

#include "UUII/UUIEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "SYMI/CTokenRef.h"
#include "kit/PegMessage.h"
#include "oxf/OMEvent.h"

namespace UUII {

class IUUIWinMsgAdapter;

// Hands the window adapter (owned from then on by the thread) and the start token to the loop.
class evUUIStartWinLoop : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evUUIStartWinLoop(IUUIWinMsgAdapter* adapter, SYMI::CTokenRef token);
    ~evUUIStartWinLoop() override;

    const char* getClassName() const override { return "evUUIStartWinLoop"; }
    // The adapter once; later calls answer null.
    IUUIWinMsgAdapter* takeAdapter();
    const SYMI::CTokenRef& getToken() const { return m_token; }

private:
    IUUIWinMsgAdapter* m_adapter{nullptr};
    SYMI::CTokenRef m_token;
};

class evUUIPrepareTerminateWinLoop : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evUUIPrepareTerminateWinLoop(SYMI::CTokenRef token);

    const char* getClassName() const override { return "evUUIPrepareTerminateWinLoop"; }
    const SYMI::CTokenRef& getToken() const { return m_token; }

private:
    SYMI::CTokenRef m_token;
};

MMU_PLAIN_EVENT(evUUITerminateWinLoop, evUUITerminateWinLoopId, 8);
// The kit has a timer again: its resting ticker ticks. At most one is posted at a time.
MMU_PLAIN_EVENT(evUUIKitTimersWaiting, evUUIKitTimersWaitingId, 4);

// Made on the heap: it is the last event of the thread and must not fail.
class evUUITerminateWinThread final : public OMEvent {
public:
    evUUITerminateWinThread() : OMEvent(evUUITerminateWinThreadId) {}
    const char* getClassName() const override { return "evUUITerminateWinThread"; }
};

// One kit message waiting in the thread's event queue. The pending ones form
// a list, oldest first, which fold and purge walk; a purged one stays in the
// queue, marked not valid, and is dropped when it comes up. The event takes
// itself out of the list when it is destroyed, however it ends.
class evUUIPegMessage : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evUUIPegMessage(const PegMessage& message);
    ~evUUIPegMessage() override;

    const char* getClassName() const override { return "evUUIPegMessage"; }

    const PegMessage& getMessage() const { return m_message; }
    void setMessage(const PegMessage& message) { m_message = message; }
    bool isValid() const { return m_valid; }
    void invalidate() { m_valid = false; }

    // The pending list (window thread only).
    static evUUIPegMessage* oldest() { return s_first; }
    evUUIPegMessage* newer() const { return m_next; }

private:
    PegMessage m_message;
    bool m_valid{true};
    evUUIPegMessage* m_previous{nullptr};
    evUUIPegMessage* m_next{nullptr};

    static evUUIPegMessage* s_first;
    static evUUIPegMessage* s_last;
};

}  // namespace UUII
