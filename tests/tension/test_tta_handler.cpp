// The thread-tension stepper handler: configuration, calibration, the move logic with its hysteresis, tension modes and the step range.
#include "TensionFixture.h"

#include "support/CStepWaiter.h"

#include "TTAI/CMsgTTAResetNoTension.h"
#include "TTAI/CMsgTTASetNoTension.h"
#include "TTAI/CMsgTTASetTension.h"
#include "TTAI/CMsgTTAStepperMoveToPosition.h"
#include "TTAI/CMsgTTAStepperMoveToTension.h"
#include "TTANG1/CDeviceUnitRange.h"
#include "TTANG1/CThreadHandler.h"
#include "TTANG1/ITension2StepperPosition.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "SYMI/CConfirmationToken.h"

#include <gtest/gtest.h>

namespace tensiontest {
namespace {

// Serves change requests of some ids, noted as "<id>=<value>", and counts saves.
class CParameterOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                        public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    // Serving the ids makes this object the receiver of their change requests. It notes them
    // without carrying them out, so the parameter values stay as the test broadcast them.
    explicit CParameterOwner(std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            setServing(id, true);
        }
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const PARI::CVariant* value = message.getParameter()->getValue();
        // Requests and saves go into one list, so "376=800" followed by "save" also proves their
        // order.
        m_requests.push_back(std::to_string(message.getParameter()->getId()) + "=" +
                             (value != nullptr && value->isScalar() ? std::to_string(value->getLong()) : "?"));
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_requests.push_back("save");
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_requests);
        return lines;
    }

private:
    std::mutex m_mutex;
    Lines m_requests;
};

class TTAHandler : public TensionFixture {
protected:
    // A calibrated handler of the shipped configuration at position 0.
    void makeCalibrated()
    {
        ASSERT_TRUE(makeHandler());
        calibrate();
        // Calibration itself moves the stepper and publishes a state. Both records are emptied so
        // that a test compares its own moves alone.
        motions();
        states();
    }
    // The sender is created and used on the listener thread, so the request reaches the handler as
    // a message from another thread. The motions it starts are ended before the helper returns.
    template <typename Sender, typename Send> void sendFromListener(Send send)
    {
        runOn(m_listenerThread, [&] {
            Sender sender;
            send(sender);
        });
        finishMoves();
    }
    // Calls the handler directly instead of sending a message. The result is stored before the
    // motions end, so it tells whether the tension was accepted, not whether the stepper has
    // arrived.
    void setTension(double tension, bool* result = nullptr)
    {
        onHandler([&](TTANG1::CTTAHandler& handler) {
            const bool applied = handler.setTension(tension, 0.0);
            if (result != nullptr) {
                *result = applied;
            }
        });
        finishMoves();
    }
    // The modes used here are -1 for following the tension, 0 and 10. setTension() above takes a
    // tension in curve units instead.
    void setMode(std::int32_t mode)
    {
        sendFromListener<TTAI::CMsgTTASetTension::CMsgTTASetTensionSender>(
            [mode](auto& sender) { sender.sendMsgTTASetTension(mode); });
    }
    // The value is in curve units, so 0.5 leads to 300 steps on the shipped curve.
    void moveToTension(double tension)
    {
        auto* message = new TTAI::CMsgTTAStepperMoveToTension();
        message->setThreadTension(tension);
        inject(message);
    }
    void moveToPosition(std::int32_t position)
    {
        sendFromListener<TTAI::CMsgTTAStepperMoveToPosition::CMsgTTAStepperMoveToPositionSender>(
            [position](auto& sender) { sender.sendMsgTTAStepperMoveToPosition(position); });
    }
};

TEST_F(TTAHandler, theShippedConfiguration_isReadAndPublishesAnUnknownPosition)
{
    ASSERT_TRUE(makeHandler());
    // Before calibration the position is published as null, not as 0, while the range already
    // comes from the configuration.
    EXPECT_EQ(states(), Lines{"null 0..800 -1"});
    runOn(m_ttaThread, [this] {
        ASSERT_NE(m_handler->getCurve(), nullptr);
        EXPECT_STREQ(m_handler->getCurve()->getClassName(), "Tension2StepperOM");
        EXPECT_TRUE(m_handler->isConfigured());
    });
}

TEST_F(TTAHandler, withoutConfiguration_anErrorLineAndNothingMoves)
{
    beginTrace();
    // The handler object exists even though reading failed, so the calls below still reach it. Its
    // range stays 0..0.
    EXPECT_FALSE(makeHandler("<root/>"));
    calibrate();
    moveToPosition(100);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("TTANG1/Error/Default> Configuration \"TTANG1_CTTAHandler\" could not be read"),
              std::string::npos)
        << trace;
    EXPECT_TRUE(motions().empty());
    // Not calibrated: the position request only publishes where the stepper stands.
    EXPECT_EQ(states(), Lines{"0 0..0 -1"});
}

