/*
 * Runs the window thread, which takes events from its queue and feeds the window kit with
 * messages. execute() enters runLoop() without a target; once a start event has handed over an
 * adapter, createWindowAndRun() occupies the thread until the kit's loop ends. With a target,
 * runLoop() fetches one message per call and, when the queue is empty, redraws, runs the idle task
 * and waits for input. m_adapterMutex guards the adapter pointer against other threads, and a
 * timeout per frame limits redraws and holds back wakes.
 */
#include "UUII/CUUIWinThread.h"

#include "UUII/IUUIWinMsgAdapter.h"
#include "UUII/UUIEvents.h"
#include "OSSI/Assert.h"
#include "kit/PegPresentationManager.h"
#include "oxf/OMClock.h"
#include "oxf/OMTimeout.h"

#include <algorithm>
#include <mutex>

namespace UUII {

namespace {

std::mutex g_makingMutex;
std::mutex g_instanceMutex;
CUUIWinThread* g_instance{nullptr};

OMThreadOptions threadOptions()
{
    OMThreadOptions options;
    // The thread must not run from its constructor: instance() first starts the behaviour and
    // publishes the pointer, then calls start().
    options.deferStart = true;
    options.freedByFramework = true;
    return options;
}

std::int16_t sumOfDeltas(std::int16_t first, std::int16_t second)
{
    // The sum is formed as int and then limited, so 30000 + 10000 gives 32767 instead of wrapping
    // to a negative distance.
    return static_cast<std::int16_t>(std::clamp(first + second, -32768, 32767));
}

PegMessage exitMessage()
{
    PegMessage message(PegMsg::kExit, PegThing::presentation());
    message.extra = 0;
    return message;
}

}  // namespace

CUUIWinThread::CBehaviour::CBehaviour(CUUIWinThread& thread)
    : OMReactive(&thread), m_thread(thread), m_running(getRootState())
{
    getRootState().setDefault(m_running);
}

CUUIWinThread::CUUIWinThread()
    : OMThread(kThreadName, 0, kStackSize, kEventQueueSize, threadOptions()), m_behaviour(*this)
{
}

CUUIWinThread::~CUUIWinThread()
{
    stop();
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        if (g_instance == this) {
            g_instance = nullptr;
        }
    }
    // Called after the instance lock is released, because the adapter's destructor takes that lock
    // itself.
    deleteAdapter();
    m_startToken.reset();
}

CUUIWinThread& CUUIWinThread::instance()
{
    if (CUUIWinThread* existing = find()) {
        return *existing;
    }
    // One maker at a time. The instance lock is not held while the behaviour
    // starts: it stays the innermost lock, which the adapter's destructor
    // takes on the window thread inside a dispatch of the behaviour.
    std::lock_guard<std::mutex> making(g_makingMutex);
    if (CUUIWinThread* existing = find()) {
        return *existing;
    }
    auto* thread = new CUUIWinThread();
    if (!thread->m_behaviour.startBehavior()) {
        ::assertionFailed("CUUIWinThread", 2);
    }
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        g_instance = thread;
    }
    thread->start();
    return *thread;
}

CUUIWinThread* CUUIWinThread::find()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    return g_instance;
}

void CUUIWinThread::queueOrAssert(OMEvent* event, std::int32_t assertionId)
{
    if (!m_behaviour.gen(event)) {
        ::assertionFailed("CUUIWinThread", assertionId);
    }
}

void CUUIWinThread::startWinLoop(IUUIWinMsgAdapter* adapter, SYMI::CTokenRef token)
{
    queueOrAssert(new evUUIStartWinLoop(adapter, std::move(token)), 3);
}

void CUUIWinThread::prepareTerminateWinLoop(SYMI::CTokenRef token)
{
    // Without a window nobody would complete the token, so it fails at once.
    if (!hasAdapter()) {
        token.fail();
        return;
    }
    queueOrAssert(new evUUIPrepareTerminateWinLoop(std::move(token)), 4);
}

void CUUIWinThread::terminateWinLoop()
{
    if (hasAdapter()) {
        queueOrAssert(new evUUITerminateWinLoop(), 5);
    }
}

void CUUIWinThread::terminateThread()
{
    queueOrAssert(new evUUITerminateWinThread(), 6);
}

bool CUUIWinThread::hasAdapter() const
{
    std::lock_guard<std::mutex> lock(m_adapterMutex);
    return m_adapter != nullptr;
}

bool CUUIWinThread::captureScreen(PegCapture& out)
{
    std::lock_guard<std::mutex> lock(m_adapterMutex);
    // The lock is held during the call, so deleteAdapter() cannot take the adapter away in the
    // middle of it.
    return m_adapter != nullptr && m_adapter->captureRoot(out);
}

