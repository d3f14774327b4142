// The main drive's messages: the start-ban vote, the remembered drive state, the serialised forms and the late window notification.
#include "support/MessageThreadsFixture.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSPositionSetMaxSpeed.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "oxf/OMOSFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Notes each delivered message as "ban" or "lift". The handler runs on the drive's thread and
// take() on the test's, hence the lock. take() swaps the list out, so each check sees only what
// came after the previous one.
class CBanRecorder : public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartReceiver {
public:
    void onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_seen.push_back(message.getSet() ? "ban" : "lift");
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Strings taken;
        taken.swap(m_seen);
        return taken;
    }

private:
    std::mutex m_lock;
    Strings m_seen;
};

// One receiver in the place of the drive and two senders on a requester thread. The senders have
// to be separate objects, because bans are kept per sender: the drive may start again only when
// each sender that banned has lifted.
class DriveMessages : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_driveThread = makeOwnerThread("UMS", 13);
        m_requesterThread = makeOwnerThread("REQ", 15);
        m_drive = makeOn<CBanRecorder>(m_driveThread);
        m_first = std::make_unique<UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender>();
        m_second = std::make_unique<UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender>();
    }
    void TearDown() override
    {
        // The vote list is process-wide: every test lifts what it banned.
        send(*m_first, false);
        send(*m_second, false);
        // After the two liftings, so the receiver still exists while they are sent.
        destroyOn(m_driveThread, m_drive);
        MessageThreadsFixture::TearDown();
    }
    void send(UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender& sender, bool set)
    {
        runOn(m_requesterThread, [&] { sender.sendMsgUMSDisableStart(set); });
    }

    OMThread* m_driveThread{nullptr};
    OMThread* m_requesterThread{nullptr};
    std::unique_ptr<CBanRecorder> m_drive;
    std::unique_ptr<UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender> m_first;
    std::unique_ptr<UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender> m_second;
};

TEST_F(DriveMessages, twoRequesters_theDriveSeesBothBansAndOnlyTheLastLifting)
{
    // Makes sure no receiver from another test is still registered.
    EXPECT_EQ(UMSI::CMsgUMSDisableStart::getReceiverCount(), 1u);
    send(*m_first, true);
    send(*m_second, true);
    EXPECT_TRUE(UMSI::CMsgUMSDisableStart::getLastDisableState());
    // The second sender still bans, so this lifting is not delivered and the remembered state
    // stays true. The lift comes only with the next one.
    send(*m_first, false);
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "ban"}));
    EXPECT_TRUE(UMSI::CMsgUMSDisableStart::getLastDisableState());
    send(*m_second, false);
    EXPECT_EQ(m_drive->take(), (Strings{"lift"}));
    EXPECT_FALSE(UMSI::CMsgUMSDisableStart::getLastDisableState());
}

TEST_F(DriveMessages, aRequesterThatNeverBanned_liftsNothing)
{
    send(*m_first, true);
    m_drive->take();
    // A lifting from a sender without a ban is swallowed and does not touch the ban of the other.
    send(*m_second, false);
    EXPECT_TRUE(m_drive->take().empty());
    EXPECT_TRUE(UMSI::CMsgUMSDisableStart::getLastDisableState());
    send(*m_first, false);
    // The ban of this sender is already gone, so the repeated lifting delivers nothing and a
    // single lift is expected.
    send(*m_first, false);
    EXPECT_EQ(m_drive->take(), (Strings{"lift"}));
    EXPECT_FALSE(UMSI::CMsgUMSDisableStart::getLastDisableState());
}

// A ban is a mark per sender and not a counter. The repeated ban is still delivered, but one
// lifting clears it.
TEST_F(DriveMessages, oneRequesterBanningTwice_isLiftedByOneLifting)
{
    send(*m_first, true);
    send(*m_first, true);
    send(*m_first, false);
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "ban", "lift"}));
    EXPECT_FALSE(UMSI::CMsgUMSDisableStart::getLastDisableState());
}

TEST_F(DriveMessages, theLastDeliveredDriveStateIsKept)
{
    UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender sender;
    // Each state differs from the one before, so a value that was not updated would show at every
    // step.
    for (const std::int32_t state : {1, 0, 1}) {
        runOn(m_requesterThread, [&] { sender.sendMsgUMSDriveState(state); });
        EXPECT_EQ(UMSI::CMsgUMSDriveState::getLastDriveState(), state);
    }
    // The remembered state is static and outlives the test, so it is set back to 0 for those that
    // follow.
    runOn(m_requesterThread, [&] { sender.sendMsgUMSDriveState(0); });
}

// Returns the message as XML text, which the caller searches for the order of its fields.
template <typename T> std::string written(T& message)
{
    std::string text;
    SERI::CStringBufferWriter writer(text);
    SERI::CObj2XMLENVStreamer streamer(writer);
    streamer.streamComplexType(message);
    return text;
}

