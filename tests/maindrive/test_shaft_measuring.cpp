// The window manager on its I/O points: synchronisation and its loss, the minimal-time callback, the probe, the measured speed and the published position.
#include "ShaftStandIns.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "UMS/CActualPosition.h"
#include "UMS/CManager2Encoder.h"
#include "UMS/CMinTimeCB.h"
#include "UMS/CPropagatePosParam.h"
#include "UMS/CSpeedMeasuring.h"
#include "UMS/CSpeedMsgHandler.h"
#include "UMS/CSyncLostObserver.h"
#include "UMS/CSyncObserver.h"
#include "UMS/CWindowCB.h"
#include "UMS/CWindowEncoderManager.h"
#include "UMS/ISpeedMeasureCB.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/IActualPosition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class COutputLog : public IOPI::IDigitalOutput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool write(std::uint32_t value) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_writes.push_back(std::to_string(value));
        return true;
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        Strings taken;
        taken.swap(m_writes);
        return taken;
    }

private:
    std::mutex m_lock;
    Strings m_writes;
};

class CWindowLog : public UMS::CWindowCB {
public:
    void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction, std::uint32_t /*windowTimeUs*/,
                         const void* /*clientData*/) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(name + (inWindow ? " in " : " out ") + std::to_string(direction));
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

class CMinTimeLog : public UMS::CMinTimeCB {
public:
    void onMaxSpeedChanged(UMS::CManager2Encoder& window) override
    {
        m_lines.push_back("limit " + window.getWindowName() + " " + std::to_string(window.getMaxSpeed()));
    }
    void onWindowActivated(UMS::CManager2Encoder& window) override
    {
        m_lines.push_back("activated " + window.getWindowName());
    }
    void onWindowDeactivated(UMS::CManager2Encoder& window) override
    {
        m_lines.push_back("deactivated " + window.getWindowName());
    }
    Strings m_lines;
};

class CParameterLog : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    explicit CParameterLog(std::initializer_list<std::int32_t> ids)
    {
        for (std::int32_t id : ids) {
            setListening(id, true);
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        if (!parameter) {
            return;
        }
        const PARI::CVariant* value = parameter->getValue();
        std::string text = std::to_string(parameter->getId()) + "=";
        if (value->isFloat()) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value->getFloat()));
            text += buffer;
        } else if (value->isBool()) {
            text += value->getBool() ? "true" : "false";
        } else {
            text += std::to_string(value->getLong());
        }
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(text);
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

class CSpeedLog : public UMS::ISpeedMeasureCB {
public:
    void onSpeedMeasured(std::int32_t rpm) override { m_speeds.push_back(rpm); }
    std::vector<std::int32_t> m_speeds;
};

std::string window(const std::string& name, int start, int stop)
{
    return "<e><Key>" + name + "</Key><Value v=\"UMS_Window2Encoder\"><Start>" + std::to_string(start) +
           "</Start><Stop>" + std::to_string(stop) + "</Stop></Value></e>";
}

