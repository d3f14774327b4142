// The display snapshot service on a stand-in protocol: its one state, and requests served without a window.
#include "CFakeProtocol.h"

#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "DSS/CDisplaySnapShot.h"
#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "TCSI/COutsideDoor.h"
#include "UUII/IUUIMGR.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// 32-bit little-endian longs, as the host sends them.
std::string longs(std::initializer_list<std::int32_t> values)
{
    std::string bytes;
    for (const std::int32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
        }
    }
    return bytes;
}

class DisplaySnapShotService : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        m_thread = makeOwnerThread("DSS", 24);
        m_snapShot = std::make_unique<DSS::CDisplaySnapShot>(m_thread);
        m_recorder.watch(*m_snapShot, "dss");
        ASSERT_TRUE(m_snapShot->registerChannel(&m_protocol));
        ASSERT_TRUE(m_snapShot->startBehavior());
        settle();
        m_port = m_protocol.port(85);
        ASSERT_NE(m_port, nullptr);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_snapShot);
        settle();
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        MessageThreadsFixture::TearDown();
    }

    OMThread* m_thread{nullptr};
    CStateRecorder m_recorder;
    servicestest::CFakeProtocol m_protocol;
    std::unique_ptr<DSS::CDisplaySnapShot> m_snapShot;
    servicestest::CFakePort* m_port{nullptr};
};

TEST_F(DisplaySnapShotService, servesEveryWaitingRequestInItsOneState_andWithoutAWindowSends0_0_1)
{
    m_port->hostSends(longs({2}));
    m_port->hostSends(longs({0}));
    m_port->hostSends(longs({1, 3, 10, 20}));
    settle();
    EXPECT_EQ(m_port->takeSent(), (Lines{longs({256}), longs({0, 0, 1}), longs({0})}));
    EXPECT_EQ(PDCI::CMsgPDCPointingStateChanged::lastPointerX(), 10);
    EXPECT_FALSE(PDCI::CMsgPDCPointingStateChanged::isPointerPressed()) << "pressed, then released";
    EXPECT_EQ(m_recorder.take(), (Lines{"dss: Enter initialized"}));
}

// The host's x and y are made a point on the screen before anything adds or
// subtracts them, whatever 32-bit values it sends.
TEST_F(DisplaySnapShotService, tapsAtTheExtremes_landOnTheScreenEdges)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    int width = 0;
    int height = 0;
    UUII::getSharedScreenSize(width, height);
    UUII::setSharedScreenSize(480, 272);
    struct SCase {
        std::int32_t x;
        std::int32_t y;
        std::int32_t shownX;
        std::int32_t shownY;
    };
    const SCase cases[] = {
        {kMax, kMin, 479, 0}, {kMin, kMax, 0, 271}, {kMax, kMax, 479, 271},
        {-1, 272, 0, 271},    {480, -1, 479, 0},    {10, 20, 10, 20},
    };
    for (const SCase& c : cases) {
        m_port->hostSends(longs({1, 1, c.x, c.y}));
        settle();
        EXPECT_EQ(m_port->takeSent(), (Lines{longs({0})})) << c.x << ", " << c.y;
        EXPECT_EQ(PDCI::CMsgPDCPointingStateChanged::lastPointerX(), c.shownX) << c.x << ", " << c.y;
        EXPECT_EQ(PDCI::CMsgPDCPointingStateChanged::lastPointerY(), c.shownY) << c.x << ", " << c.y;
        EXPECT_FALSE(PDCI::CMsgPDCPointingStateChanged::isPointerPressed());
    }
    UUII::setSharedScreenSize(width, height);
}

// A tap while the touches' pool is down to the reserve outside input leaves
// alone is answered 1 and sends nothing; once there is room again, 0.
TEST_F(DisplaySnapShotService, aTapWithoutRoomForItsTouches_isAnswered1_andSendsNothing)
{
    std::vector<std::unique_ptr<PDCI::CMsgPDCPointingStateChanged>> held;
    MMU::CUntypedMemPool& pool = PDCI::CMsgPDCPointingStateChanged::getClassPool();
    while (TCSI::COutsideDoor::reserveOf(pool) + 1 < pool.getFreeCount()) {
        held.push_back(std::make_unique<PDCI::CMsgPDCPointingStateChanged>());
    }
    m_port->hostSends(longs({1, 1, 30, 40}));
    settle();
    EXPECT_EQ(m_port->takeSent(), (Lines{longs({1})})) << "room for one touch of two";
    EXPECT_NE(PDCI::CMsgPDCPointingStateChanged::lastPointerX(), 30);

    held.clear();
    m_port->hostSends(longs({1, 1, 30, 40}));
    settle();
    EXPECT_EQ(m_port->takeSent(), (Lines{longs({0})}));
    EXPECT_EQ(PDCI::CMsgPDCPointingStateChanged::lastPointerX(), 30);
}

// The channel opens when the relations are resolved and the service starts
// later: a request a quick host sent in between is answered at the start.
TEST_F(DisplaySnapShotService, aRequestSentBeforeTheStart_isAnsweredWhenTheServiceStarts)
{
    servicestest::CFakeProtocol protocol;
    std::unique_ptr<DSS::CDisplaySnapShot> early = std::make_unique<DSS::CDisplaySnapShot>(m_thread);
    ASSERT_TRUE(early->registerChannel(&protocol));
    servicestest::CFakePort* port = protocol.port(85);
    ASSERT_NE(port, nullptr);
    port->hostSends(longs({2}));
    settle();
    EXPECT_TRUE(port->takeSent().empty());

    runOn(m_thread, [&] { EXPECT_TRUE(early->startBehavior()); });
    settle();

    EXPECT_EQ(port->takeSent(), (Lines{longs({256})}));
    destroyOn(m_thread, early);
}

}  // namespace