TEST_F(TTAHandler, beforeCalibration_requestsMoveNothing)
{
    ASSERT_TRUE(makeHandler());
    states();
    moveToPosition(100);
    // Of the two requests, the position request alone publishes a line. The tension request before
    // calibration leaves no trace at all.
    setTension(0.5);
    EXPECT_TRUE(motions().empty());
    EXPECT_EQ(states(), Lines{"0 0..800 -1"});
}

TEST_F(TTAHandler, calibration_runsTowardTheStopAndCompletesItsTokenAtTheEnd)
{
    ASSERT_TRUE(makeHandler());
    states();
    testsupport::CStepWaiter waiter;
    // doCalibrate() is called with a token of the test's own, so the waiter can see when the step
    // completes. settle() delivers messages but ends no motion, which keeps the run open for the
    // next check.
    runOn(m_ttaThread, [&] { m_handler->doCalibrate(SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter))); });
    settle();
    // The run toward the stop is out: the step stays open.
    EXPECT_EQ(waiter.done, 0);
    finishMoves();
    EXPECT_EQ(waiter.done, 1);
    EXPECT_EQ(waiter.failed, 0);
    const std::vector<std::int32_t> run = motions();
    ASSERT_FALSE(run.empty());
    // The run of 2500 steps is longer than the whole range of 800, so it reaches the stop from any
    // position in it. Later motions are left unchecked.
    EXPECT_EQ(run.front(), -2500);
    runOn(m_ttaThread, [this] {
        EXPECT_TRUE(m_handler->isCalibrated());
        EXPECT_EQ(m_handler->getCurrentPosition(), 0);
    });
    EXPECT_EQ(states(), Lines{"0 0..800 -1"});
}

// Down by 150 steps with a hysteresis of 32: first 32 below the target,
// then up to it; up goes straight.
TEST_F(TTAHandler, aDownwardTensionMove_stopsHysteresisBelowThenRises)
{
    makeCalibrated();
    bool applied = false;
    // The shipped curve maps 0..1 to 0..600 steps, so 0.5 gives 300.
    setTension(0.5, &applied);
    EXPECT_TRUE(applied);
    EXPECT_EQ(motions(), (std::vector<std::int32_t>{300}));
    EXPECT_EQ(states(), Lines{"300 0..800 -1"});
    setTension(0.25);
    // 0.25 gives 150. The first stop is 150 - 32 = 118, which is 182 below 300, and the last 32
    // steps go up. The stepper thus reaches its target from below in both directions. Each stop
    // publishes its own state.
    EXPECT_EQ(motions(), (std::vector<std::int32_t>{-182, 32}));
    EXPECT_EQ(states(), (Lines{"118 0..800 -1", "150 0..800 -1"}));
    // The first stop stays inside the range.
    setTension(0.01);
    // 0.01 gives 6 steps. The first stop would be 6 - 32 = -26 and is limited to 0, so the rise is
    // 6 steps instead of 32.
    EXPECT_EQ(motions(), (std::vector<std::int32_t>{-150, 6}));
}

TEST_F(TTAHandler, aTensionBelowTheMinimum_israised)
{
    makeCalibrated();
    // 511 holds the minimum tension. The request for 0.1 would mean 60 steps, but it is raised to
    // 0.5 and gives 300.
    broadcast(511, new PARI::CVariant(0.5F));
    setTension(0.1);
    EXPECT_EQ(motions(), (std::vector<std::int32_t>{300}));
    // A change request of the tension through the set "TTA" is raised as well.
    runOn(m_ttaThread, [this] {
        PARI::CParameterRef low(new PARI::CParameter(300, new PARI::CVariant(0.2F)));
        // filterRequest() returns the parameter that is to be used in place of the requested one.
        // 0.2 comes back as 0.5, and 0.7 lies above the minimum and stays as it is.
        const PARI::CParameterRef filtered = m_handler->filterRequest(low);
        ASSERT_FALSE(filtered.isNull());
        EXPECT_FLOAT_EQ(filtered->getValue()->getFloat(), 0.5F);
        PARI::CParameterRef high(new PARI::CParameter(300, new PARI::CVariant(0.7F)));
        EXPECT_FLOAT_EQ(m_handler->filterRequest(high)->getValue()->getFloat(), 0.7F);
    });
}

