// The window thread's loop: the start token, kit messages pushed, folded and purged, and the end of the window.
#include "WindowFixture.h"

#include "support/CStateRecorder.h"
#include "UUII/UUIEvents.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegThing.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <utility>

namespace uifwtest {
namespace {

using Lines = std::vector<std::string>;

class WindowThread : public WindowFixture {};

PegMessage kitMessage(std::uint16_t type, int data = 0, PegThing* target = nullptr)
{
    PegMessage message(type, target);
    message.data = data;
    return message;
}

TEST_F(WindowThread, startToken_isReleasedOnceTheWindowExists)
{
    bool screenAtDone = false;
    struct SWaiter : SYMI::IManagerCB {
        bool* screenAtDone;
        void stepDone() override
        {
            *screenAtDone = PegThing::screen() != nullptr && PegThing::presentation() != nullptr;
        }
        void stepFailed() override {}
    } waiter;
    waiter.screenAtDone = &screenAtDone;
    auto* token = new SYMI::CConfirmationToken(&waiter);
    runOn(m_thread, [&] {
        m_thread->startWinLoop(new UUIWin32::CWinMsgAdapter(std::make_unique<CHeadlessWindow>()),
                               SYMI::CTokenRef(token));
    });
    settle();
    EXPECT_TRUE(screenAtDone);
    ASSERT_NE(UUIWin32::CWinMsgAdapter::current(), nullptr);
    EXPECT_EQ(PegThing::screen()->getWidth(), 480);
    EXPECT_EQ(PegThing::screen()->getHeight(), 273) << "one row more than the client area";
}

TEST_F(WindowThread, pushBeforeTheWindowAndAfterItsEnd_isDropped)
{
    runOn(m_thread, [&] { m_thread->pushPegMessage(kitMessage(PegMsg::kShow)); });
    startWindow();
    EXPECT_TRUE(kitInput().empty());
    m_thread->terminateWinLoop();
    settle();
    EXPECT_FALSE(m_thread->hasAdapter());
    EXPECT_EQ(PegThing::presentation(), nullptr);
    runOn(m_thread, [&] { m_thread->pushPegMessage(kitMessage(PegMsg::kShow)); });
    EXPECT_EQ(m_thread->getQueuedCount(), 0U);
}

TEST_F(WindowThread, fold_replacesAPendingMessageInPlace_purgeDropsItButFreesItsNode)
{
    startWindow();
    const std::uint32_t freeBefore = UUII::evUUIPegMessage::getClassPool().getStatistics().freeCount;
    runOn(m_thread, [&] {
        PegThing* probe = PegThing::presentation()->getFirstChild();
        PegThing other;
        // Any kit message will do; show and hide are the tree's own notices, which the probe does not record.
        m_thread->pushPegMessage(kitMessage(PegMsg::kCut, 0, probe));
        m_thread->foldPegMessage(kitMessage(PegMsg::kPointerMove, 0, probe));
        m_thread->foldPegMessage(kitMessage(PegMsg::kPointerMove, 1, probe));  // other data: behind
        PegMessage replaced = kitMessage(PegMsg::kPointerMove, 0, probe);
        replaced.point.x = 77;
        m_thread->foldPegMessage(replaced);
        m_thread->pushPegMessage(kitMessage(PegMsg::kCopy, 0, &other));
        m_thread->purgePegMessages(&other);
    });
    const std::vector<SKitRecord> input = kitInput();
    ASSERT_EQ(input.size(), 3U);
    EXPECT_EQ(input[0].type, PegMsg::kCut);
    EXPECT_EQ(input[1].type, PegMsg::kPointerMove);
    EXPECT_EQ(input[1].x, 77);
    EXPECT_EQ(input[1].data, 0);
    EXPECT_EQ(input[2].data, 1);
    EXPECT_EQ(UUII::evUUIPegMessage::getClassPool().getStatistics().freeCount, freeBefore);
}

TEST_F(WindowThread, withoutAWindow_prepareTerminateFailsItsToken_andTerminateDoesNothing)
{
    CStepWaiter waiter;
    m_thread->prepareTerminateWinLoop(SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter)));
    m_thread->terminateWinLoop();
    settle();
    EXPECT_TRUE(waiter.failed);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(WindowThread, prepareTerminate_isConfirmedByTheAdapterAtOnce)
{
    startWindow();
    CStepWaiter waiter;
    m_thread->prepareTerminateWinLoop(SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter)));
    settle();
    EXPECT_TRUE(waiter.done);
    EXPECT_FALSE(waiter.failed);
}

