// The thread-tension analysis: one frame of samples from a UART (a test point standing in for the tension meter), two window averages and the replay.
#include "CommandsFixture.h"
#include "CTestUartPoint.h"

#include "IOPI/BindingAndSerialCommandCreators.h"
#include "IOPI/CCmdIOPUartReadAndAnalyseThreadTension.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cmdtest {
namespace {

using IOPI::CCmdIOPUartReadAndAnalyseThreadTension;

// Each sample as text ended by NUL, then the line feed.
std::string frame(std::initializer_list<std::string> samples)
{
    std::string bytes;
    for (const std::string& sample : samples) {
        bytes += sample;
        bytes.push_back('\0');
    }
    return bytes + "\r\n";
}

std::string tension(std::int32_t frameSize, std::int32_t window1, std::int32_t size1, std::int32_t window2,
                    std::int32_t size2, const std::string& device = "TensionMeter")
{
    const auto tag = [](const std::string& name, const std::string& value) {
        return "<" + name + ">" + value + "</" + name + ">";
    };
    return element("CCmdIOPUartReadAndAnalyseThreadTension",
                   tag("UartDeviceName", device) + tag("Window1", std::to_string(window1)) +
                       tag("Window1Size", std::to_string(size1)) + tag("Window1Variable", "Window1Variable") +
                       tag("Window2", std::to_string(window2)) + tag("Window2Size", std::to_string(size2)) +
                       tag("Window2Variable", "Window2Variable") + tag("ActualValueTraceVariable", "Actual") +
                       tag("Window1TraceVariable", "Trace1") + tag("Window2TraceVariable", "Trace2") +
                       tag("FrameSize", std::to_string(frameSize)));
}

// Records every change of the watched variables, in order.
class CVariableLog : public CMDI::CCmdSession::CVariableContext::IVariableChangedCB {
public:
    void onVariableChanged(const std::string& name, double value) override
    {
        changes.push_back(name + "=" + std::to_string(value));
    }
    std::vector<std::string> changes;
};

class ThreadTension : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        IOPI::registerBindingAndSerialCommandCreators();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR::getInstance()->registerIOPoint("TensionMeter", &m_meter);
    }
    void TearDown() override
    {
        finish();
        settle();
        EXPECT_FALSE(m_meter.isClaimed()) << "the device keeps the point claimed";
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("TensionMeter");
        CommandsFixture::TearDown();
    }

    // Starts `command` alone in a script and lets the meter send `bytes`.
    std::string measure(const std::string& command, const std::string& bytes)
    {
        if (!start(makeScript({command}))) {
            return "not loaded";
        }
        settle();
        m_meter.deviceSends(bytes);
        settle();
        return m_client.getResult();
    }

    CTestUartPoint m_meter;
};

TEST(ThreadTensionWindows, startAndWidthGiveTheSamplesCovered)
{
    struct SCase {
        std::int32_t start;
        std::int32_t size;
        std::int32_t first;
        std::int32_t last;
        std::int32_t count;
    };
    for (const SCase& item : std::vector<SCase>{
             {210, 5, 0, 2, 3}, {215, 0, 2, 2, 1}, {210, 10, 0, 4, 5}, {222, 10, 4, 8, 5}, {213, 2, 1, 1, 1}}) {
        const auto window = CCmdIOPUartReadAndAnalyseThreadTension::computeWindow(item.start, item.size);
        EXPECT_EQ(window.first, item.first) << item.start << "/" << item.size;
        EXPECT_EQ(window.last, item.last) << item.start << "/" << item.size;
        EXPECT_EQ(window.count, item.count) << item.start << "/" << item.size;
    }
}

TEST_F(ThreadTension, aFullFrameSetsBothWindowAverages)
{
    EXPECT_EQ(measure(tension(4, 210, 5, 215, 0), frame({"1", "2", "3", "4"})), "successful");
    EXPECT_EQ(variable("Window1Variable"), 2.0);
    EXPECT_EQ(variable("Window2Variable"), 3.0);
    EXPECT_EQ(variable("Actual"), 4.0) << "the replay ends with the last sample";
}

TEST_F(ThreadTension, aShortFrameIsReportedReplayedAndStillSucceeds)
{
    beginTrace();
    EXPECT_EQ(measure(tension(4, 210, 5, 215, 0), frame({"1", "2", "3"})), "successful");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("received only: 3 values!"), std::string::npos) << trace;
    EXPECT_EQ(variable("Window1Variable"), -9999.0) << "no average";
    EXPECT_EQ(variable("Window2Variable"), -9999.0);
    EXPECT_EQ(variable("Actual"), 3.0);
}

TEST_F(ThreadTension, aWindowOutsideTheFrameSetsNoAverageAndFails)
{
    beginTrace();
    // Window 2 starts at sample 4 of a frame of 4.
    EXPECT_EQ(measure(tension(4, 210, 5, 220, 0), frame({"1", "2", "3", "4"})), "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("Window2 lies outside the frame"), std::string::npos) << trace;
    EXPECT_EQ(variable("Window1Variable"), -9999.0) << "checked before either average";
    EXPECT_EQ(variable("Window2Variable"), -9999.0);
    EXPECT_EQ(variable("Actual"), 4.0) << "still replayed";
}

TEST_F(ThreadTension, samplesAreReadAsTheNumberTheyBeginWith)
{
    beginTrace();
    // Equal neighbours are kept apart; an empty sample is 0; a stray letter
    // is reported and skipped; ";" ends the number.
    EXPECT_EQ(measure(tension(5, 210, 0, 213, 0), frame({"5", "5", "", "1x2", "7.5;3"})), "successful");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("Invalid char received: 0x78"), std::string::npos) << trace;
    EXPECT_EQ(variable("Window1Variable"), 5.0);
    EXPECT_NEAR(variable("Window2Variable"), 5.00001, 1e-9);
    EXPECT_EQ(variable("Actual"), 7.5);
}

TEST_F(ThreadTension, theReplayMovesTheWindowTracesEveryStep)
{
    ASSERT_TRUE(start(makeScript({tension(2, 213, 0, 210, 0)})));
    settle();
    CVariableLog log;
    onScriptThread([&] { m_executer->getSession().getVariableContext(true)->addCallback(&log); });
    m_meter.deviceSends(frame({"8", "9"}));
    settle();
    onScriptThread([&] { m_executer->getSession().getVariableContext(true)->removeCallback(&log); });
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(log.changes, (std::vector<std::string>{"Window1Variable=9.000000", "Window2Variable=8.000000",
                                                     "Actual=8.000000", "Trace1=0.000001", "Trace2=100.000001",
                                                     "Actual=9.000000", "Trace1=100.000002", "Trace2=0.000002"}));
}

TEST_F(ThreadTension, aMissingDeviceFailsAtOnce)
{
    beginTrace();
    EXPECT_EQ(runScript(makeScript({tension(4, 210, 5, 215, 0, "NoSuchMeter")})), "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("No Uart: NoSuchMeter existing!"), std::string::npos) << trace;
}

}  // namespace
}  // namespace cmdtest
