// The regulator's creatable messages made by name from XML, and the position notification of one window.
#include "RegulatorFixture.h"

#include "ASL/CPositionNotification.h"
#include "ASL/IPositionNotificationCB.h"
#include "ASLI/CMsgASLDisableTieOn.h"
#include "ASLI/CMsgASLSewActive.h"
#include "ASLI/MessageCreators.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMsgFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "support/CLineLog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace regulatortest {

namespace {

using Lines = std::vector<std::string>;

// Holds one message made by the factory under the name its XML gives, as the host link does.
class CMessageHolder : public SERI::IComplexType {
public:
    // Taking a reference and letting it go when the body ends gives the message back to its pool.
    // The free counts in the pool test rest on this, so the holder is the owner of whatever
    // `m_message` points to.
    ~CMessageHolder() override { const MSGI::CMsgRef drop(m_message); }
    const char* getClassName() const override { return "CMessageHolder"; }
    void describe(SERI::ISerContext& context) override
    {
        // One description serves both directions: the writer reads the class name and fields from
        // `m_message`, while the reader has the factory make the object and leaves it in
        // `m_message`.
        context.streamComplexAttribute(SERI::CComplexAttribute("Message", m_message, MSGI::IMsgFactory::getInstance()));
    }
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // Owned through a raw pointer: putting the same message into two holders would release it
    // twice.
    MSGI::IMessage* m_message{nullptr};

private:
    std::uint16_t m_objectId{0};
};

class RegulatorMessagesTest : public RegulatorFixture {
protected:
    void SetUp() override
    {
        RegulatorFixture::SetUp();
        // The factory can make a message from a name in XML only once its creator is known, so
        // this must come before the first `roundTrip`.
        ASLI::registerMessageCreators();
    }

    // The XML of a holder with `message`, read back into a new holder.
    static bool roundTrip(MSGI::IMessage* message, CMessageHolder& into)
    {
        // `out` takes over `message` and releases it on return, so the caller must not touch the
        // original after this call.
        CMessageHolder out;
        out.m_message = message;
        std::string text;
        {
            // The inner block ends the writer and the streamer before `text` is read; the flush
            // puts the last of the output into it.
            SERI::CStringBufferWriter writer(text);
            SERI::CObj2XMLStreamer streamer(writer);
            streamer.streamComplexType(out);
            streamer.flush();
        }
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXML2ObjStreamer in(reader);
        in.streamComplexType(into);
        return in.getState() == SERI::kStateGood;
    }
};

TEST_F(RegulatorMessagesTest, BothAreMadeByNameFromXmlWithTheirFieldAndGoBackToTheirPoolOf8)
{
    MMU::CUntypedMemPool& activePool = ASLI::CMsgASLSewActive::getClassPool();
    MMU::CUntypedMemPool& disablePool = ASLI::CMsgASLDisableTieOn::getClassPool();
    EXPECT_EQ(activePool.getCount(), 8U);
    EXPECT_EQ(disablePool.getCount(), 8U);
    // Taken before the originals are made, so the later checks compare against the pool's own
    // starting level.
    const std::uint32_t activeFree = activePool.getFreeCount();
    const std::uint32_t disableFree = disablePool.getFreeCount();
    // The originals are written as XML and go with the writing holder.
    auto* active = new ASLI::CMsgASLSewActive();
    active->setActive(true);
    auto* disable = new ASLI::CMsgASLDisableTieOn();
    disable->setDisable(true);
    {
        CMessageHolder madeActive;
        CMessageHolder madeDisable;
        ASSERT_TRUE(roundTrip(active, madeActive));
        ASSERT_TRUE(roundTrip(disable, madeDisable));
        ASSERT_NE(madeActive.m_message, nullptr);
        ASSERT_NE(madeDisable.m_message, nullptr);
        EXPECT_STREQ(madeActive.m_message->getClassName(), "CMsgASLSewActive");
        EXPECT_STREQ(madeDisable.m_message->getClassName(), "CMsgASLDisableTieOn");
        EXPECT_TRUE(static_cast<ASLI::CMsgASLSewActive*>(madeActive.m_message)->isActive());
        EXPECT_TRUE(static_cast<ASLI::CMsgASLDisableTieOn*>(madeDisable.m_message)->isDisable());
        // One fewer, not two: `roundTrip` has already released the original, and just the copy
        // made from XML is still out. The end of this block destroys the holders and brings the
        // count back.
        EXPECT_EQ(activePool.getFreeCount(), activeFree - 1);
        EXPECT_EQ(disablePool.getFreeCount(), disableFree - 1);
    }
    EXPECT_EQ(activePool.getFreeCount(), activeFree);
    EXPECT_EQ(disablePool.getFreeCount(), disableFree);
}

class CPositionClient : public ASL::IPositionNotificationCB {
public:
    void positionReached(std::uint16_t id) override
    {
        // Runs on whichever thread calls back. The id is written without a lock, so the test reads
        // it only after `settle`.
        m_lines.add(std::to_string(id));
        m_thread = std::this_thread::get_id();
    }
    testsupport::CLineLog m_lines;
    std::thread::id m_thread;
};

class CDrive : public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender {};

TEST_F(RegulatorMessagesTest, APositionNotificationReportsItsIdOnlyInItsWindowOnTheSendersThread)
{
    OMThread* drive = makeOwnerThread("UMS", 13);
    CPositionClient client;
    // The ids 0 and 2 differ so that a logged line tells which of the two notifications reported.
    auto up = makeOn<ASL::CPositionNotification>(m_thread, client, std::uint16_t{0}, "ASL_NeedlePositionUp");
    auto down = makeOn<ASL::CPositionNotification>(m_thread, client, std::uint16_t{2}, "ASL_NeedlePositionDown");
    runOn(m_thread, [&] {
        up->registerWindow();
        down->registerWindow();
    });
    settle();
    CDrive sender;
    std::thread::id driveThread;
    auto notify = [&](const std::string& window, bool inWindow) {
        // The message is sent from the drive's own thread and that thread's id is kept, to be
        // compared with the one the callback saw.
        runOn(drive, [&] {
            driveThread = std::this_thread::get_id();
            sender.sendMsgUMSPositionWindowReached(window, inWindow, 1, 0);
        });
        settle();
    };
    notify("ASL_NeedlePositionUp", true);
    EXPECT_EQ(client.m_lines.take(), Lines{"0"});
    // The callback ran directly on the sending thread and was not passed on to `m_thread`, where
    // the notification was registered.
    EXPECT_EQ(client.m_thread, driveThread);
    // Neither of these may report: the first names the right window but says it was left, the
    // second has a longer name that merely begins with the registered one.
    notify("ASL_NeedlePositionUp", false);
    notify("ASL_NeedlePositionUpFabric", true);
    EXPECT_EQ(client.m_lines.take(), Lines{});
    notify("ASL_NeedlePositionDown", true);
    EXPECT_EQ(client.m_lines.take(), Lines{"2"});

    // After this the same message that gave "0" above gives nothing, while the other window stays
    // registered.
    runOn(m_thread, [&] { up->unregisterWindow(); });
    settle();
    notify("ASL_NeedlePositionUp", true);
    EXPECT_EQ(client.m_lines.take(), Lines{});
    destroyOn(m_thread, up);
    destroyOn(m_thread, down);
}

}  // namespace

}  // namespace regulatortest
