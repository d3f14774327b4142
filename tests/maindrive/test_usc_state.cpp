// The upper-shaft control's state message: made by name from its pool, its two flags written and read by name, and the last SoftStop kept for any thread.
#include "support/MessageThreadsFixture.h"
#include "support/StreamRoundTrip.h"
#include "MSGI/IMsgFactory.h"
#include "USCI/CMsgUSCState.h"
#include "USCI/MessageCreators.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CStateListener : public USCI::CMsgUSCState::CMsgUSCStateReceiver {
public:
    void onMsgUSCState(const USCI::CMsgUSCState& message) override
    {
        m_seen = std::string(message.getStarted() ? "started" : "stopped") + (message.getSoftStop() ? " soft" : "");
    }
    std::string seen() const { return m_seen; }

private:
    std::string m_seen;
};

class USCStateMessage : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        USCI::registerMessageCreators();
    }
};

TEST_F(USCStateMessage, isMadeByNameFromItsPool_andCarriesBothFlags)
{
    MSGI::IMessage* made = MSGI::IMsgFactory::getInstance()->createMessage("CMsgUSCState");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isPooled());
    delete made;

    USCI::CMsgUSCState message;
    message.setStarted(false);
    message.setSoftStop(true);
    const std::string written = streamroundtrip::writeXml(message);
    // In this order, as a host reads them.
    const std::size_t started = written.find("<Started>0 </Started>");
    const std::size_t softStop = written.find("<SoftStop>1 </SoftStop>");
    ASSERT_NE(started, std::string::npos) << written;
    ASSERT_NE(softStop, std::string::npos) << written;
    EXPECT_LT(started, softStop);
    USCI::CMsgUSCState read;
    EXPECT_GT(streamroundtrip::readXml(written, read), 0);
    EXPECT_FALSE(read.getStarted());
    EXPECT_TRUE(read.getSoftStop());
}

// Each delivery keeps its flags: a soft stop is seen as such until the next
// message.
TEST_F(USCStateMessage, theLastDeliveredSoftStopIsKept)
{
    OMThread* thread = makeOwnerThread("USC", 12);
    std::unique_ptr<CStateListener> listener = makeOn<CStateListener>(thread);
    USCI::CMsgUSCState::CMsgUSCStateSender sender;
    struct SCase {
        bool started;
        bool softStop;
        const char* seen;
    };
    for (const SCase& c :
         {SCase{true, false, "started"}, SCase{false, true, "stopped soft"}, SCase{false, false, "stopped"}}) {
        runOn(thread, [&] { sender.sendMsgUSCState(c.started, c.softStop); });
        EXPECT_EQ(listener->seen(), c.seen);
        EXPECT_EQ(USCI::CMsgUSCState::getLastSoftStop(), c.softStop);
        EXPECT_EQ(USCI::CMsgUSCState::getLastStarted(), c.started);
    }
    destroyOn(thread, listener);
}

}  // namespace
