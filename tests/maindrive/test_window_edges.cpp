// The position windows inside the main drive: edges armed by active windows, crossings in both directions, synchronisation and the message front end.
#include "support/MessageThreadsFixture.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "UMS/CEncoder2Window.h"
#include "UMS/CManager2Encoder.h"
#include "UMS/CWindow2Msg.h"
#include "UMS/CWindowCB.h"
#include "UMS/CWindowEncoderManager.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "oxf/OMOSFactory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class CWindowLog : public UMS::CWindowCB {
public:
    explicit CWindowLog(std::string name) : m_name(std::move(name)) {}
    void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction, std::uint32_t windowTimeUs,
                         const void* /*clientData*/) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(m_name + " " + name + (inWindow ? " in " : " out ") + std::to_string(direction) +
                          (windowTimeUs != 0 ? " " + std::to_string(windowTimeUs) : ""));
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Strings taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    std::mutex m_lock;
    std::string m_name;
    Strings m_lines;
};

std::string window(const std::string& name, int start, int stop)
{
    return "<e><Key>" + name + "</Key><Value v=\"UMS_Window2Encoder\"><Start>" + std::to_string(start) +
           "</Start><Stop>" + std::to_string(stop) + "</Stop></Value></e>";
}

std::string trigger(const std::string& name, int at)
{
    return "<e><Key>" + name + "</Key><Value v=\"UMS_Trigger2Encoder\"><Trigger>" + std::to_string(at) +
           "</Trigger></Value></e>";
}

class WindowEdges : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_driveThread = makeOwnerThread("UMS", 13);
        const std::string xml =
            "<root><UMS_WindowEncoderManager ID=\"1\" VERSION=\"0\"><EncoderSize>144</EncoderSize>"
            "<ReactionTimeUs>2300</ReactionTimeUs><Windows>" +
            window("Wrap", 140, 3) + window("Low", 0, 10) + window("Full", 0, 143) + window("Shares", 4, 20) +
            trigger("Once", 72) + "</Windows></UMS_WindowEncoderManager></root>";
        runOn(m_driveThread, [&] {
            m_manager = std::make_unique<UMS::CWindowEncoderManager>();
            SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            streamer.streamComplexType(*m_manager);
            m_manager->takeConfiguration();
            m_manager->createEdges(m_driveThread);
        });
    }
    void TearDown() override
    {
        runOn(m_driveThread, [&] { m_manager.reset(); });
        MessageThreadsFixture::TearDown();
    }
    void onDrive(std::function<void()> work) { runOn(m_driveThread, std::move(work)); }
    UMS::CManager2Encoder& find(const char* name) { return *m_manager->findWindow(name); }
    bool armed(std::uint32_t index) { return m_manager->getEdge(index)->isArmed(); }
    // As the machine position reports it, from its own thread.
    void report(std::int32_t position, bool forward)
    {
        m_manager->onPosition(position, forward);
        settle();
    }

    OMThread* m_driveThread{nullptr};
    std::unique_ptr<UMS::CWindowEncoderManager> m_manager;
};

TEST_F(WindowEdges, activeWindowsArmTheirEdges_sharedEdgesStayArmedWhileEitherIsActive)
{
    CWindowLog first("first");
    CWindowLog second("second");
    EXPECT_FALSE(armed(140));
    onDrive([&] { find("Wrap").addReceiver(&first, true); });
    EXPECT_TRUE(armed(140));
    EXPECT_TRUE(armed(4));
    onDrive([&] { find("Shares").addReceiver(&second, true); });
    onDrive([&] { find("Wrap").removeReceiver(&first); });
    EXPECT_FALSE(armed(140));
    EXPECT_TRUE(armed(4));
    onDrive([&] { find("Shares").removeReceiver(&second); });
    EXPECT_FALSE(armed(4));
    EXPECT_FALSE(armed(21));
    // A full turn is never hooked.
    onDrive([&] { find("Full").addReceiver(&first, true); });
    EXPECT_FALSE(armed(0));
    onDrive([&] { find("Full").removeReceiver(&first); });
}

TEST_F(WindowEdges, beforeSynchronisationNothingIsTold_thenEveryCrossingTellsThePositionEntered)
{
    CWindowLog log("r");
    onDrive([&] {
        find("Wrap").addReceiver(&log, true);
        find("Low").addReceiver(&log, true);
    });
    report(140, true);
    EXPECT_TRUE(log.take().empty());

    onDrive([&] { m_manager->synchronize(141, true); });
    EXPECT_EQ(log.take(), (Strings{"r Low out 1", "r Wrap in 1"}));

    const struct {
        std::int32_t reported;
        bool forward;
        Strings told;
    } crossings[]{
        {4, true, {"r Wrap out 1"}},
        {3, false, {"r Wrap in -1"}},
        // Backward over 0: the edge at 0 tests 143.
        {143, false, {"r Low out -1"}},
        {0, true, {"r Low in 1"}},
        {11, true, {"r Low out 1"}},
        // No edge armed there.
        {50, true, {}},
        {-1, true, {}},
        {144, false, {}},
    };
    for (const auto& c : crossings) {
        SCOPED_TRACE(c.reported);
        report(c.reported, c.forward);
        EXPECT_EQ(log.take(), c.told);
    }
    onDrive([&] {
        find("Wrap").removeReceiver(&log);
        find("Low").removeReceiver(&log);
    });
}