bool CUUIWinThread::getRootRect(PegRect& rect)
{
    std::lock_guard<std::mutex> lock(m_adapterMutex);
    return m_adapter != nullptr && m_adapter->getRootRect(rect);
}

void CUUIWinThread::pushPegMessage(const PegMessage& message)
{
    if (!hasAdapter()) {
        return;
    }
    queueOrAssert(new evUUIPegMessage(message), 7);
}

void CUUIWinThread::foldPegMessage(const PegMessage& message)
{
    for (evUUIPegMessage* pending = evUUIPegMessage::oldest(); pending != nullptr; pending = pending->newer()) {
        const PegMessage& queued = pending->getMessage();
        // A match is replaced where it stands, so the folded message keeps the older one's place
        // in the queue. Invalidated entries are passed over, since a message folded into one would
        // be lost.
        if (pending->isValid() && queued.type == message.type && queued.target == message.target &&
            queued.data == message.data) {
            PegMessage folded = message;
            if (message.type == PegMsg::kPointerMove) {
                // The pointer went both ways: the folded move carries the whole distance.
                folded.rect.right = sumOfDeltas(queued.rect.right, message.rect.right);
                // A queued move of 3, 4 and a new one of 2, -1 become a single move of 5, 3.
                folded.rect.bottom = sumOfDeltas(queued.rect.bottom, message.rect.bottom);
            }
            pending->setMessage(folded);
            return;
        }
    }
    pushPegMessage(message);
}

void CUUIWinThread::purgePegMessages(const PegThing* target)
{
    for (evUUIPegMessage* pending = evUUIPegMessage::oldest(); pending != nullptr; pending = pending->newer()) {
        if (pending->getMessage().target == target) {
            // The event stays in the queue and is only marked; takePegMessage() then drops it.
            pending->invalidate();
        }
    }
}

void CUUIWinThread::takeStart(evUUIStartWinLoop& event)
{
    IUUIWinMsgAdapter* adapter = event.takeAdapter();
    {
        std::lock_guard<std::mutex> lock(m_adapterMutex);
        // Taking the adapter out of the event makes this thread its owner: it is either kept here
        // or deleted below.
        if (m_adapter == nullptr) {
            m_adapter = adapter;
            m_startToken = event.getToken();
            return;
        }
    }
    // A second window while one runs; deleted outside the lock its destructor takes.
    ::assertionFailed("CUUIWinThread", 8);
    delete adapter;
}

void CUUIWinThread::prepareTerminate(const SYMI::CTokenRef& token)
{
    // Asked again although prepareTerminateWinLoop() did so, because the window may have closed
    // while the event was queued.
    if (m_adapter != nullptr) {
        m_adapter->prepareTerminate(token);
    } else {
        token.fail();
    }
}

void CUUIWinThread::endKitLoop()
{
    if (m_adapter != nullptr) {
        // The exit goes through the queue like other messages, so those queued earlier reach the
        // kit first.
        pushPegMessage(exitMessage());
    }
}

void CUUIWinThread::takePegMessage(const evUUIPegMessage& event)
{
    // Without a target, as in the outer loop, the message is dropped. m_delivered keeps a second
    // message from overwriting the first.
    if (m_out != nullptr && event.isValid() && !m_delivered) {
        *m_out = event.getMessage();
        m_delivered = true;
    }
}

void CUUIWinThread::execute()
{
    runLoop(nullptr);
}

bool CUUIWinThread::runLoop(PegMessage* out)
{
    // The kit's first fetch happens while createWindowAndRun() is still running. Without this
    // reset the thread would keep its start token until the window closes.
    m_startToken.reset();
    for (;;) {
        // Saved and restored because a dispatched event may enter runLoop() again with another
        // target.
        PegMessage* const outerOut = m_out;
        m_out = out;
        m_delivered = false;
        while (dispatchOne(0)) {
            if (m_delivered) {
                // The kit has to handle this message before the next event is taken, so the rest
                // stays queued.
                break;
            }
        }
        const bool delivered = m_delivered;
        m_out = outerOut;
        m_delivered = false;
        if (delivered) {
            return true;
        }
        if (isStopping()) {
            // The kit gets an exit message as well, so that its own loop ends and control returns
            // to the outer loop.
            if (out != nullptr) {
                *out = exitMessage();
            }
            return false;
        }
        if (out == nullptr && m_adapter != nullptr) {
            // Returns only when the kit's loop has ended. The adapter is then deleted and the
            // outer loop can take another start event.
            m_adapter->createWindowAndRun(m_startToken);
            m_startToken.reset();
            deleteAdapter();
            continue;
        }
        if (m_adapter != nullptr) {
            redrawOncePerFrame();
            runIdleTask();
            // Reached only with a target and an empty queue; onEventQueued() ends the wait through
            // wake().
            m_adapter->waitForInput();
            continue;
        }
        waitForEvent(-1);
    }
}

