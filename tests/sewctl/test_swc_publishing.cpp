// The sewing controller's batched parameter publishing and its condition item.
#include "SWC/CSwcConditionItemStateChangedSender.h"
#include "SWC/CSwcMsgParameterChangedQueue.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The batch test queues the higher id first, so lines that come out as 196 before 215 show
// ordering by id, not by arrival.
constexpr std::int32_t kLowId = 196;
constexpr std::int32_t kHighId = 215;

PARI::CParameterRef makeParameter(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// Hears the broadcasts of the two ids and the condition item, as lines "<id>=<value>" and "item <id> <0|1>".
class CListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                  public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver {
public:
    CListener()
    {
        setListening(kLowId, true);
        setListening(kHighId, true);
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        // std::to_string writes a float with six decimals, so 2.0F under id 196 is heard as
        // "196=2.000000"; the expected lines must spell it that way.
        add(std::to_string(parameter->getId()) + "=" + std::to_string(parameter->getValue()->getFloat()));
    }
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override
    {
        add(std::string("item ") + (message.isFulFilled() ? "1" : "0"));
    }
    // Swaps the lines out under the lock, so a call returns only what was heard since the previous
    // take() and the next one starts empty.
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    void add(std::string line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(std::move(line));
    }

    // Guards m_lines, because the handlers and take() can run on different threads.
    std::mutex m_mutex;
    Lines m_lines;
};

class SwcPublishingTest : public testsupport::MessageThreadsFixture {
protected:
    // The base fixture comes first because the threads are made through it. The condition item's
    // tables and last sent state are static, so they are reset here; otherwise an earlier test's
    // state could swallow a first message.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        SWC::CSwcConditionItemStateChangedSender::resetLastSent();
        m_thread = makeOwnerThread("SWC", 13);
        m_listenerThread = makeOwnerThread("Listener", 14);
        m_listener = makeOn<CListener>(m_listenerThread);
        // On the 10 ms tick 333 ms counts as 33 ticks. The tests therefore stop at 320 ms, where
        // nothing may be out yet, and look again at 340 ms.
        m_queue = makeOn<SWC::CSwcMsgParameterChangedQueue>(m_thread, 333);
    }
    // Each object is destroyed on the thread it was made on, and both go before the base fixture
    // is torn down.
    void TearDown() override
    {
        destroyOn(m_thread, m_queue);
        destroyOn(m_listenerThread, m_listener);
        MessageThreadsFixture::TearDown();
    }

    // The lambda holds the arguments by reference, which works because runOn returns only after
    // the work is done.
    void queue(std::int32_t id, float value)
    {
        runOn(m_thread, [&] { m_queue->queueParameterChanged(makeParameter(id, value)); });
    }

    OMThread* m_thread{nullptr};
    OMThread* m_listenerThread{nullptr};
    std::unique_ptr<CListener> m_listener;
    std::unique_ptr<SWC::CSwcMsgParameterChangedQueue> m_queue;
};

// Id 215 gets 1, 3 and 4 within one period and each value replaces the one before, so only 4 goes
// out, together with the 2 of id 196.
TEST_F(SwcPublishingTest, oneIdQueuedThreeTimesInAPeriodIsPublishedOnceWithTheLastValue_inAscendingIds)
{
    queue(kHighId, 1.0F);
    queue(kLowId, 2.0F);
    queue(kHighId, 3.0F);
    queue(kHighId, 4.0F);
    advance(320);
    EXPECT_EQ(m_listener->take(), Lines{});
    advance(20);
    EXPECT_EQ(m_listener->take(), (Lines{"196=2.000000", "215=4.000000"}));
    EXPECT_EQ(m_queue->getPendingCount(), 0U);
    // An empty period publishes nothing.
    advance(340);
    EXPECT_EQ(m_listener->take(), Lines{});
}

TEST_F(SwcPublishingTest, anEmptyPeriodQuietensTheTimer_andWhatIsQueuedThenComesOnTheOldBeat)
{
    // Batches fall every 330 ms (33 ticks of 10 ms) from the construction.
    advance(700);
    // At 700 ms the beats at 330 and 660 have passed empty, and the next is due at 990. The value
    // queued now is still unheard at 980 and arrives at 990, not 330 ms after it was queued. The
    // empty beat at 1320 quietens the timer again.
    EXPECT_TRUE(m_queue->isTimerRunning());
    EXPECT_TRUE(m_queue->isTimerQuiet());
    queue(kLowId, 7.0F);
    EXPECT_FALSE(m_queue->isTimerQuiet());
    advance(280);
    EXPECT_EQ(m_listener->take(), Lines{});
    advance(10);
    EXPECT_EQ(m_listener->take(), Lines{"196=7.000000"});
    advance(330);
    EXPECT_TRUE(m_queue->isTimerQuiet());
}