// The no-tension message and tension mode 0 both hold position 0 but
// publish 10 and 0; mode 10 holds the position of curve tension 10.
TEST_F(TTAHandler, tensionModes_holdTheirPositionsAndPublishTheirStates)
{
    makeCalibrated();
    setTension(0.5);
    states();
    motions();
    inject(new TTAI::CMsgTTASetNoTension());
    // A single line for the way from 300 to 0: holding a position goes straight there, without the
    // hysteresis stop.
    EXPECT_EQ(states(), Lines{"0 0..800 10"});
    setMode(0);
    // The stepper already stands at 0, so the state changes from 10 to 0 without a motion, yet it
    // is published.
    EXPECT_EQ(states(), Lines{"0 0..800 0"});
    setMode(10);
    EXPECT_EQ(states(), Lines{"600 0..800 10"});
    // A tension while a mode holds goes to the held position.
    setTension(0.2);
    // These are the moves of the modes above, 300 to 0 and 0 to 600. The tension of 0.2 adds no
    // motion, because the stepper already stands at the held position.
    EXPECT_EQ(motions(), (std::vector<std::int32_t>{-300, 600}));
    EXPECT_EQ(states(), Lines{"600 0..800 10"});
    inject(new TTAI::CMsgTTAResetNoTension());
    // The 0.2 requested during the hold was kept. Once the hold ends, the stepper goes to its 120
    // steps, downward from 600 and therefore by way of 120 - 32 = 88.
    EXPECT_EQ(states(), (Lines{"88 0..800 -1", "120 0..800 -1"}));
}

TEST_F(TTAHandler, aTensionModeOtherThanTheThree_isAnErrorLineAndMovesNothing)
{
    makeCalibrated();
    beginTrace();
    // The accepted modes are -1, 0 and 10. Any other value has to leave the position, the
    // published state and the stored state untouched.
    setMode(5);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CMsgTTASetTension 5 refused"), std::string::npos) << trace;
    EXPECT_TRUE(motions().empty());
    EXPECT_TRUE(states().empty());
    runOn(m_ttaThread, [this] { EXPECT_EQ(m_handler->getTensionState(), -1); });
}

TEST_F(TTAHandler, moveToTension_followsTheCurveAndWithoutItsParameterMovesNothing)
{
    makeCalibrated();
    moveToTension(0.5);
    EXPECT_EQ(states(), Lines{"300 0..800 -1"});
    // Without 257 the curve gives no position, so the handler has no target for the next request.
    broadcast(257, nullptr);
    beginTrace();
    moveToTension(0.8);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("the curve gives no position"), std::string::npos) << trace;
    EXPECT_TRUE(states().empty());
    // The list was not read since the first move, so its one entry of 300 shows that the refused
    // request added nothing.
    EXPECT_EQ(motions(), (std::vector<std::int32_t>{300}));
}

TEST_F(TTAHandler, positionRequests_areClampedToTheStepRange)
{
    makeCalibrated();
    // The limit is the step range of 800, not the 600 steps at which the curve ends.
    moveToPosition(5000);
    EXPECT_EQ(states(), Lines{"800 0..800 -1"});
    moveToPosition(-40);
    // One line for a way of 800 steps down: position requests skip the hysteresis stop that
    // tension moves make.
    EXPECT_EQ(states(), Lines{"0 0..800 -1"});
}

// With the calibrated range on, a maximum beyond the configured one gives
// the configured one and asks once to set it back.
TEST_F(TTAHandler, aCalibratedMaximumAboveTheConfiguredOne_givesMaxAndOneRequest)
{
    ASSERT_TRUE(makeHandler());
    // The owner has to exist before the range is read, since reading it sends the request.
    auto owner = makeOn<CParameterOwner>(m_listenerThread, std::initializer_list<std::int32_t>{375, 376});
    broadcast(377, new PARI::CVariant(true));
    broadcast(376, new PARI::CVariant(std::int32_t{900}));
    std::int32_t max = 0;
    onHandler([&](TTANG1::CTTAHandler& handler) { max = handler.getRange().getMax(); });
    EXPECT_EQ(max, 800);
    // A second read with 376 still at 900 gives 800 again but must not repeat the request. The
    // single pair in the check below proves it.
    onHandler([&](TTANG1::CTTAHandler& handler) { max = handler.getRange().getMax(); });
    EXPECT_EQ(max, 800);
    EXPECT_EQ(owner->take(), (Lines{"376=800", "save"}));
    // 700 and 20 both lie inside the configured 0..800, so they are taken over as they are and no
    // request follows.
    broadcast(376, new PARI::CVariant(std::int32_t{700}));
    broadcast(375, new PARI::CVariant(std::int32_t{20}));
    std::int32_t min = 0;
    onHandler([&](TTANG1::CTTAHandler& handler) {
        max = handler.getRange().getMax();
        min = handler.getRange().getMin();
    });
    EXPECT_EQ(max, 700);
    EXPECT_EQ(min, 20);
    EXPECT_TRUE(owner->take().empty());
    // With 377 off, the configured maximum counts again although 376 still holds 700.
    broadcast(377, new PARI::CVariant(false));
    onHandler([&](TTANG1::CTTAHandler& handler) { max = handler.getRange().getMax(); });
    EXPECT_EQ(max, 800);
    destroyOn(m_listenerThread, owner);
}

}  // namespace
}  // namespace tensiontest

