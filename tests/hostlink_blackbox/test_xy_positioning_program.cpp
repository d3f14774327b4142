// The XY positioning in the running program: the axes start at 0, and a host's scripts calibrate them and move the
// hoop while it watches the position reports.
#include "HostLinkProgramTest.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

std::string encodeText(const std::string& text)
{
    return hostlink::encodeText(text).value_or(std::string());
}

std::string coordinate(const char* name, const char* value)
{
    return std::string("<") + name + "><IsNull>0</IsNull><Value>" + value + "</Value></" + name + ">";
}

std::string traceStepper(const char* input, const char* text)
{
    return "<Element v=\"CCmdIOPAnalogInputToVariable\"><Name>" + std::string(input) +
           "</Name><Variable>pos</Variable></Element><Element v=\"CCmdTraceVariable\"><Variable>pos</Variable>"
           "<Level>Error</Level><Text>" +
           text + "</Text><TextAfter>.</TextAfter></Element>";
}

class XYPositioningProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        m_link.run().writeTraceLevels("SYM=4 CMsgEXYMoveStateChanged=4");
        // An input that shows where the X axis stepper stands.
        const std::filesystem::path file = m_link.run().dataDirectory() / "Emulator" / "SimulatedMachine1.xml";
        std::string network = testsupport::readFile(file);
        const std::size_t end = network.rfind("</Expressions>");
        ASSERT_NE(end, std::string::npos);
        network.insert(
            end,
            "<e><Key>aiTestEbyX</Key><Value v=\"AnalogInputPoint\"><Attributes>"
            "<e><Key>PointId</Key><Value v=\"Attribute\"><Type>String</Type><Value>aiTestEbyX</Value></Value></e>"
            "<e><Key>Description</Key><Value v=\"Attribute\"><Type>String</Type><Value>X</Value></Value></e>"
            "<e><Key>RangeMin</Key><Value v=\"Attribute\"><Type>UnsignedInteger</Type><Value>0</Value></Value></e>"
            "<e><Key>RangeMax</Key><Value v=\"Attribute\"><Type>UnsignedInteger</Type><Value>10</Value></Value></e>"
            "</Attributes><Expressions><e><Key>Value</Key><Value v=\"ExpressionReference\"><Attributes>"
            "<e><Key>ReferencedExpression</Key><Value v=\"Attribute\"><Type>String</Type><Value>stEbyX"
            "</Value></Value></e></Attributes></Value></e></Expressions></Value></e>");
        std::ofstream(file, std::ios::trunc) << network;
        m_host = startAndConnectOnceStarted({2, 5, 6});
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(m_host->sendMessage(
            5, encodeText("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>"
                          "\"CMsgEXYMoveStateChanged\"</MessageName></CMessageReceiver>")));
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("Unknown Window"), std::string::npos) << line;
                EXPECT_EQ(line.find("EXYCorvel/Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("Failed to load File"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Runs `commands` as a composite from the data directory's file `name`;
    // how it ended. The position reports forwarded meanwhile are kept.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands, [this](const hostlink::SMessage& message) {
            if (message.channel == 5) {
                m_reports.push_back(message.payload);
            }
        });
    }

    // The reports forwarded since the last call (with those still on their way).
    std::vector<std::string> takeReports()
    {
        while (const std::optional<std::string> message = m_host->receiveMessageOn(5, 300)) {
            m_reports.push_back(*message);
        }
        std::vector<std::string> reports;
        reports.swap(m_reports);
        return reports;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::string> m_reports;
};

TEST_F(XYPositioningProgram, theAxesStartAtZero_aMoveThereSucceedsAtOnce)
{
    // "TimeoutMs" 0 fails every command that has to wait.
    EXPECT_EQ(runFile("zero.xml", "<Element v=\"CCmdEXYMoveToPositionMm\">" + coordinate("PositionX", "0.0") +
                                      coordinate("PositionY", "0.0") +
                                      "<Behavior>1</Behavior><TimeoutMs>0</TimeoutMs></Element>"),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(XYPositioningProgram, aHostCalibratesAndMovesTheHoop)
{
    EXPECT_EQ(runFile("calibrate.xml", "<Element v=\"CCmdEXYStepperCalibrate\"><TimeoutMs>10000</TimeoutMs></Element>"),
              "onCmdExecuterSuccessful");
    std::vector<std::string> reports = takeReports();
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find("CMsgEXYMoveStateChanged"), std::string::npos) << reports.back();

    // The shaft stands inside the windows: behaviour 1 starts at once.
    EXPECT_EQ(runFile("move.xml", "<Element v=\"CCmdEXYMoveToPositionMm\">" + coordinate("PositionX", "10.0") +
                                      coordinate("PositionY", "-5.0") +
                                      "<Behavior>1</Behavior><TimeoutMs>2000</TimeoutMs></Element>" +
                                      traceStepper("aiTestEbyX", "stEbyX at")),
              "onCmdExecuterSuccessful");
    reports = takeReports();
    ASSERT_FALSE(reports.empty());
    const std::string& last = reports.back();
    EXPECT_NE(last.find("<Value>1.000000e+01 </Value>"), std::string::npos) << last;
    EXPECT_NE(last.find("<Value>-5.000000e+00 </Value>"), std::string::npos) << last;
    EXPECT_TRUE(m_link.run().waitForLine("CCmdTraceVariable: stEbyX at 200 ."));
    EXPECT_TRUE(m_link.run().waitForLine("CEXYHandler:  PositionX: 10mm PositionY: -5mm "));

    EXPECT_EQ(runFile("list.xml",
                      "<Element v=\"CCmdEXYMoveToPositionMmList\"><DelayInMs>100</DelayInMs>"
                      "<Behavior>2</Behavior><TimeoutMs>5000</TimeoutMs><Positions>"
                      "<e><Element v=\"CXYPositionMm\"><X>1.0</X><Y>1.0</Y></Element></e>"
                      "<e><Element v=\"CXYPositionMm\"><X>2.0</X><Y>1.0</Y></Element></e>"
                      "<e><Element v=\"CXYPositionMm\"><X>2.0</X><Y>3.0</Y></Element></e>"
                      "</Positions></Element>" +
                          traceStepper("aiTestEbyX", "stEbyX after the list at")),
              "onCmdExecuterSuccessful");
    reports = takeReports();
    // Each position is reached with both coordinates known.
    std::size_t complete = 0;
    for (const std::string& report : reports) {
        complete += report.find("<IsNull>1") == std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(complete, 3U);
    EXPECT_TRUE(m_link.run().waitForLine("CCmdTraceVariable: stEbyX after the list at 40 ."));
}

}  // namespace
}  // namespace hostlinkbb