// The 1000 ms spent stopped cover three whole periods without losing the value. The restart begins
// a fresh period, so the old beat no longer counts.
TEST_F(SwcPublishingTest, whatIsQueuedWhileStoppedComesOnePeriodAfterTheRestart)
{
    runOn(m_thread, [&] { m_queue->stopParameterPublishing(); });
    queue(kLowId, 5.0F);
    advance(1000);
    EXPECT_EQ(m_listener->take(), Lines{});
    runOn(m_thread, [&] { m_queue->restartParameterPublishing(); });
    advance(320);
    EXPECT_EQ(m_listener->take(), Lines{});
    advance(20);
    EXPECT_EQ(m_listener->take(), Lines{"196=5.000000"});
}

// A change request taken counts as handled only once the batch that tells it went: whoever waits for it
// (the host link's answer) then reads the value taken. A notice of an id with nothing queued goes at once.
TEST_F(SwcPublishingTest, aHeldRequestNotice_goesAfterItsBatch_whenTheValueIsCurrent)
{
    // Atomic, because the notices run outside the test's own thread while the test reads the
    // results.
    std::atomic<int> handled{0};
    std::atomic<float> currentThen{0.0F};
    const auto notice = [&] {
        return PARI::CMsgPARChangeParameter::CHandledNotice([&] {
            const PARI::CParameterRef current = PARI::getParameter(kHighId);
            // The -1 marks a value not set at the moment of the notice, distinct from the initial
            // 0 that means no notice ran.
            currentThen.store(PARI::isParameterValueSet(current) ? current->getValue()->getFloat() : -1.0F);
            ++handled;
        });
    };
    runOn(m_thread, [&] { m_queue->holdUntilPublished(kLowId, notice()); });
    EXPECT_EQ(handled.load(), 1) << "nothing of the id queued";

    queue(kHighId, 5.0F);
    runOn(m_thread, [&] { m_queue->holdUntilPublished(kHighId, notice()); });
    EXPECT_EQ(handled.load(), 1);
    advance(340);
    EXPECT_EQ(m_listener->take(), Lines{"215=5.000000"});
    EXPECT_EQ(handled.load(), 2);
    // Shows that the batch had already made 5 the current value when the notice ran.
    EXPECT_EQ(currentThen.load(), 5.0F);
    EXPECT_EQ(m_queue->getHeldCount(), 0U);
}

// Publishing stopped keeps the notices with the batch, but never more than the bound: the oldest goes first.
TEST_F(SwcPublishingTest, heldRequestNotices_areBounded_whilePublishingIsStopped)
{
    std::atomic<int> handled{0};
    runOn(m_thread, [&] { m_queue->stopParameterPublishing(); });
    queue(kHighId, 6.0F);
    runOn(m_thread, [&] {
        // The three notices over the bound push out the three oldest, which run at once although
        // their value is still unpublished. The rest run with the batch after the restart, so the
        // final count is the bound plus 3 and each notice has run exactly once.
        for (std::size_t i = 0; i < SWC::CSwcMsgParameterChangedQueue::kMaxHeldNotices + 3; ++i) {
            m_queue->holdUntilPublished(kHighId, PARI::CMsgPARChangeParameter::CHandledNotice([&] { ++handled; }));
        }
    });
    EXPECT_EQ(handled.load(), 3);
    EXPECT_EQ(m_queue->getHeldCount(), SWC::CSwcMsgParameterChangedQueue::kMaxHeldNotices);
    advance(1000);
    EXPECT_EQ(handled.load(), 3);
    runOn(m_thread, [&] { m_queue->restartParameterPublishing(); });
    advance(340);
    EXPECT_EQ(m_listener->take(), Lines{"215=6.000000"});
    EXPECT_EQ(handled.load(), static_cast<int>(SWC::CSwcMsgParameterChangedQueue::kMaxHeldNotices) + 3);
}

// The value goes out after exactly 100 ms, so the new period does not wait for the running one of
// 330 ms to end.
TEST_F(SwcPublishingTest, aConfiguredPeriodAppliesAtOnce)
{
    runOn(m_thread, [&] { m_queue->setPeriod(100); });
    EXPECT_EQ(m_queue->getPeriod(), 100);
    queue(kLowId, 6.0F);
    advance(100);
    EXPECT_EQ(m_listener->take(), Lines{"196=6.000000"});
}

// Four calls give three messages: the repeated true is held back by the sender itself. The first
// false is sent because SetUp cleared the last sent state, leaving nothing to compare it with.
TEST_F(SwcPublishingTest, conditionItem_sendsOnlyChanges_theFirstCallAlways)
{
    auto sender = makeOn<SWC::CSwcConditionItemStateChangedSender>(m_thread);
    // The published table passes on changes only: forget it between the
    // calls, so every message the sender sends is heard.
    const auto set = [&](bool fulfilled) {
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        runOn(m_thread, [&] { sender->setItemState(fulfilled); });
    };
    set(false);
    set(true);
    set(true);
    set(false);
    EXPECT_EQ(m_listener->take(), (Lines{"item 0", "item 1", "item 0"}));
    EXPECT_FALSE(sender->getItemState());
    // The sender is local to this test, so it has to go here, on its own thread, before TearDown
    // takes the threads away.
    destroyOn(m_thread, sender);
}

}  // namespace