// The manager made and initialised as the main drive does it, on points of
// the test's own: the shaft stands at 0, forward, synchronised by the sync
// event at initialisation unless a test says otherwise.
class ShaftMeasuring : public testsupport::MessageThreadsFixture {
protected:
    static constexpr const char* kPoints[]{"IO_MachinePosition", "diUmsAbDirection", "diSpeed2",
                                           "diSyncState",        "doProbe1",         "eDI_AbsoluteMachinePosition"};

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
        points.registerIOPoint("IO_MachinePosition", static_cast<IOPI::IMachinePosition*>(&m_position));
        points.registerIOPoint("diUmsAbDirection", &m_direction);
        points.registerIOPoint("diSpeed2", &m_speed);
        m_driveThread = makeOwnerThread("UMS", 13);
    }
    void TearDown() override
    {
        runOn(m_driveThread, [&] { m_manager.reset(); });
        for (const char* name : kPoints) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name);
        }
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        MessageThreadsFixture::TearDown();
    }
    void start(const std::string& windows = window("Wrap", 140, 3) + window("MMP_SpeedMeasuring", 0, 7) +
                                            window("Full", 0, 143) + window("ProbeWindow", 10, 20))
    {
        const std::string xml =
            "<root><UMS_WindowEncoderManager ID=\"1\" VERSION=\"0\"><EncoderSize>144</EncoderSize>"
            "<ReactionTimeUs>2300</ReactionTimeUs><Windows>" +
            windows + "</Windows></UMS_WindowEncoderManager></root>";
        runOn(m_driveThread, [&] {
            m_manager = std::make_unique<UMS::CWindowEncoderManager>();
            SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            streamer.streamComplexType(*m_manager);
            m_manager->takeConfiguration();
            m_manager->setMinTimeCallback(&m_minTimes);
            EXPECT_TRUE(m_manager->initialize(m_driveThread));
        });
        settle();
    }
    void onDrive(std::function<void()> work) { runOn(m_driveThread, std::move(work)); }
    UMS::CManager2Encoder& find(const char* name) { return *m_manager->findWindow(name); }
    // The shaft moved to `position` and the machine position reports it.
    void report(std::int32_t position, bool forward)
    {
        m_position.m_position = position;
        m_manager->onPosition(position, forward);
        settle();
    }
    void turnAt(std::int32_t rpm)
    {
        m_speed.m_value = rpm < 0 ? -rpm : rpm;
        m_direction.m_value = rpm < 0 ? 0 : 1;
    }

    maindrivetest::CTestShaft m_position;
    maindrivetest::CTestInput m_direction{1, 65535};
    maindrivetest::CTestInput m_speed{0, 65535};
    CMinTimeLog m_minTimes;
    OMThread* m_driveThread{nullptr};
    std::unique_ptr<UMS::CWindowEncoderManager> m_manager;
};

// Without a sync event the input "diSyncState" is read every 20 ms; its 1
// synchronises the windows. A sync event later synchronises them again at
// its position, and every further one is a Warning.
TEST_F(ShaftMeasuring, theSyncInputSynchronisesOnItsCheck_thenEverySyncEventAgain_sequence)
{
    maindrivetest::CTestInput sync(0, 65535);
    IOPI::IIOPointMGR::getInstance()->registerIOPoint("diSyncState", &sync);
    m_position.m_syncAtRegistration = false;
    m_position.m_position = 141;
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CSyncObserver" ? "sync" : "";
    });
    start();
    CWindowLog log;
    onDrive([&] { find("Wrap").addReceiver(&log, true); });
    EXPECT_FALSE(m_manager->isSynchronized());
    advance(20);
    EXPECT_TRUE(log.take().empty());

    sync.m_value = 1;
    advance(20);
    EXPECT_TRUE(m_manager->isSynchronized());
    EXPECT_EQ(log.take(), (Strings{"Wrap in 1"}));
    EXPECT_NE(m_position.m_syncLost.load(), nullptr) << "the loss is watched from the synchronisation on";

    testing::internal::CaptureStdout();
    m_manager->getSyncObserver()->onPosition(5, true);
    settle();
    m_manager->getSyncObserver()->onPosition(2, false);
    settle();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.take(), (Strings{"Wrap out 1", "Wrap in -1"}));
    std::size_t warnings = 0;
    for (std::size_t at = output.find("Second Sync Event!"); at != std::string::npos;
         at = output.find("Second Sync Event!", at + 1)) {
        ++warnings;
    }
    EXPECT_EQ(warnings, 1u) << output;
    advance(100);
    EXPECT_EQ(recorder.take(),
              (Strings{"sync: Enter Unsynced", "sync: Timeout Unsynced@20", "sync: Transition Unsynced->Unsynced",
                       "sync: Exit Unsynced", "sync: Enter Unsynced", "sync: Timeout Unsynced@20",
                       "sync: Transition Unsynced->Synced", "sync: Exit Unsynced", "sync: Enter Synced",
                       "sync: Transition Synced->Synced", "sync: Exit Synced", "sync: Enter Synced",
                       "sync: Transition Synced->Synced", "sync: Exit Synced", "sync: Enter Synced"}));
    onDrive([&] { find("Wrap").removeReceiver(&log); });
}

// The sync event the machine position gives at registration synchronises at
// once; a registration before it sends nothing, one after it the state.
TEST_F(ShaftMeasuring, theSyncEventAtRegistrationSynchronisesAtOnce)
{
    m_position.m_position = 2;
    start();
    EXPECT_TRUE(m_manager->isSynchronized());
    EXPECT_TRUE(m_manager->getSyncObserver()->hasSyncEvent());
    CWindowLog log;
    onDrive([&] { find("Wrap").addReceiver(&log, true); });
    // The shaft stands: direction 0.
    EXPECT_EQ(log.take(), (Strings{"Wrap in 0"}));
    onDrive([&] { find("Wrap").removeReceiver(&log); });
}

