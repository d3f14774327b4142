// The shared registration of a host-link channel: the owner that starts after the channel opened is told of what waits.
#include "CFakeProtocol.h"

#include "support/MessageThreadsFixture.h"

#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Counts the notices of received messages it gets.
class COwner : public OMReactive, public SPDI::IProtokollCB {
public:
    explicit COwner(OMThread* thread) : OMReactive(thread), m_state(getRootState(), "Serving", OMStateKind::Leaf)
    {
        getRootState().setDefault(m_state);
    }

    void protokollConnectionFailed() override {}
    void protokollReceived() override { ++received; }
    void protokollSent() override {}

    SPDI::CChannelRegistration channel;
    std::atomic<int> received{0};

private:
    OMState m_state;
};

class ChannelRegistration : public testsupport::MessageThreadsFixture {
protected:
    servicestest::CFakeProtocol m_protocol;
};

TEST_F(ChannelRegistration, theOwnerIsToldOfWaitingMessagesOnceWhenItStarts_onlyWhileTheChannelIsOpen)
{
    struct SCase {
        const char* name;
        bool startFirst;  // the owner starts before the channel opens
        bool hostSends;   // one message comes before the start
        bool closeEarly;  // the channel is given back before the start
        int expected;     // notices in all
    };
    const SCase cases[] = {
        {"a message before the start is told again at the start", false, true, false, 2},
        {"nothing sent: one notice at the start, for an empty port", false, false, false, 1},
        {"a closed channel tells nothing", false, true, true, 1},
        {"an owner that runs already gets no extra notice", true, false, false, 0},
    };
    std::uint8_t channelId = 40;
    for (const SCase& c : cases) {
        COwner owner(nullptr);
        if (c.startFirst) {
            ASSERT_TRUE(owner.startBehavior());
        }
        ASSERT_TRUE(owner.channel.open(&m_protocol, channelId, &owner, owner)) << c.name;
        if (c.hostSends) {
            m_protocol.port(channelId)->hostSends("request");
        }
        if (c.closeEarly) {
            owner.channel.close();
        }
        owner.startBehavior();
        EXPECT_EQ(owner.received.load(), c.expected) << c.name;
        owner.channel.close();
        ++channelId;
    }
}

}  // namespace