TEST_F(WindowThread, secondStartWhileAWindowRuns_asserts)
{
    startWindow();
    runOn(m_thread, [&] {
        m_thread->startWinLoop(new UUIWin32::CWinMsgAdapter(std::make_unique<CHeadlessWindow>()), SYMI::CTokenRef());
    });
    settle();
    ASSERT_FALSE(assertions().empty());
    EXPECT_EQ(assertions().front().first, "CWinMsgAdapter");
}

TEST_F(WindowThread, kitTimers_countFiftyMillisecondTicksOfTheFrameworkClock)
{
    startWindow();
    runOn(m_thread, [&] { PegThing::presentation()->getFirstChild()->setTimer(9, 3, 0); });
    advance(100);
    EXPECT_TRUE(std::none_of(m_kit.begin(), m_kit.end(), [](const SKitRecord& r) { return r.type == PegMsg::kTimer; }));
    advance(60);
    std::vector<SKitRecord> timers;
    runOn(m_thread, [&] {
        std::copy_if(m_kit.begin(), m_kit.end(), std::back_inserter(timers),
                     [](const SKitRecord& r) { return r.type == PegMsg::kTimer; });
    });
    ASSERT_EQ(timers.size(), 1U);
    EXPECT_EQ(timers[0].data, 9);
}

// A shown thing that counts the drawing passes that reach it.
class CDrawCounter : public PegThing {
public:
    CDrawCounter() : PegThing(PegRect(10, 10, 49, 49)) {}
    void draw(const PegRect& /*invalid*/) override { ++m_draws; }
    int m_draws{0};
};

// Changes that come quicker than a frame are drawn together at its end; the
// first change after a quiet frame is drawn at once, and nothing waiting
// draws nothing.
TEST_F(WindowThread, redraw_atMostOncePerFrame_changesWithinAFrameDrawnAtItsEnd)
{
    startWindow();
    auto* counter = new CDrawCounter();
    runOn(m_thread, [&] { PegThing::presentation()->add(counter); });
    advance(UUII::CUUIWinThread::kFrameMs);
    int draws = 0;
    const auto change = [&] {
        runOn(m_thread, [&] { counter->invalidate(); });
        settle();
        runOn(m_thread, [&] { draws = counter->m_draws; });
        return draws;
    };
    const int before = change();
    EXPECT_EQ(change(), before) << "a second change in the frame waits";
    EXPECT_EQ(change(), before);
    advance(UUII::CUUIWinThread::kFrameMs);
    runOn(m_thread, [&] { draws = counter->m_draws; });
    EXPECT_EQ(draws, before + 1) << "both drawn together at the frame's end";
    advance(3 * UUII::CUUIWinThread::kFrameMs);
    runOn(m_thread, [&] { draws = counter->m_draws; });
    EXPECT_EQ(draws, before + 1) << "nothing waits, nothing drawn";
    EXPECT_EQ(change(), before + 2) << "the first change of a quiet frame is drawn at once";
    runOn(m_thread, [&] { PegThing::presentation()->destroy(counter); });
    settle();
}

std::atomic<int> g_idleTaskRuns{0};

// A task for an idle window runs once the window has drawn nothing for the
// quiet time: a change drawn before then puts it off, and it runs once.
TEST_F(WindowThread, idleTask_runsOnceTheWindowDrewNothingForTheQuietTime)
{
    constexpr std::uint32_t kQuiet = UUII::CUUIWinThread::kIdleTaskQuietMs;
    startWindow();
    auto* counter = new CDrawCounter();
    runOn(m_thread, [&] { PegThing::presentation()->add(counter); });
    advance(UUII::CUUIWinThread::kFrameMs);
    g_idleTaskRuns = 0;
    runOn(m_thread, [&] {
        counter->invalidate();
        m_thread->runWhenIdle([] { ++g_idleTaskRuns; });
    });
    settle();
    advance(kQuiet - 100);
    EXPECT_EQ(g_idleTaskRuns, 0) << "drawn less than the quiet time ago";
    runOn(m_thread, [&] { counter->invalidate(); });
    settle();
    advance(200);
    EXPECT_EQ(g_idleTaskRuns, 0) << "the second change was drawn less than the quiet time ago";
    advance(kQuiet);
    EXPECT_EQ(g_idleTaskRuns, 1);
    runOn(m_thread, [&] { counter->invalidate(); });
    settle();
    advance(3 * kQuiet);
    EXPECT_EQ(g_idleTaskRuns, 1) << "once only";
    runOn(m_thread, [&] { PegThing::presentation()->destroy(counter); });
    settle();
}