// A loss of the synchronisation, even before any, blocks the drive: the
// FatalError line of the loss, condition item 51 not fulfilled and the
// Error line of the sync error.
TEST_F(ShaftMeasuring, aSyncLossRaisesTheSyncError_evenBeforeAnySync)
{
    m_position.m_syncAtRegistration = false;
    CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    start();
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(51));
    ASSERT_NE(m_manager->getSyncLostObserver(), nullptr);
    testing::internal::CaptureStdout();
    m_manager->getSyncLostObserver()->onPosition(7, false);
    settle();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("UMS/FatalError/Default> Sync Lost on Edge 7 Direction 0"), std::string::npos) << output;
    EXPECT_NE(output.find("UMS/Error/Default> Main Motor Blocked: Sync Error"), std::string::npos) << output;
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(51));
    EXPECT_TRUE(assertions().empty());
    CCVI::CMsgCCVConditionItemStateChanged::resetTables();
}

// The minimal-time manager hears of a window's first and last receiver and
// of every limit of an active window; a full turn is never activated.
TEST_F(ShaftMeasuring, theMinimalTimeCallbackHearsActivationLimitsAndDeactivation)
{
    start();
    CWindowLog log;
    onDrive([&] {
        find("Wrap").setMinWindowTime(500, true, false);
        find("Wrap").addReceiver(&log, true);
        find("Wrap").addReceiver(&log, true);
        find("Wrap").setMinWindowTime(5, true, true);
        find("Wrap").removeReceiver(&log);
        find("Wrap").removeReceiver(&log);
        find("Wrap").setMinWindowTime(800, true, true);
    });
    EXPECT_EQ(m_minTimes.m_lines, (Strings{"activated Wrap", "limit Wrap 2147483647", "deactivated Wrap"}));
    EXPECT_EQ(find("Wrap").getMaxSpeed(), 2147483647);
    m_minTimes.m_lines.clear();
    onDrive([&] { find("Wrap").addReceiver(&log, false); });
    // The time kept while inactive is taken with the activation: 8 positions
    // in 800 µs at 144 per turn is 4160 rpm.
    EXPECT_EQ(m_minTimes.m_lines, (Strings{"activated Wrap"}));
    EXPECT_EQ(find("Wrap").getMaxSpeed(), 4160);
    onDrive([&] {
        find("Wrap").removeReceiver(&log);
        find("Full").addReceiver(&log, false);
        find("Full").removeReceiver(&log);
    });
    EXPECT_EQ(m_minTimes.m_lines, (Strings{"activated Wrap", "deactivated Wrap", "deactivated Full"}));
}

// The window "ProbeWindow" drives "doProbe1" to its state; at Info each
// crossing traces how far the shaft went on before it was told.
TEST_F(ShaftMeasuring, theProbeWindowDrivesTheProbe_andTheDeviationIsTraced)
{
    COutputLog probe;
    IOPI::IIOPointMGR::getInstance()->registerIOPoint("doProbe1", &probe);
    start();
    EXPECT_EQ(probe.take(), (Strings{"0"}));
    CWindowLog log;
    onDrive([&] { find("ProbeWindow").addReceiver(&log, true); });
    EXPECT_EQ(probe.take(), (Strings{"0"}));
    TCSI::CTraceChannelRegistry::setTraceLevel(TCSI::Channel::UMS.getId(), TCSI::kInfo);
    testing::internal::CaptureStdout();
    m_position.m_position = 13;
    m_manager->onPosition(10, true);
    settle();
    report(20, false);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(probe.take(), (Strings{"0", "1", "1"}));
    EXPECT_NE(output.find("Maximale Fensterabweichung: 3"), std::string::npos) << output;
    EXPECT_NE(output.find("Maximale Fensterabweichung: 0"), std::string::npos) << output;
    onDrive([&] { find("ProbeWindow").removeReceiver(&log); });
}

