// The position windows inside the main drive: edges armed by active windows, crossings in both directions, synchronisation and the message front end.
#include "ShaftStandIns.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPMgr/CIOPointMGR.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "UMS/CEncoder2Window.h"
#include "UMS/CEncoderCrossings.h"
#include "UMS/CManager2Encoder.h"
#include "UMS/CWindow2Msg.h"
#include "UMS/CWindowCB.h"
#include "UMS/CWindowEncoderManager.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "oxf/OMOSFactory.h"

#include <gtest/gtest.h>

#include <atomic>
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

// The drive's thread falls behind by turns of the shaft (a loaded machine): every crossing is kept and told in
// the order the shaft made it, so each turn enters and leaves every window once and passes every trigger once.
TEST_F(WindowEdges, aDriveThreadHeldForTurns_losesNoCrossing_everyWindowToldEveryTurnInOrder)
{
    CWindowLog log("r");
    onDrive([&] {
        find("Wrap").addReceiver(&log, true);
        find("Low").addReceiver(&log, true);
        find("Once").addReceiver(&log, true);
        m_manager->synchronize(70, true);
    });
    log.take();
    OMOSEventFlag& hold = makeFlag();
    postTo(m_driveThread, [&hold] { hold.wait(); });
    testing::internal::CaptureStdout();
    const int kTurns = 5;
    for (int turn = 0; turn < kTurns; ++turn) {
        // The edges the windows armed, in the order a forward turn from 70 meets them.
        for (const std::int32_t edge : {72, 140, 0, 4, 11}) {
            m_manager->onPosition(edge, true);
        }
    }
    EXPECT_EQ(m_manager->getCrossings()->getKeptCount(), static_cast<std::size_t>(5 * kTurns));
    hold.signal();
    settle();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "");
    Strings expected;
    for (int turn = 0; turn < kTurns; ++turn) {
        expected.insert(expected.end(), {"r Once in 1", "r Wrap in 1", "r Low in 1", "r Wrap out 1", "r Low out 1"});
    }
    EXPECT_EQ(log.take(), expected);
    EXPECT_EQ(m_manager->getCrossings()->getKeptCount(), 0U);
    onDrive([&] {
        find("Wrap").removeReceiver(&log);
        find("Low").removeReceiver(&log);
        find("Once").removeReceiver(&log);
    });
}

// Only a thread a whole ring behind loses crossings: one Warning line for all of them, and the windows take the
// shaft's position afresh at the next crossing kept, without "zweimal Inwindow".
TEST_F(WindowEdges, aFullRingDropsCrossings_oneWarning_theWindowsTakeTheShaftAfresh)
{
    CWindowLog log("r");
    onDrive([&] {
        find("Low").addReceiver(&log, true);
        m_manager->synchronize(50, true);
    });
    log.take();
    OMOSEventFlag& hold = makeFlag();
    postTo(m_driveThread, [&hold] { hold.wait(); });
    testing::internal::CaptureStdout();
    const std::size_t capacity = UMS::CEncoderCrossings::kCapacity;
    for (std::size_t crossing = 0; crossing < capacity; ++crossing) {
        m_manager->onPosition(crossing % 2 == 0 ? 0 : 11, true);
    }
    // The entry at 0 is lost: the exit at 11 after it would tell "out" twice.
    m_manager->onPosition(0, true);
    hold.signal();
    settle();
    report(11, true);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("zweimal"), std::string::npos) << output;
    EXPECT_NE(output.find("UMS/Warning/Default> Edge crossings dropped: 1, the drive's thread was 2048 crossings "
                          "behind"),
              std::string::npos)
        << output;
    const Strings told = log.take();
    ASSERT_EQ(told.size(), capacity + 1);
    EXPECT_EQ(told[capacity - 2], "r Low in 1");
    EXPECT_EQ(told[capacity - 1], "r Low out 1");
    EXPECT_EQ(told[capacity], "r Low out 1");
    // From then on every crossing counts again.
    testing::internal::CaptureStdout();
    report(0, true);
    report(11, true);
    report(11, true);
    EXPECT_EQ(log.take(), (Strings{"r Low in 1", "r Low out 1", "r Low out 1"}));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("zweimal Inwindow! 0 Low 11 0 10"), std::string::npos);
    onDrive([&] { find("Low").removeReceiver(&log); });
}

// A window registered before the encoder is synchronised holds no state of the shaft yet: the synchronisation
// tells it without an Error line, whatever it held.
TEST_F(WindowEdges, aWindowRegisteredBeforeTheSynchronisation_isToldWithoutAnErrorLine)
{
    CWindowLog log("r");
    onDrive([&] { find("Low").addReceiver(&log, true); });
    testing::internal::CaptureStdout();
    onDrive([&] { m_manager->synchronize(50, true); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log.take(), (Strings{"r Low out 1"}));
    onDrive([&] { find("Low").removeReceiver(&log); });
}

// The keeper of the crossings has one state, in which every wake-up is taken.
TEST_F(WindowEdges, theCrossingsKeeperWatchesInItsOneState_andTakesEveryWakeUp)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CEncoderCrossings" ? "crossings" : "";
    });
    onDrive([&] { m_manager->createEdges(m_driveThread); });
    EXPECT_EQ(recorder.take(), (Strings{"crossings: Enter Watching"}));
    CWindowLog log("r");
    onDrive([&] {
        find("Low").addReceiver(&log, true);
        m_manager->synchronize(50, true);
    });
    report(0, true);
    report(11, true);
    EXPECT_EQ(log.take(), (Strings{"r Low out 1", "r Low in 1", "r Low out 1"}));
    EXPECT_EQ(recorder.take(), Strings{});
    onDrive([&] { find("Low").removeReceiver(&log); });
}