namespace tensiontest {
namespace {

// Notes the broadcasts of some ids as "<id>=<value>".
class CBroadcastWatcher : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    // Listens to broadcasts of changed values, unlike CParameterOwner, which receives the requests
    // to change them.
    explicit CBroadcastWatcher(std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            setListening(id, true);
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const PARI::CVariant* value = message.getParameter()->getValue();
        std::string text = "?";
        // Strings are handled apart from scalars, because the thread in 502 is a name. Numbers are
        // printed from a float with six decimals, so 0.25 reads "0.250000".
        if (value != nullptr && value->isString()) {
            text = value->getString();
        } else if (value != nullptr && value->isScalar()) {
            text = std::to_string(value->getFloat());
        }
        m_lines.push_back(std::to_string(message.getParameter()->getId()) + "=" + text);
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

class TTAThreadHandler : public TensionFixture {
protected:
    // Sends a change request for 502, not a broadcast of a new value. The thread handler decides
    // whether 502 changes, and settle() lets its answer arrive first.
    void request(const std::string& thread)
    {
        runOn(m_listenerThread, [&] {
            PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender().sendMsgPARChangeParameter(
                PARI::CParameterRef(new PARI::CParameter(502, new PARI::CVariant(thread))));
        });
        settle();
    }
};

// A thread whose set loads: its parameters, then 502; one without a set
// leaves 502 as it was.
TEST_F(TTAThreadHandler, aThreadSelection_loadsItsSetOrLeavesTheThreadUnchanged)
{
    // The name of the set is "TTA_THREAD_" followed by the thread name from the request. Its one
    // element gives parameter 503 the default 0.25.
    setStoredObject("TTA_THREAD_Cotton",
                    "<root><TTA_THREAD_Cotton ID=\"1\" VERSION=\"0\"><ParameterSet><Content>"
                    "<Element v=\"Parameter\"><ID>503</ID><Def>0.25</Def></Element>"
                    "</Content></ParameterSet></TTA_THREAD_Cotton></root>");
    auto threads = makeOn<TTANG1::CThreadHandler>(m_ttaThread);
    auto watcher = makeOn<CBroadcastWatcher>(m_listenerThread, std::initializer_list<std::int32_t>{502, 503});
    request("Cotton");
    // 503 comes before 502, so a listener that reacts to the new thread name finds the parameters
    // of that thread already in place.
    EXPECT_EQ(watcher->take(), (Lines{"503=0.250000", "502=Cotton"}));
    beginTrace();
    request("Silk");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("Parameter set \"TTA_THREAD_Silk\" could not be read"), std::string::npos) << trace;
    // Neither a parameter nor 502 is broadcast for a thread without a set. A listener therefore
    // sees nothing of the failed selection.
    EXPECT_TRUE(watcher->take().empty());
    const PARI::CParameterRef current = PARI::getParameter(502);
    ASSERT_FALSE(current.isNull());
    EXPECT_EQ(current->getValue()->getString(), "Cotton");
    // The calibrate step loads the set of the current thread again.
    testsupport::CStepWaiter waiter;
    runOn(m_ttaThread, [&] { threads->doCalibrate(SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter))); });
    settle();
    EXPECT_EQ(waiter.done, 1);
    // Loading again broadcasts the parameters of the set but not 502, since the thread itself did
    // not change. The step also completes its token.
    EXPECT_EQ(watcher->take(), Lines{"503=0.250000"});
    destroyOn(m_listenerThread, watcher);
    destroyOn(m_ttaThread, threads);
    setStoredObject("TTA_THREAD_Cotton", "");
}

// The time of the steps a tension difference needs grows with the difference.
TEST_F(TTAThreadHandler, traversingTimes_growWithTheTensionDifference)
{
    ASSERT_TRUE(makeHandler());
    std::int32_t small = 0;
    std::int32_t large = 0;
    // The test compares the times with each other and with 0 and fixes no duration. On the shipped
    // curve the differences are 60 and 300 steps. The handler is not calibrated here, so the
    // calculation does not depend on it.
    onHandler([&](TTANG1::CTTAHandler& handler) {
        small = handler.getTraversingTimeForTension(0.1);
        large = handler.getTraversingTimeForTension(0.5);
    });
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small);
}

}  // namespace
}  // namespace tensiontest