// The speed over one measuring interval (800 ms: four timer periods of 200
// ms past 500): revolutions counted at the window's entry, plus the
// positions between the two measurements.
TEST_F(ShaftMeasuring, theSpeedIsMeasuredOverEachInterval)
{
    start();
    CSpeedLog speeds;
    std::unique_ptr<UMS::CSpeedMeasuring> measuring;
    const struct {
        const char* what;
        std::int32_t rpm;
        // Positions reported forward between the two measurements.
        std::vector<std::int32_t> reports;
        std::int32_t end;
        std::vector<std::int32_t> measured;
    } cases[]{
        // 3 x 144 + 58 - 10 = 480 increments in 800,000 µs.
        {"three turns and 48", 250, {0, 8, 0, 8, 0, 8}, 58, {250}},
        {"standing", 0, {}, 58, {0}},
        // Past 0 without the entry told yet: 144 + 3 - 58 = 89 increments,
        // and the entry told later is not counted again.
        {"entry not yet told", 300, {}, 3, {46}},
        {"after the entry", 300, {0}, 3, {0}},
        // 71 x 144 increments: 5325 rpm.
        {"above 5000 rpm", 6000, {8, 0, 8, 0, 8}, 3, {}},
        {"reversal", -300, {}, 3, {0}},
    };
    m_position.m_position = 10;
    onDrive([&] { measuring = std::make_unique<UMS::CSpeedMeasuring>(*m_manager, 500, speeds); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        turnAt(c.rpm);
        advance(400);
        for (const std::int32_t position : c.reports) {
            report(position, true);
        }
        if (c.rpm > 5000) {
            for (int turn = 0; turn < 68; ++turn) {
                report(0, true);
                report(8, true);
            }
        }
        m_position.m_position = c.end;
        advance(400);
        EXPECT_EQ(speeds.m_speeds, c.measured);
        speeds.m_speeds.clear();
    }
    onDrive([&] { measuring.reset(); });
    EXPECT_EQ(find("MMP_SpeedMeasuring").getReceiverCount(), 0u);
}

// 158 is published at the start and then only for a change of more than 2
// rpm, always within 0 and 9999.
TEST_F(ShaftMeasuring, theSpeedIsPublishedBeyondTwoRpm)
{
    start();
    auto parameters = makeOn<CParameterLog>(m_driveThread, std::initializer_list<std::int32_t>{158});
    std::unique_ptr<UMS::CSpeedMsgHandler> handler;
    onDrive([&] {
        handler = std::make_unique<UMS::CSpeedMsgHandler>();
        handler->startMeasuring(*m_manager);
        for (const std::int32_t rpm : {1, 2, 3, 5, 6, 600, 598, 0}) {
            handler->onSpeedMeasured(rpm);
        }
    });
    settle();
    EXPECT_EQ(parameters->take(), (Strings{"158=0", "158=3", "158=6", "158=600", "158=0"}));
    onDrive([&] { handler.reset(); });
    destroyOn(m_driveThread, parameters);
}

// Position 72 of 144 is 180 degrees, for the query and for 151; while the
// drive stands the position is published every 100 ms when it changed, and
// the bits of the absolute position input when they changed.
TEST_F(ShaftMeasuring, thePositionIsOfferedAndPublishedInDegrees_whileTheDriveStands)
{
    maindrivetest::CTestInput absolute(3, 65535);
    IOPI::IIOPointMGR::getInstance()->registerIOPoint("eDI_AbsoluteMachinePosition", &absolute);
    m_position.m_position = 72;
    auto parameters = makeOn<CParameterLog>(m_driveThread, std::initializer_list<std::int32_t>{151, 146, 147});
    start();
    EXPECT_EQ(parameters->take(), (Strings{"151=180.0", "146=true", "147=true"}));
    std::int32_t degrees = 0;
    EXPECT_TRUE(UMSI::IActualPosition::positionDeg(degrees));
    EXPECT_EQ(degrees, 180);

    UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender drive;
    drive.sendMsgUMSDriveState(0);
    settle();
    advance(100);
    EXPECT_TRUE(parameters->take().empty()) << "nothing changed";
    m_position.m_position = 36;
    absolute.m_value = 2;
    advance(100);
    EXPECT_EQ(parameters->take(), (Strings{"151=90.0", "146=false"}));

    drive.sendMsgUMSDriveState(1);
    settle();
    m_position.m_position = 0;
    advance(300);
    EXPECT_TRUE(parameters->take().empty()) << "not while the drive runs";
    drive.sendMsgUMSDriveState(0);
    settle();
    advance(100);
    EXPECT_EQ(parameters->take(), (Strings{"151=0.0"}));
    destroyOn(m_driveThread, parameters);
}

}  // namespace
