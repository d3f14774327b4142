// The minimal-time manager on real position windows: one speed limit from the active windows, and the start wait in the window the shaft stands in.
#include "ShaftStandIns.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPMgr/CIOPointMGR.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "UMS/CManager2Encoder.h"
#include "UMS/CMinTimeManager.h"
#include "UMS/CTempStopControl.h"
#include "UMS/CWindowCB.h"
#include "UMS/CWindowEncoderManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The position controller as the manager sees it.
class CMinTimeClientLog : public UMS::IMinTimeClient {
public:
    void setMaxSpeedLimit(std::int32_t rpm, bool useBrake) override
    {
        add("limit " + std::to_string(rpm) + (useBrake ? " brake" : " no brake"));
    }
    void onStartAccept() override { add("accept"); }
    void onStartRefuse() override { add("refuse"); }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Strings taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(line);
    }
    std::mutex m_lock;
    Strings m_lines;
};

class CNoReceiver : public UMS::CWindowCB {
public:
    void onWindowReached(const std::string& /*name*/, bool /*inWindow*/, std::int32_t /*direction*/,
                         std::uint32_t /*windowTimeUs*/, const void* /*clientData*/) override
    {
    }
};

std::string window(const std::string& name, int start, int stop)
{
    return "<e><Key>" + name + "</Key><Value v=\"UMS_Window2Encoder\"><Start>" + std::to_string(start) +
           "</Start><Stop>" + std::to_string(stop) + "</Stop></Value></e>";
}

// The windows and the manager made as the main drive makes them; the shaft
// stands at 0, inside "Here" (0..7) and outside "There" (70..77).
class MinTimeManager : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
        points.registerIOPoint("IO_MachinePosition", static_cast<IOPI::IMachinePosition*>(&m_shaft));
        points.registerIOPoint("diUmsAbDirection", &m_forward);
        points.registerIOPoint("diSpeed2", &m_forward);
        m_driveThread = makeOwnerThread("UMS", 13);
        const std::string xml =
            "<root><UMS_WindowEncoderManager ID=\"1\" VERSION=\"0\"><EncoderSize>144</EncoderSize>"
            "<ReactionTimeUs>0</ReactionTimeUs><Windows>" +
            window("Here", 0, 7) + window("There", 70, 77) + "</Windows></UMS_WindowEncoderManager></root>";
        onDrive([&] {
            m_windows = std::make_unique<UMS::CWindowEncoderManager>();
            SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            streamer.streamComplexType(*m_windows);
            m_windows->takeConfiguration();
            m_manager = std::make_unique<UMS::CMinTimeManager>(m_driveThread);
            m_manager->setClient(&m_client);
            m_windows->setMinTimeCallback(m_manager.get());
            EXPECT_TRUE(m_windows->initialize(m_driveThread));
            EXPECT_TRUE(m_manager->startManager());
        });
        settle();
        ASSERT_TRUE(m_windows->isSynchronized());
    }
    void TearDown() override
    {
        onDrive([&] {
            m_windows->setMinTimeCallback(nullptr);
            m_manager.reset();
            m_windows.reset();
        });
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("IO_MachinePosition");
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diUmsAbDirection");
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("diSpeed2");
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        MessageThreadsFixture::TearDown();
    }
    // The clock goes on by `ms` and the drive's thread has taken what came due.
    void pass(std::uint32_t ms)
    {
        advance(ms);
        settle();
        onDrive([] {});
    }
    void onDrive(std::function<void()> work) { runOn(m_driveThread, std::move(work)); }
    UMS::CManager2Encoder& find(const char* name) { return *m_windows->findWindow(name); }
    // The window becomes active with a minimal time of `us`.
    void activate(const char* name, std::uint32_t us)
    {
        onDrive([&] {
            find(name).setMinWindowTime(us, false, false);
            find(name).addReceiver(&m_receiver, false);
        });
    }

    maindrivetest::CTestShaft m_shaft;
    maindrivetest::CTestInput m_forward{1, 1};
    CMinTimeClientLog m_client;
    CNoReceiver m_receiver;
    OMThread* m_driveThread{nullptr};
    std::unique_ptr<UMS::CWindowEncoderManager> m_windows;
    std::unique_ptr<UMS::CMinTimeManager> m_manager;
};

