// Diagnostics in the running system: a run-mode change seen by a connected trace monitor (the banners as records
// the host's client prints), a fatal exception that makes the system fatal.
#include "StartupFixture.h"

#include "EXM/CExmMGR.h"
#include "EXMI/Exceptions.h"
#include "TCS/CMonitorCB.h"
#include "TCS/CTraceCB.h"
#include "TCS/CTraceController.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "oxf/OMThread.h"
#include "support/CFakeProtokollPort.h"

#include "CTraceMonitor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::encodeULong;

// Adds nothing to the life-cycle fixture; it gives these tests a suite name of their own.
class TraceMonitorBanners : public startuptest::CLifeCycleFixture {};

TEST_F(TraceMonitorBanners, aRunModeChangeReachesTheMonitorAsRecordsAndADisconnectResetsTheLevels)
{
    startuptest::CTestModeMaster master(m_journal);
    // The component gets a pointer to the local master and has to have it before boot().
    add("A").modeMaster = &master;
    boot();

    OMThread thread("TCS", 26, 0, 200);
    auto controller = std::make_unique<TCS::CTraceController>(&thread);
    TCS::CMonitorCB monitorCB;
    TCS::CTraceCB traceCB;
    monitorCB.setController(controller.get());
    traceCB.setController(controller.get());
    testsupport::CFakeProtokollPort monitorPort(81, &monitorCB);
    testsupport::CFakeProtokollPort tracePort(80, &traceCB);
    controller->setChannels(&monitorPort, &tracePort);
    // The controller in use is remembered so that it can be put back before the local one is
    // destroyed.
    TCSI::ITraceController* const previous = TCSI::getTraceController();
    TCSI::setTraceController(controller.get());
    ASSERT_TRUE(controller->startBehavior());
    settle();

    // The client: the channel list, then "SYM" at Info.
    TCSI::Channel::SYM.setCurrentLevel(TCSI::Channel::SYM.getDefaultLevel());
    // The single number 0 asks for the channel list, which is decoded below from the first message
    // sent back.
    monitorPort.deliver(encodeULong(0));
    settle();
    const std::vector<std::string> status = monitorPort.takeSent();
    ASSERT_FALSE(status.empty());
    const auto channels = hostlink::decodeChannelList(status.front());
    ASSERT_TRUE(channels.has_value());
    std::map<std::uint32_t, std::string> names;
    std::uint32_t symId = 0;
    for (const hostlink::STraceChannel& channel : *channels) {
        names.emplace(channel.id, channel.name);
        if (channel.name == "SYM") {
            symId = channel.id;
        }
    }
    monitorPort.deliver(encodeULong(3) + encodeULong(symId) + encodeULong(4));
    settle();
    // Throws away the records traced so far, so that the next takeSent() returns what the mode
    // change produces.
    tracePort.takeSent();

    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeService, 14, &master);
    settle();

    std::vector<std::string> printed;
    for (const std::string& message : tracePort.takeSent()) {
        for (const hostlink::STraceRecord& record : hostlink::decodeTraceRecords(message)) {
            // For "SYM/Info/Master> 1.234 *** Start" the first part keeps everything up to and
            // including "> ", and the second part starts behind the blank that follows 1.234,
            // giving "SYM/Info/Master> *** Start".
            const std::string line = hostlink::formatRecord(record, names);
            // Without the time item ("s.mmm ").
            printed.push_back(line.substr(0, line.find("> ") + 2) +
                              line.substr(line.find(' ', line.find("> ") + 2) + 1));
        }
    }
    const std::string entering =
        "SYM/Info/Master> ******** Entering " + SYMI::formatRunMode(SYMI::kRunModeService, 14) + " *********";
    std::vector<std::string> banners;
    for (const std::string& line : printed) {
        // Other records may lie between the banners; these are dropped, but the order of the three
        // banners is checked.
        if (line.find("***") != std::string::npos) {
            banners.push_back(line);
        }
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"SYM/Info/Master> *** Preparing Mode Change **", entering,
                                                 "SYM/Info/Master> ********** Start ***********"}));

    traceCB.protokollConnectionFailed();
    settle();
    EXPECT_EQ(TCSI::Channel::SYM.getCurrentLevel(), TCSI::Channel::SYM.getDefaultLevel());
    EXPECT_FALSE(controller->isMonitorConnected());

    // The ports and callbacks are declared after the controller and would be destroyed before it.
    // Therefore tracing is first switched back, then the ports are detached, and the controller
    // goes while they still exist.
    TCSI::setTraceController(previous);
    controller->setChannels(nullptr, nullptr);
    controller.reset();
    // The level belongs to the global channel and would otherwise carry over into later tests.
    TCSI::Channel::SYM.setCurrentLevel(TCSI::kInfo);
}

TEST_F(TraceMonitorBanners, aFatalExceptionOfAComponentMakesTheSystemFatal)
{
    startuptest::CTestModeMaster master(m_journal);
    add("A").modeMaster = &master;
    boot();
    OMThread thread("EXM", 5, 0, 100);
    {
        EXM::CExmMGR exceptions;
        // The manager needs its thread before its subsystem is created; the inner block ends the
        // manager before that thread goes.
        exceptions.setThread(&thread);
        exceptions.doCreateSubSystem();
        // The exception is handled asynchronously, so settle() has to run before the journal and
        // the trace are checked.
        exceptions.throwException(new EXMI::CVXK_HwError("board lost", EXMI::kSeverityFatal));
        settle();
    }

    EXPECT_THAT(symLines(), ::testing::Contains("******* Fatal Error ******** in Sewing"));
    EXPECT_THAT(m_journal.namesOf("fatalError"), ::testing::ElementsAre("A"));
}

}  // namespace
