// The window thread "WinThread": framework events, kit messages and window input served by one loop.
#pragma once

#include "UUII/CUUIWinThreadStates.h"
#include "SYMI/CTokenRef.h"
#include "kit/PegMessage.h"
#include "oxf/OMReactive.h"
#include "oxf/OMThread.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

struct PegCapture;
struct PegRect;

namespace UUII {

class IUUIWinMsgAdapter;
class evUUIPegMessage;
class evUUIStartWinLoop;

// Kit messages travel as `evUUIPegMessage` events in the thread's own event
// queue, so the kit's wait for its next message keeps serving framework
// events and window input. The thread's behaviour (reactive name
// "CUUIWinThread", one state "running") is a member object bound to the
// thread. One instance, made on first use; the framework deletes it at its
// end, after which the next use makes a new one.
class CUUIWinThread : public OMThread {
public:
    static constexpr const char* kThreadName = "WinThread";
    static constexpr std::size_t kStackSize = 32768;
    static constexpr std::size_t kEventQueueSize = 500;
    // The screen is redrawn at most once a frame: changes that come in
    // quicker (the simulated panel's items turn with the shaft on every
    // tick) are drawn together at the frame's end.
    static constexpr std::uint32_t kFrameMs = 40;
    static constexpr std::uint32_t kIdleTaskQuietMs = 1000;

    class CBehaviour : public OMReactive {
    public:
        explicit CBehaviour(CUUIWinThread& thread);
        CUUIWinThread& getThread() { return m_thread; }
        const char* getReactiveName() const override { return "CUUIWinThread"; }

    private:
        CUUIWinThread& m_thread;
        CUUIWinThread_running m_running;
    };

    ~CUUIWinThread() override;

    static CUUIWinThread& instance();
    // The instance when one exists (no creation).
    static CUUIWinThread* find();

    // Any thread. The adapter belongs to the thread from here on.
    void startWinLoop(IUUIWinMsgAdapter* adapter, SYMI::CTokenRef token);
    // Any thread. Without a running window the token fails at once.
    void prepareTerminateWinLoop(SYMI::CTokenRef token);
    // Any thread. Without a running window nothing happens.
    void terminateWinLoop();
    // Ends the thread's behaviour (the holder's `stop`).
    void terminateThread();

    // Window thread: the kit queue's operations. A folded pointer move keeps
    // the sum of the deltas (rectangle right and bottom) of the moves it replaced.
    void pushPegMessage(const PegMessage& message);
    void foldPegMessage(const PegMessage& message);
    void purgePegMessages(const PegThing* target);
    // The kit's pop: serves framework events until a kit message is there
    // (true, in `out`) or the thread stops (false, `out` is the exit message).
    // With null the thread's own loop runs, which starts the window.
    bool runLoop(PegMessage* out);

    bool hasAdapter() const;
    // Any thread: a copy of the whole window as shown; false without a window.
    bool captureScreen(PegCapture& out);
    // Any thread: the whole window's rectangle; false without a window.
    bool getRootRect(PegRect& rect);
    // The lock that guards the adapter against `wake`, `captureScreen` and
    // `getRootRect`; the adapter takes it while it makes or drops what they read.
    std::mutex& getAdapterLock() const { return m_adapterMutex; }
    // Window thread: waits in the framework until an event is queued or the thread stops.
    void waitForFrameworkEvent() { waitForEvent(-1); }
    CBehaviour& getBehaviour() { return m_behaviour; }
    // Any thread: `task` runs once on the window thread, when the window has had nothing to
    // draw for `kIdleTaskQuietMs` (the start's screens and their fades are
    // drawn by then); from another thread the loop sees it at its next pass.
    // A later call replaces a task that has not run yet.
    void runWhenIdle(void (*task)());

    // Actions of the behaviour (window thread).
    void takeStart(evUUIStartWinLoop& event);
    void prepareTerminate(const SYMI::CTokenRef& token);
    void endKitLoop();
    void takePegMessage(const evUUIPegMessage& event);
    // The time-out that ends a frame with a redraw waiting.
    void takeFrameEnd(const OMEvent& event);

protected:
    void execute() override;
    // Wakes the window's input wait, except for a deferrable event while a
    // frame's end is scheduled (`setDeferringWakes`): that time-out wakes the
    // loop, which takes the whole queue, in order, before it draws. While
    // deferrable events come, a frame's end is kept scheduled, so they cost a
    // wake-up a frame; the first after a frame without any wakes the loop at once.
    void onEventQueued(bool deferred) override;

private:
    CUUIWinThread();
    void queueOrAssert(OMEvent* event, std::int32_t assertionId);
    void deleteAdapter();
    // Redraws when something waits to be drawn and no redraw was made in
    // this frame; otherwise schedules the frame's end, which wakes the loop.
    void redrawOncePerFrame();
    // Schedules the frame's end in `ms`; false when no time-out was left.
    bool scheduleFrameEnd(std::uint32_t ms);
    // Runs the task of `runWhenIdle` when nothing has waited to be drawn
    // for `kIdleTaskQuietMs`; until then a time-out wakes the loop at the
    // end of that time.
    void runIdleTask();

    CBehaviour m_behaviour;
    // Guards the adapter pointer against `wake` and `captureScreen` from other threads.
    mutable std::mutex m_adapterMutex;
    IUUIWinMsgAdapter* m_adapter{nullptr};
    SYMI::CTokenRef m_startToken;
    PegMessage* m_out{nullptr};
    bool m_delivered{false};
    bool m_redrawn{false};
    std::uint64_t m_lastRedrawMs{0};
    OMTimeoutHandle m_frameEnd{OMNoTimeout};
    // A deferrable event came in since the frame's end was last scheduled (loop only).
    bool m_deferredInFrame{false};
    std::atomic<void (*)()> m_idleTask{nullptr};
    OMTimeoutHandle m_idleTaskCheck{OMNoTimeout};
};

}  // namespace UUII