TEST_F(WindowEdges, aFullTurnIsInAtOnce_andASecondReceiverReSendsTheStateToTheFirst)
{
    CWindowLog first("first");
    CWindowLog second("second");
    onDrive([&] { find("Full").addReceiver(&first, true); });
    EXPECT_EQ(first.take(), (Strings{"first Full in 0"}));
    onDrive([&] { find("Full").addReceiver(&second, true); });
    EXPECT_EQ(first.take(), (Strings{"first Full in 0"}));
    EXPECT_EQ(second.take(), (Strings{"second Full in 0"}));
    onDrive([&] {
        find("Full").removeReceiver(&first);
        find("Full").removeReceiver(&second);
    });
}

TEST_F(WindowEdges, aTriggerIsToldOnEveryPassInBothDirections)
{
    CWindowLog log("r");
    onDrive([&] { find("Once").addReceiver(&log, true); });
    EXPECT_EQ(log.take(), (Strings{"r Once out 0"}));
    // The synchronisation tells every active window once.
    onDrive([&] { m_manager->synchronize(0, true); });
    EXPECT_EQ(log.take(), (Strings{"r Once in 1"}));
    report(72, true);
    report(71, false);
    report(71, true);
    EXPECT_EQ(log.take(), (Strings{"r Once in 1", "r Once in -1"}));
    onDrive([&] { find("Once").removeReceiver(&log); });
}

TEST_F(WindowEdges, aCrossingWhoseEventStillWaits_isDroppedWithAWarning)
{
    CWindowLog log("r");
    onDrive([&] {
        find("Wrap").addReceiver(&log, true);
        m_manager->synchronize(0, true);
    });
    log.take();
    OMOSEventFlag& hold = makeFlag();
    postTo(m_driveThread, [&hold] { hold.wait(); });
    testing::internal::CaptureStdout();
    m_manager->onPosition(4, true);
    m_manager->onPosition(4, true);
    const std::string output = testing::internal::GetCapturedStdout();
    hold.signal();
    settle();
    EXPECT_NE(output.find("UMS/Warning/Default> Edge 4 + crossed again before it was handled"), std::string::npos)
        << output;
    EXPECT_EQ(log.take(), (Strings{"r Wrap out 1"}));
    onDrive([&] { find("Wrap").removeReceiver(&log); });
}

class CClientWindow : public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(message.getWindowName() + (message.getInWindow() ? " in" : " out"));
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Strings taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    std::mutex m_lock;
    Strings m_lines;
};

// A client registering by message gets the window's state, its minimal time
// reaches the window with the reaction reserve, and an unknown name is an
// Error line only.
TEST_F(WindowEdges, clientsRegisterByMessage_andUnknownNamesAreErrorLines)
{
    std::unique_ptr<UMS::CWindow2Msg> front;
    onDrive([&] { front = std::make_unique<UMS::CWindow2Msg>(*m_manager); });
    OMThread* clientThread = makeOwnerThread("CLIENT", 15);
    auto client = makeOn<CClientWindow>(clientThread);

    testing::internal::CaptureStdout();
    runOn(clientThread, [&] {
        client->registerWindow("Full", 0);
        client->registerWindow("Wrap", 5);
        client->registerWindow("Nowhere", 0);
    });
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("UMS/Error/Default> Unknown Window: Nowhere"), std::string::npos) << output;
    EXPECT_TRUE(assertions().empty());
    EXPECT_EQ(client->take(), (Strings{"Full in"}));
    EXPECT_EQ(find("Wrap").getMinWindowTimeUs(), 2305u);
    EXPECT_EQ(find("Wrap").getReceiverCount(), 1u);

    runOn(clientThread, [&] { client->unregisterWindow("Wrap"); });
    EXPECT_EQ(find("Wrap").getReceiverCount(), 0u);
    EXPECT_EQ(find("Wrap").getMinWindowTimeUs(), 0u);
    EXPECT_FALSE(armed(140));

    destroyOn(clientThread, client);
    EXPECT_EQ(find("Full").getReceiverCount(), 0u);
    onDrive([&] { front.reset(); });
}

}  // namespace