// Wraps the body in an element named after the message's class, as the streamer expects, and fills
// the message from it. Fields missing in the body are left to the message's own reading code.
template <typename T> void read(T& message, const std::string& body)
{
    const std::string xml =
        "<root><" + std::string(message.getClassName()) + ">" + body + "</" + message.getClassName() + "></root>";
    SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    streamer.streamComplexType(message);
    EXPECT_EQ(streamer.getState(), SERI::kStateGood) << xml;
}

// The serialised forms list the fields in their own order, the window first;
// a missing "UseBrake" reads as true.
TEST_F(DriveMessages, serialisedFormsListTheWindowFirst_andAMissingUseBrakeIsTrue)
{
    // Messages are reference-counted: the test takes a reference of its own before streaming and
    // gives it back with release() instead of deleting the object.
    auto* maxSpeed = new UMSI::CMsgUMSPositionSetMaxSpeed();
    maxSpeed->addRef();
    read(*maxSpeed, "<WindowName>USC_NeedleStopTop</WindowName><SpeedRpm>400</SpeedRpm>");
    EXPECT_EQ(maxSpeed->getWindowName(), "USC_NeedleStopTop");
    EXPECT_EQ(maxSpeed->getSpeedRpm(), 400u);
    EXPECT_TRUE(maxSpeed->getUseBrake());
    maxSpeed->release();

    auto* minTime = new UMSI::CMsgUMSPositionSetMinWindowTime();
    minTime->addRef();
    // 4000000000 is above the signed 32-bit limit of 2147483647 but fits unsigned, so a signed
    // read would show here. The explicit 0 shows that UseBrake is really read and not just always
    // true.
    read(*minTime, "<WindowName>BR_NeedleUp</WindowName><MinTimeUs>4000000000</MinTimeUs><UseBrake>0</UseBrake>");
    EXPECT_EQ(minTime->getMinTimeUs(), 4000000000u);
    EXPECT_FALSE(minTime->getUseBrake());
    const std::string text = written(*minTime);
    EXPECT_LT(text.find("<WindowName>"), text.find("<MinTimeUs>")) << text;
    minTime->release();

    auto* move = new UMSI::CMsgUMSMoveToWindow();
    move->addRef();
    // Only the window name is set, yet all five fields have to be written, the others with the
    // values they were constructed with.
    move->setWindowName("STOP");
    const std::string moveText = written(*move);
    std::size_t at = 0;
    // Each field is searched from the start of the text and must not lie before the previous one,
    // whose position is kept in at.
    for (const char* field : {"<WindowName>", "<SoftStop>", "<Direction>", "<Rotations>", "<Speed>"}) {
        const std::size_t next = moveText.find(field);
        ASSERT_NE(next, std::string::npos) << field << moveText;
        EXPECT_GE(next, at) << field << moveText;
        at = next;
    }
    move->release();
}

class CWindowListener : public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& /*message*/) override { ++m_taken; }
    int m_taken{0};
};

// A notification taken more than 10 ms after its send is an Info line on
// "UMSI"; it is handed to the receiver in any case.
TEST_F(DriveMessages, aWindowNotificationTakenLate_isTracedAsDelayed)
{
    // The listener needs a thread apart from the sender's, so that it can be held up while the
    // message waits in its queue.
    OMThread* clientThread = makeOwnerThread("CLIENT", 15);
    auto listener = makeOn<CWindowListener>(clientThread);
    runOn(clientThread, [&] { listener->registerWindow("BR_NeedleUp", 0); });
    // The delay line is on Info level, so the channel is opened that far. The channel is shared by
    // the process, hence the reset to its default level at the end.
    TCSI::Channel::UMSI.setCurrentLevel(TCSI::kInfo);
    UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender sender;
    const struct {
        std::uint32_t lateMs;
        bool traced;
    } cases[]{{10, false}, {11, true}};
    // 10 ms is still in time and 11 is late, so the two cases lie directly on either side of the
    // limit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lateMs);
        OMOSEventFlag& hold = makeFlag();
        // Posted and not run with runOn(), which would wait for a block that only the signal below
        // ends. The client's thread stands still until then.
        postTo(clientThread, [&hold] { hold.wait(); });
        testing::internal::CaptureStdout();
        runOn(m_driveThread, [&] { sender.sendMsgUMSPositionWindowReached("BR_NeedleUp", true, 1, 0); });
        // The message is already queued, so moving the manual clock makes it exactly this old when
        // it is taken.
        advance(c.lateMs);
        hold.signal();
        // Waits until the client has taken the message; otherwise the output could be read before
        // the line is written.
        settle();
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(output.find("CMsgUMSPositionWindowReached: BR_NeedleUp delayed: " + std::to_string(c.lateMs) +
                              " ms") != std::string::npos,
                  c.traced)
            << output;
    }
    TCSI::Channel::UMSI.setCurrentLevel(TCSI::Channel::UMSI.getDefaultLevel());
    // One per case, the late one included.
    EXPECT_EQ(listener->m_taken, 2);
    destroyOn(clientThread, listener);
}

}  // namespace