CStateRecorder::Labeller minTimeOnly()
{
    return [](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CMinTimeManager" ? "min" : "";
    };
}

// A start in a window with a minimal time of 20 ms waits 20 ms, counting in
// steps of 10 ms, and is accepted (time-outs fall due on the 10 ms tick).
TEST_F(MinTimeManager, aStartWaitsForTheMinimalTimeOfTheWindowTheShaftIsIn_sequence)
{
    activate("Here", 20000);
    m_client.take();
    CStateRecorder recorder;
    recorder.setLabeller(minTimeOnly());
    onDrive([&] { m_manager->wantStart(); });
    pass(10);
    EXPECT_TRUE(m_client.take().empty());
    pass(10);
    EXPECT_EQ(m_client.take(), (Strings{"accept"}));
    // The count due on the same tick as the end of the wait comes stale.
    EXPECT_EQ(
        recorder.take(),
        (Strings{"min: Transition waitForStart->checkTimeOut", "min: Exit waitForStart", "min: Enter checkTimeOut",
                 "min: Enter checkWait", "min: Enter Count", "min: Timeout Count@10", "min: Transition Count->Count",
                 "min: Exit Count", "min: Enter Count", "min: Timeout checkWait@20",
                 "min: Transition checkWait->waitForStart", "min: Exit Count", "min: Exit checkWait",
                 "min: Exit checkTimeOut", "min: Enter waitForStart", "min: StaleTimeout Count@10"}));
}

// A cancelled start is neither accepted nor refused.
TEST_F(MinTimeManager, aCancelledStartIsNotAnswered)
{
    activate("Here", 15000);
    m_client.take();
    onDrive([&] {
        m_manager->wantStart();
        m_manager->cancelStart();
    });
    pass(6000);
    EXPECT_TRUE(m_client.take().empty());
}

// The wait is the longest minimal time of the active windows the shaft is in,
// a started ms counting whole; windows the shaft is not in do not count.
TEST_F(MinTimeManager, theStartWaitIsTheLongestMinimalTimeOfTheWindowsTheShaftIsIn)
{
    std::uint32_t wait = 1;
    onDrive([&] { wait = m_manager->computeStartWait(); });
    EXPECT_EQ(wait, 0u) << "no active window";
    activate("There", 40000);
    activate("Here", 1500);
    onDrive([&] { wait = m_manager->computeStartWait(); });
    EXPECT_EQ(wait, 2u);
    m_client.take();
    onDrive([&] { m_manager->wantStart(); });
    pass(9);
    EXPECT_TRUE(m_client.take().empty());
    pass(1);
    EXPECT_EQ(m_client.take(), (Strings{"accept"}));
}

// A new minimal time of the window the shaft is in extends a running wait to
// at least that time; a wait beyond TimeoutMs is refused at TimeoutMs.
TEST_F(MinTimeManager, aNewMinimalTimeExtendsTheWait_andTooLongAWaitIsRefused)
{
    activate("Here", 15000);
    onDrive([&] { m_manager->wantStart(); });
    pass(10);
    onDrive([&] { find("Here").setMinWindowTime(30000, false, false); });
    m_client.take();
    pass(29);
    EXPECT_TRUE(m_client.take().empty());
    pass(1);
    EXPECT_EQ(m_client.take(), (Strings{"accept"}));

    onDrive([&] {
        find("Here").setMinWindowTime(6000000, false, false);
        m_manager->wantStart();
    });
    m_client.take();
    pass(4999);
    EXPECT_TRUE(m_client.take().empty());
    pass(1);
    EXPECT_EQ(m_client.take(), (Strings{"refuse"}));
}