// Counts the wake-ups of the window's input wait (the headless loop itself
// waits in the framework and takes every event anyway). The count is shared:
// the window lives until the fixture ends the loop.
class CWakeCountingWindow : public CHeadlessWindow {
public:
    explicit CWakeCountingWindow(std::shared_ptr<std::atomic<int>> wakes) : m_wakes(std::move(wakes)) {}
    void wake() override { ++*m_wakes; }

private:
    std::shared_ptr<std::atomic<int>> m_wakes;
};

// An event the behaviour does not take, deferrable or not.
class evShownOnly : public OMEvent {
public:
    evShownOnly(bool deferrable, OMReactive& destination) : OMEvent(kId, &destination), m_deferrable(deferrable) {}
    bool isDeferrable() const override { return m_deferrable; }

private:
    static constexpr OMEventId kId = 30999;
    bool m_deferrable;
};

// A deferrable event does not wake the window's wait while a frame's end is
// scheduled (that time-out wakes it, and the loop takes the whole queue
// before it draws); otherwise, and for any other event, the wait is woken.
// Deferrable events keep the frames going: one that wakes the loop schedules
// the frame's end, and so does the end of a frame in which one came.
TEST_F(WindowThread, deferrableEvents_wakeTheWindowOnlyWhenNoFrameEndIsScheduled)
{
    const auto wakes = std::make_shared<std::atomic<int>>(0);
    startWindow(std::make_unique<CWakeCountingWindow>(wakes));
    advance(UUII::CUUIWinThread::kFrameMs);
    const auto wakesFor = [&](bool deferrable) {
        const int before = wakes->load();
        EXPECT_TRUE(m_thread->queue(new evShownOnly(deferrable, m_thread->getBehaviour())));
        settle();
        return wakes->load() - before;
    };
    EXPECT_EQ(wakesFor(false), 1) << "any other event wakes the window";
    EXPECT_EQ(wakesFor(true), 1) << "no frame's end is scheduled";
    EXPECT_EQ(wakesFor(true), 0) << "the frame's end takes it";
    EXPECT_EQ(wakesFor(false), 1);
    advance(UUII::CUUIWinThread::kFrameMs);
    EXPECT_EQ(wakesFor(true), 0) << "one came in the last frame: the next frame's end is scheduled";
    advance(UUII::CUUIWinThread::kFrameMs);
    advance(UUII::CUUIWinThread::kFrameMs);
    EXPECT_EQ(wakesFor(true), 1) << "after a frame without any, woken at once again";
}

TEST_F(WindowThread, behaviour_runsUntilTheThreadIsTerminated)
{
    CStateRecorder recorder;
    recorder.watch(m_thread->getBehaviour(), "winthread");
    startWindow();
    m_thread->terminateWinLoop();
    settle();
    m_thread->terminateThread();
    settle();
    EXPECT_EQ(recorder.take(), (Lines{"winthread: Exit running"}));
    EXPECT_TRUE(m_thread->getBehaviour().isBehaviorEnded());
}

}  // namespace
}  // namespace uifwtest

namespace uifwtest {
namespace {

// The ticker reenters ticking every 50 ms while the kit has a timer and
// rests (no time-out at all) while it has none; a new timer wakes it.
TEST_F(WindowThread, kitTicker_ticksEveryFiftyMillisecondsWhileTheKitHasATimer_andRestsWithout)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CKitTicker" ? std::string("ticker") : std::string();
    });
    startWindow();
    advance(200);
    EXPECT_EQ(recorder.take(),
              (Lines{"ticker: Enter ticking", "ticker: Timeout ticking@50", "ticker: Transition ticking->resting",
                     "ticker: Exit ticking", "ticker: Enter resting"}));
    PegThing owner;
    // Two ticks, once: expires at the second tick after the wake-up.
    runOn(m_thread, [&] { PegThing::messageQueue()->setTimer(&owner, 1, 2, 0); });
    advance(200);
    runOn(m_thread, [&] { PegThing::messageQueue()->killTimer(&owner, 0); });
    m_thread->terminateWinLoop();
    settle();
    EXPECT_EQ(recorder.take(),
              (Lines{"ticker: Transition resting->ticking", "ticker: Exit resting", "ticker: Enter ticking",
                     "ticker: Timeout ticking@50", "ticker: Transition ticking->ticking", "ticker: Exit ticking",
                     "ticker: Enter ticking", "ticker: Timeout ticking@50", "ticker: Transition ticking->resting",
                     "ticker: Exit ticking", "ticker: Enter resting"}));
}

}  // namespace
}  // namespace uifwtest
