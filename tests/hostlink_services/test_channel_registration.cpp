// The shared registration of a host-link channel: the owner that starts after the channel opened is told of what waits.
#include "CFakeProtocol.h"

#include "support/MessageThreadsFixture.h"

#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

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

// Serves its channel as the services do: a received notice is an event,
// and the event reads every message that waits.
class CServingOwner : public OMReactive, public SPDI::IProtokollCB {
public:
    static constexpr OMEventId kNoticeId = 7;
    static constexpr OMEventId kSentId = 8;

    explicit CServingOwner(OMThread* thread) : OMReactive(thread), m_state(*this)
    {
        getRootState().setDefault(m_state);
    }

    void protokollConnectionFailed() override {}
    void protokollReceived() override
    {
        channel.noticeReceived([this] {
            ++posted;
            return gen(new OMEvent(kNoticeId));
        });
    }
    void protokollSent() override
    {
        channel.noticeSent([this] { return gen(new OMEvent(kSentId)); });
    }

    SPDI::CChannelRegistration channel;
    std::atomic<int> posted{0};
    std::atomic<int> notices{0};
    std::atomic<int> served{0};
    std::atomic<int> sentNotices{0};
    std::atomic<int> mostPerNotice{0};

private:
    class CServing : public OMState {
    public:
        explicit CServing(CServingOwner& owner) : OMState(owner.getRootState(), "Serving"), m_owner(owner) {}
        bool handle(const OMEvent& event) override
        {
            if (event.getId() == kSentId) {
                ++m_owner.sentNotices;
                m_owner.channel.sentNoticeTaken();
                return true;
            }
            if (event.getId() != kNoticeId) {
                return OMState::handle(event);
            }
            ++m_owner.notices;
            int servedNow = 0;
            m_owner.channel.receiveEach([this, &servedNow](BTI::ITypedReader& /*reader*/) {
                ++m_owner.served;
                ++servedNow;
            });
            m_owner.mostPerNotice = std::max(m_owner.mostPerNotice.load(), servedNow);
            return true;
        }

    private:
        CServingOwner& m_owner;
    };

    CServing m_state;
};

// The link calls back once per message, as fast as the host sends (and once
// per message sent); notices come from small pools, so while one waits no
// other is posted. A received notice serves a few of the messages that came
// and posts the next notice for the rest, so the events the served requests
// post are taken before more requests are read.
TEST_F(ChannelRegistration, aBurstWhileTheOwnerIsBusy_isServedAFewPerNotice_oneNoticeWaitingAtATime)
{
    constexpr std::uint8_t kChannel = 50;
    constexpr int kBurst = 201;
    constexpr int kPerNotice = static_cast<int>(SPDI::CChannelRegistration::kServedPerNotice);
    OMThread* thread = makeOwnerThread("SRV");
    auto owner = makeOn<CServingOwner>(thread, thread);
    ASSERT_TRUE(owner->channel.open(&m_protocol, kChannel, owner.get(), *owner));
    ASSERT_TRUE(owner->startBehavior());
    settle();
    const int noticesAtStart = owner->notices.load();
    OMOSEventFlag& release = makeFlag();
    postTo(thread, [&release] { release.wait(); });
    settle();

    for (int i = 0; i < kBurst; ++i) {
        m_protocol.port(kChannel)->hostSends("request " + std::to_string(i));
        owner->protokollSent();
    }
    release.signal();
    settle();
    EXPECT_EQ(owner->notices.load() - noticesAtStart, (kBurst + kPerNotice - 1) / kPerNotice);
    EXPECT_EQ(owner->served.load(), kBurst);
    EXPECT_EQ(owner->mostPerNotice.load(), kPerNotice);
    EXPECT_EQ(owner->sentNotices.load(), 1);
    const int noticesAfterBurst = owner->notices.load();

    m_protocol.port(kChannel)->hostSends("later");
    owner->protokollSent();
    settle();
    EXPECT_EQ(owner->notices.load() - noticesAfterBurst, 1) << "the served notice let the next message post one";
    EXPECT_EQ(owner->served.load(), kBurst + 1);
    EXPECT_EQ(owner->sentNotices.load(), 2);
    owner->channel.close();
    destroyOn(thread, owner);
}

// A host may send as soon as the channel is announced, before its service
// started: no notice is posted then (the framework would drop it, and a
// burst would empty the notice pool); the start serves what waits.
TEST_F(ChannelRegistration, aBurstBeforeTheOwnerStarts_postsNothing_andIsServedFromTheStart)
{
    constexpr std::uint8_t kChannel = 51;
    constexpr int kBurst = 101;
    constexpr int kPerNotice = static_cast<int>(SPDI::CChannelRegistration::kServedPerNotice);
    OMThread* thread = makeOwnerThread("SRV");
    auto owner = makeOn<CServingOwner>(thread, thread);
    ASSERT_TRUE(owner->channel.open(&m_protocol, kChannel, owner.get(), *owner));
    for (int i = 0; i < kBurst; ++i) {
        m_protocol.port(kChannel)->hostSends("early " + std::to_string(i));
    }
    settle();
    EXPECT_EQ(owner->posted.load(), 0);

    runOn(thread, [&] { ASSERT_TRUE(owner->startBehavior()); });
    EXPECT_EQ(owner->served.load(), kBurst);
    EXPECT_EQ(owner->notices.load(), (kBurst + kPerNotice - 1) / kPerNotice);
    owner->channel.close();
    destroyOn(thread, owner);
}

// A link whose host sends on a thread of its own as soon as a channel is
// registered, before `registerChannel` has returned.
class CEagerHostProtocol : public servicestest::CFakeProtocol {
public:
    ~CEagerHostProtocol() override { joinHost(); }

    SPDI::IProtokollPort* registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback) override
    {
        SPDI::IProtokollPort* port = CFakeProtocol::registerChannel(channelId, callback);
        auto* fake = static_cast<servicestest::CFakePort*>(port);
        m_host = std::thread([fake] { fake->hostSends("at once"); });
        return port;
    }
    void joinHost()
    {
        if (m_host.joinable()) {
            m_host.join();
        }
    }

private:
    std::thread m_host;
};

TEST_F(ChannelRegistration, aHostSendingWhileTheChannelOpens_findsTheRegistrationComplete)
{
    constexpr std::uint8_t kChannel = 52;
    OMThread* thread = makeOwnerThread("SRV");
    auto owner = makeOn<CServingOwner>(thread, thread);
    runOn(thread, [&] { ASSERT_TRUE(owner->startBehavior()); });
    CEagerHostProtocol protocol;
    ASSERT_TRUE(owner->channel.open(&protocol, kChannel, owner.get(), *owner));
    protocol.joinHost();
    settle();
    EXPECT_LE(owner->served.load(), 1);
    owner->channel.close();
    destroyOn(thread, owner);
}

}  // namespace
