// The thread-tension adjustment: the raise at the start of embroidery, its restore and the limited pass-through requests.
#include "EmmDesignFixture.h"

#include "support/CStateRecorder.h"

#include "EMMCmd/CAdjustThreadTension.h"
#include "EMMCmd/CDesignParameters.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYIncreaseThreadTensionOnEbyStart.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "UMSI/CMsgUMSDriveState.h"

#include <gtest/gtest.h>

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using EMMStrategiesNG::CAdjustThreadTension;

// The owner of `VXK_THREAD_TENSION`: notes every request it is sent.
class CTensionOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Serving is switched on in the constructor, so the owner already answers for this id before
    // the adjustment exists.
    CTensionOwner() { setServing(CAdjustThreadTension::kVxkThreadTensionId, true); }
    // Runs on the owner's thread while the test reads from its own, hence the mutex. The stream
    // prints six significant digits, so 4.0 x 1.1 is noted as "4.4" and 4.0 as "4".
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        std::ostringstream line;
        line << "request " << message.getParameter()->getId() << " " << message.getParameter()->getValue()->getDouble();
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line.str());
    }
    // Hands out the lines noted so far and leaves the list empty, so each check sees just the
    // requests since the previous take().
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::move(m_lines);
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

// Three threads play together: the adjustment lives on m_thread, the parameter owner on its own
// thread, and hoop and drive messages come from m_sender. Tests compare two records, the state
// changes in m_states and the requests in m_owner.
class EmmAdjustThreadTension : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        EmmDesignFixture::SetUp();
        m_ownerThread = makeOwnerThread("PAR", 15);
        m_owner = makeOn<CTensionOwner>(m_ownerThread);
        // The base tension of the tests: raised by the factor 1.1 it gives 4.4, well under the
        // limit of 9.
        broadcastFloat(EMMCmd::CDesignParameters::kThreadTensionId, 4.0f);
        m_adjust = makeOn<CAdjustThreadTension>(m_thread, m_thread);
        m_adjust->setMaxOfs(9.0);
        m_adjust->setModificationFactor(1.1);
        m_adjust->setModificationCount(3);
        // Watching begins before start(), so the entry into the initial state is recorded too; the
        // take() below discards it and every test begins with an empty record.
        m_states.watch(*m_adjust);
        runOn(m_thread, [&] { m_adjust->start(SYMI::CTokenRef()); });
        m_states.take();
    }
    void TearDown() override
    {
        // Each object is destroyed on the thread it was made on, the adjustment first, so its
        // request target outlives it.
        destroyOn(m_thread, m_adjust);
        destroyOn(m_ownerThread, m_owner);
        EmmDesignFixture::TearDown();
    }

    // The empty call on m_thread is a barrier: it returns after the work queued there before it,
    // so the state record can be read straight afterwards.
    void raise()
    {
        m_adjust->increaseTension();
        runOn(m_thread, [] {});
    }
    void setTension(double value)
    {
        m_adjust->setTension(value);
        runOn(m_thread, [] {});
    }
    // A movingStatus of 1 reports a moving hoop, 0 a finished movement; the adjustment counts the
    // zeros.
    void hoopStatus(std::int32_t movingStatus)
    {
        runOn(m_sender,
              [&] { EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender().sendMsgEBYHoopStatus(0, movingStatus, 0, 0); });
    }
    // State 0 is the stopped drive, 1 the running one.
    void driveState(std::int32_t state)
    {
        runOn(m_sender, [&] { UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender().sendMsgUMSDriveState(state); });
    }

    CStateRecorder m_states;
    OMThread* m_ownerThread{nullptr};
    std::unique_ptr<CTensionOwner> m_owner;
    std::unique_ptr<CAdjustThreadTension> m_adjust;
};

// The full record of one raise. Comparing whole lists also proves that no further transition took
// place.
const Lines kRaise{"Transition CAdjustThreadTension_Idle->CAdjustThreadTension_IncreaseThreadTension",
                   "Exit CAdjustThreadTension_Idle", "Enter CAdjustThreadTension_IncreaseThreadTension"};
const Lines kRestore{"Transition CAdjustThreadTension_IncreaseThreadTension->CAdjustThreadTension_Idle",
                     "Exit CAdjustThreadTension_IncreaseThreadTension", "Enter CAdjustThreadTension_Idle"};