void CUUIWinThread::redrawOncePerFrame()
{
    // Once the behaviour ended no time-out comes back: nothing is left to
    // wait for, and what waits is drawn at once.
    const bool framed = !m_behaviour.isBehaviorEnded();
    if (!framed && m_frameEnd != OMNoTimeout) {
        m_frameEnd = OMNoTimeout;
        setDeferringWakes(false);
    }
    // Deferrable events that came in this frame keep the frames going: the
    // next frame's end takes the ones that follow.
    m_deferredInFrame = (m_deferredInFrame || takeDeferredQueued()) && framed;
    if (!m_adapter->hasPendingRedraw()) {
        if (m_deferredInFrame && m_frameEnd == OMNoTimeout) {
            scheduleFrameEnd(kFrameMs);
        }
        return;
    }
    // A frame is still running: its timeout wakes the loop, and the pending redraw is drawn then.
    if (framed && m_frameEnd != OMNoTimeout) {
        return;
    }
    const std::uint64_t now = OMClock::nowMillis();
    // A redraw wanted 5 ms after the last one waits another kFrameMs - 5 ms. The very first is
    // drawn at once, as there is no earlier time to count from.
    if (framed && m_redrawn && now < m_lastRedrawMs + kFrameMs &&
        scheduleFrameEnd(static_cast<std::uint32_t>(m_lastRedrawMs + kFrameMs - now))) {
        return;
    }
    // Also when no time-out was left in the table: drawn now rather than never.
    m_adapter->idle();
    m_redrawn = true;
    m_lastRedrawMs = now;
    if (m_deferredInFrame) {
        scheduleFrameEnd(kFrameMs);
    }
}

void CUUIWinThread::runWhenIdle(void (*task)())
{
    // There is one slot: a new task replaces one that has not run yet. The loop is not woken for
    // it.
    m_idleTask.store(task);
}

void CUUIWinThread::runIdleTask()
{
    // The task waits while a check is already scheduled, a frame is running or something is still
    // to be drawn.
    if (m_idleTask == nullptr || m_idleTaskCheck != OMNoTimeout || m_frameEnd != OMNoTimeout ||
        m_adapter->hasPendingRedraw()) {
        return;
    }
    const std::uint64_t now = OMClock::nowMillis();
    if (m_redrawn && now < m_lastRedrawMs + kIdleTaskQuietMs) {
        // If the last redraw was 100 ms ago, the next look comes after kIdleTaskQuietMs - 100 ms;
        // a redraw in between makes that look schedule another.
        m_idleTaskCheck =
            m_behaviour.scheduleTimeout(static_cast<std::uint32_t>(m_lastRedrawMs + kIdleTaskQuietMs - now));
        return;
    }
    // The slot is emptied before the call, so the task runs once and may itself register a new
    // one.
    if (void (*const task)() = m_idleTask.exchange(nullptr)) {
        task();
    }
}

bool CUUIWinThread::scheduleFrameEnd(std::uint32_t ms)
{
    m_frameEnd = m_behaviour.scheduleTimeout(ms);
    // Without a timeout nothing would end the frame, so wakes must not be held back.
    if (m_frameEnd == OMNoTimeout) {
        return false;
    }
    // A new frame begins.
    m_deferredInFrame = false;
    setDeferringWakes(true);
    return true;
}

void CUUIWinThread::takeFrameEnd(const OMEvent& event)
{
    const auto* timeout = dynamic_cast<const OMTimeout*>(&event);
    if (timeout != nullptr && timeout->getHandle() == m_idleTaskCheck) {
        // The loop's next pass runs the task if nothing was drawn meanwhile.
        m_idleTaskCheck = OMNoTimeout;
        return;
    }
    if (timeout != nullptr && timeout->getHandle() == m_frameEnd) {
        m_frameEnd = OMNoTimeout;
        // Before the rest of the queue is taken: what comes from here on wakes the loop again.
        setDeferringWakes(false);
    }
}

void CUUIWinThread::deleteAdapter()
{
    IUUIWinMsgAdapter* adapter = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_adapterMutex);
        adapter = m_adapter;
        // The pointer is cleared under the lock and the object deleted outside it, so other
        // threads see either a live adapter or null.
        m_adapter = nullptr;
    }
    delete adapter;
}

void CUUIWinThread::onEventQueued(bool deferred)
{
    // A deferred event does not wake the loop; it waits in the queue until the frame's timeout
    // does.
    if (deferred) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_adapterMutex);
    if (m_adapter != nullptr) {
        m_adapter->wake();
    }
}

}  // namespace UUII