// The manager bound to a shaft of the test's, synchronised where the shaft stands.
class WindowEdgesOnAShaft : public WindowEdges {
protected:
    void SetUp() override
    {
        WindowEdges::SetUp();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
        points.registerIOPoint("IO_MachinePosition", &m_shaft);
        points.registerIOPoint("diUmsAbDirection", &m_turning);
        points.registerIOPoint("diSpeed2", &m_turning);
        m_shaft.m_position = 139;
        onDrive([&] { EXPECT_TRUE(m_manager->initialize(m_driveThread)); });
        settle();
        ASSERT_TRUE(m_manager->isSynchronized());
    }
    void TearDown() override
    {
        runOn(m_driveThread, [&] { m_manager.reset(); });
        for (const char* name : {"IO_MachinePosition", "diUmsAbDirection", "diSpeed2"}) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name);
        }
        WindowEdges::TearDown();
    }

    maindrivetest::CTestShaft m_shaft;
    maindrivetest::CTestInput m_turning{1, 1};
};

// A window registered while a crossing of its edge, made before the shaft's position the registration reads, still
// waits for the drive's thread: the crossing reaches the windows first, so the new one is told its state once, from
// the position, and never "zweimal Inwindow".
TEST_F(WindowEdgesOnAShaft, aWindowRegisteredBehindAWaitingCrossing_isToldItsStateOnce)
{
    CWindowLog first("first");
    CWindowLog second("second");
    onDrive([&] { find("Wrap").addReceiver(&first, true); });
    EXPECT_EQ(first.take(), (Strings{"first Wrap out 1"}));
    OMOSEventFlag& hold = makeFlag();
    postTo(m_driveThread, [&hold] { hold.wait(); });
    // The registration waits in the drive's queue; then the shaft enters "Wrap" (140..3) and stands at 141.
    postTo(m_driveThread, [&] { find("Wrap").addReceiver(&second, true); });
    testing::internal::CaptureStdout();
    m_manager->onPosition(140, true);
    m_shaft.m_position = 141;
    hold.signal();
    settle();
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("zweimal"), std::string::npos);
    EXPECT_EQ(first.take(), (Strings{"first Wrap in 1", "first Wrap in 1"}));
    EXPECT_EQ(second.take(), (Strings{"second Wrap in 1"}));
    onDrive([&] {
        find("Wrap").removeReceiver(&first);
        find("Wrap").removeReceiver(&second);
    });
}

// The position's producer publishes the shaft's new position before it keeps
// the crossing that led there: a window registered in between reads the
// position past its edge, and the edge it has just armed is then kept for
// that very position. The state is told once, from the position, and no
// "zweimal Inwindow"; the next crossing counts again.
TEST_F(WindowEdgesOnAShaft, aCrossingToThePositionTheRegistrationRead_isToldOnceWithoutAnErrorLine)
{
    CWindowLog log("r");
    // The shaft has just left "Wrap" (140..3) at its stop edge.
    m_shaft.m_position = 4;
    testing::internal::CaptureStdout();
    onDrive([&] { find("Wrap").addReceiver(&log, true); });
    report(4, true);
    EXPECT_EQ(log.take(), (Strings{"r Wrap out 1"}));
    report(140, true);
    report(4, true);
    EXPECT_EQ(log.take(), (Strings{"r Wrap in 1", "r Wrap out 1"}));
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("zweimal"), std::string::npos);
    onDrive([&] { find("Wrap").removeReceiver(&log); });
}

// Between the registration's arming of its edges and its reading of the
// position, the shaft leaves the window at its stop edge (the crossing is
// kept for the drive's thread) and goes on by two steps: the position read
// holds that crossing, which therefore does not reach the window again, and
// no "zweimal Inwindow"; the crossings after the reading count as ever.
TEST_F(WindowEdgesOnAShaft, aCrossingMadeBetweenTheArmingAndTheReading_isNotToldAgain)
{
    CWindowLog log("r");
    // Inside "Wrap" (140..3).
    m_shaft.m_position = 2;
    m_shaft.m_beforeNextRead = [&] {
        m_manager->onPosition(4, true);
        m_shaft.m_position = 6;
    };
    testing::internal::CaptureStdout();
    onDrive([&] { find("Wrap").addReceiver(&log, true); });
    settle();
    EXPECT_EQ(log.take(), (Strings{"r Wrap out 1"}));
    report(140, true);
    report(4, true);
    EXPECT_EQ(log.take(), (Strings{"r Wrap in 1", "r Wrap out 1"}));
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("zweimal"), std::string::npos);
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