// With a modification count of 3, the statuses 1, 0, 0 leave the count at 2 and the tension
// raised; the next 0 makes it 3 and requests the plain 4 again.
TEST_F(EmmAdjustThreadTension, raise_holdsUntilTheConfiguredNumberOfFinishedHoopMovements)
{
    raise();
    EXPECT_EQ(m_states.take(), kRaise);
    EXPECT_EQ(m_owner->take(), (Lines{"request 300 4.4"}));

    // A moving hoop does not count; the third finished movement restores.
    hoopStatus(1);
    hoopStatus(0);
    hoopStatus(0);
    EXPECT_EQ(m_states.take(), Lines{});
    EXPECT_EQ(m_owner->take(), Lines{});
    hoopStatus(0);
    EXPECT_EQ(m_states.take(), kRestore);
    EXPECT_EQ(m_owner->take(), (Lines{"request 300 4"}));

    // Idle hears no hoop movements; the count starts again with the next raise.
    hoopStatus(0);
    hoopStatus(0);
    raise();
    hoopStatus(0);
    hoopStatus(0);
    EXPECT_EQ(m_states.take(), kRaise);
    EXPECT_EQ(m_owner->take(), (Lines{"request 300 4.4"}));
    hoopStatus(0);
    EXPECT_EQ(m_states.take(), kRestore);
}

// A stop ends the raise without waiting for the third movement; one has finished by then.
TEST_F(EmmAdjustThreadTension, driveStop_restoresAtOnce_runningDriveDoesNot)
{
    raise();
    hoopStatus(0);
    driveState(1);
    // Discards the request of the raise, so the later check sees the restore alone.
    m_owner->take();
    EXPECT_EQ(m_states.take(), kRaise);

    driveState(0);
    EXPECT_EQ(m_states.take(), kRestore);
    EXPECT_EQ(m_owner->take(), (Lines{"request 300 4"}));

    // The movement count was cleared by the stop: three more are needed.
    raise();
    hoopStatus(0);
    hoopStatus(0);
    // The last child of the root state is the raised state, the first one Idle. With a leftover
    // count of 1 the second movement would have restored already, and this check would fail.
    EXPECT_TRUE(m_adjust->isIn(*m_adjust->getRootState().getChildren().back()));
    hoopStatus(0);
    EXPECT_TRUE(m_adjust->isIn(*m_adjust->getRootState().getChildren().front()));
}

TEST_F(EmmAdjustThreadTension, startMessage_raisesLikeTheOperation)
{
    runOn(m_sender, [] {
        // The scripts send this message by its class name.
        MSGI::IMessage* message = new EBYI::CMsgEBYIncreaseThreadTensionOnEbyStart();
        // The sender is built from the message's own channel, so no typed sender class is needed.
        MSGI::IMsgSender sender(message->getChannel());
        sender.send(message);
    });
    // The message was sent from another thread; wait for m_thread before reading the records.
    runOn(m_thread, [] {});
    EXPECT_EQ(m_states.take(), kRaise);
    EXPECT_EQ(m_owner->take(), (Lines{"request 300 4.4"}));
}

// 8.5 x 1.1 = 9.35 is cut to the limit of 9.
TEST_F(EmmAdjustThreadTension, raisedTension_isLimitedByMaxOfs)
{
    broadcastFloat(EMMCmd::CDesignParameters::kThreadTensionId, 8.5f);
    raise();
    EXPECT_EQ(m_owner->take(), (Lines{"request 300 9"}));
}

TEST_F(EmmAdjustThreadTension, passThrough_sendsOnlyChanges_limitedByMaxOfs_andNotWhileRaised)
{
    // An empty expected list means that the value must not cause a request.
    struct Case {
        double value;
        Lines expected;
    };
    // The last request starts at 1.0.
    const Case cases[] = {
        {1.0, {}}, {5.0, {"request 300 5"}}, {5.0, {}}, {5.0 + 1e-12, {"request 300 5"}}, {12.0, {"request 300 9"}},
        {9.5, {}}, {3.0, {"request 300 3"}},
    };
    for (const Case& c : cases) {
        setTension(c.value);
        EXPECT_EQ(m_owner->take(), c.expected) << c.value;
    }

    raise();
    m_owner->take();
    // 6.0 differs from the last request and lies under the limit, so only the raised state can
    // hold it back.
    setTension(6.0);
    EXPECT_EQ(m_owner->take(), Lines{});
    EXPECT_EQ(m_states.take(), kRaise);
}

}  // namespace