// The limit given to the controller: unlimited with brake without a window;
// the lowest window limit with that window's brake; MinSpeed as soon as one
// window needs less than it; recomputed when a window goes.
TEST_F(MinTimeManager, theSpeedLimitIsTheLowestOfTheActiveWindows_butNeverBelowMinSpeed)
{
    onDrive([&] { m_manager->updateSpeedLimit(); });
    EXPECT_EQ(m_client.take(), (Strings{"limit 2147483647 brake"}));
    onDrive([&] {
        // 8 positions of 144 in 800 µs: 4160 rpm.
        find("Here").setMinWindowTime(800, false, false);
        find("Here").addReceiver(&m_receiver, false);
        find("There").setMaxSpeed(3000, true);
        find("There").addReceiver(&m_receiver, false);
    });
    EXPECT_EQ(find("Here").getMaxSpeed(), 4160);
    m_client.take();
    onDrive([&] { m_manager->updateSpeedLimit(); });
    const std::int32_t there = find("There").getMaxSpeed();
    EXPECT_LE(there, 3000);
    EXPECT_GT(there, 2900);
    EXPECT_EQ(m_client.take(), (Strings{"limit " + std::to_string(there) + " brake"}));
    // Below MinSpeed the brake of the lowest window above it stays (the
    // window's temporary stop, made at that moment, computes it first).
    onDrive([&] { find("There").setMaxSpeed(50, true); });
    EXPECT_EQ(m_client.take(), (Strings{"limit 70 no brake", "limit 70 no brake"}));
    onDrive([&] {
        find("There").setMaxSpeed(3000, true);
        find("There").removeReceiver(&m_receiver);
    });
    m_client.take();
    onDrive([&] { m_manager->updateSpeedLimit(); });
    EXPECT_EQ(m_client.take(), (Strings{"limit 4160 no brake"}));
}

}  // namespace

namespace {

CStateRecorder::Labeller tempStopOnly()
{
    return [](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CTempStopControl" ? "stop" : "";
    };
}

// A window that needs less than MinSpeed gets one temporary stop: the shaft
// stands in it, so the limit is 0 with the brake for its minimal time (here
// 2 s: 8 of 144 increments at 70 rpm take about 47.6 ms), then it is
// recomputed; at the next entry it stops again. When the window's limit
// rises to MinSpeed or more the control goes.
TEST_F(MinTimeManager, aWindowBelowMinSpeedStopsTheShaftAtEachEntry_sequence)
{
    CStateRecorder recorder;
    recorder.setLabeller(tempStopOnly());
    activate("There", 0);
    m_client.take();
    onDrive([&] {
        find("Here").addReceiver(&m_receiver, false);
        find("Here").setMinWindowTime(2000000, true, false);
    });
    ASSERT_EQ(m_manager->getTempStopControls().size(), 1u);
    EXPECT_EQ(m_manager->getTempStopControls().front()->getMinTimeMs(), 2000u);
    Strings limits = m_client.take();
    ASSERT_FALSE(limits.empty());
    EXPECT_EQ(limits.back(), "limit 0 brake");
    pass(1990);
    EXPECT_TRUE(m_client.take().empty());
    pass(10);
    EXPECT_EQ(m_client.take(), (Strings{"limit 70 brake"}));
    onDrive([&] {
        m_manager->getTempStopControls().front()->onWindowReached("Here", false, 1, 0, nullptr);
        m_manager->getTempStopControls().front()->onWindowReached("Here", true, 1, 0, nullptr);
    });
    EXPECT_EQ(m_client.take(), (Strings{"limit 0 brake"}));
    // While the stop lasts every recomputation keeps the limit at 0.
    onDrive([&] { m_manager->updateSpeedLimit(); });
    EXPECT_EQ(m_client.take(), (Strings{"limit 0 brake"}));
    pass(2000);
    EXPECT_EQ(m_client.take(), (Strings{"limit 70 brake"}));
    EXPECT_EQ(recorder.take(), (Strings{"stop: Enter waitMinTime", "stop: Timeout waitMinTime@2000",
                                        "stop: Transition waitMinTime->waitForWindow", "stop: Exit waitMinTime",
                                        "stop: Enter waitForWindow", "stop: Transition waitForWindow->waitMinTime",
                                        "stop: Exit waitForWindow", "stop: Enter waitMinTime",
                                        "stop: Timeout waitMinTime@2000", "stop: Transition waitMinTime->waitForWindow",
                                        "stop: Exit waitMinTime", "stop: Enter waitForWindow"}));
    onDrive([&] { find("Here").setMinWindowTime(800, true, false); });
    EXPECT_TRUE(m_manager->getTempStopControls().empty());
    EXPECT_EQ(find("Here").getReceiverCount(), 1u);
}

}  // namespace
