// The main drive in the running program: a host's script drives the simulated main motor and reads what the drive set up.
#include "HostLinkProgramTest.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <string>

namespace hostlinkbb {
namespace {

std::string element(const std::string& type, const std::string& attributes)
{
    return "<Element v=\"" + type + "\">" + attributes + "</Element>";
}

std::string checkInput(const std::string& name, int value, int timeoutMs)
{
    return element("CCmdIOPDigitalInputCheckValue", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><Name>" +
                                                        name + "</Name><Value>" + std::to_string(value) +
                                                        "</Value><PollingTimeMs>20"
                                                        "</PollingTimeMs>");
}

class MainDriveProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        // The power-down observer watches from the start step on: the test
        // waits for the start banner.
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4");
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(waitForChannels(*m_host, {2}));
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("UMS_CDrive/Error"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    static bool waitForChannels(hostlink::CHostLinkClient& host, std::set<std::uint8_t> channels)
    {
        if (!host.sendRaw(std::string("\x00\x00\x01\x04\x00\x00\x00\x03\x00\x00\x00", 11))) {
            return false;
        }
        while (!channels.empty()) {
            const std::optional<std::string> control = host.receiveMessageOn(0, kReplyLimitMs);
            if (!control.has_value()) {
                return false;
            }
            if (control->size() == 8 && (*control)[0] == 1) {
                channels.erase(static_cast<std::uint8_t>((*control)[4]));
            }
        }
        return true;
    }

    // Runs `commands` as a composite from the data directory's file `name`;
    // how it ended.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        std::ofstream(m_link.run().dataDirectory() / name)
            << "<root><CCmdComposite><Commands>" << commands << "</Commands></CCmdComposite></root>";
        const std::string object =
            "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
            "TYPE=\"CCmdFromFile\"><FileName>\"" +
            name + "\"</FileName></Element></Commands></CCmdComposite></OBJECT>";
        if (!m_host->sendMessage(2, hostlink::frameScript(object))) {
            return "not sent";
        }
        const std::optional<std::string> response = m_host->receiveMessageOn(2, 3 * kReplyLimitMs);
        const std::optional<std::string> result =
            response.has_value() ? hostlink::unframeScriptResponse(*response) : std::nullopt;
        if (!result.has_value()) {
            return "no answer";
        }
        for (const char* ending : {"onCmdExecuterSuccessful", "onCmdExecuterFailed"}) {
            if (result->find(ending) != std::string::npos) {
                return ending;
            }
        }
        return *result;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

// The drive sets the direction forward when it starts; the simulated motor
// turns at the rpm an output value stands for; the power-down stops it.
TEST_F(MainDriveProgram, theMotorTurnsAtTheCalibratedSpeed_andThePowerDownStopsIt)
{
    EXPECT_EQ(runFile("direction.xml", checkInput("diUmsAbDirection", 1, 5000)), "onCmdExecuterSuccessful");
    EXPECT_EQ(
        runFile("turn.xml", element("CCmdIOPAnalogOutputSetValue", "<Name>aoMainMotor</Name><Value>31750</Value>") +
                                checkInput("diSpeed2", 600, 2000)),
        "onCmdExecuterSuccessful");
    EXPECT_EQ(
        runFile("powerdown.xml", element("CCmdMsg",
                                         "<Message TYPE=\"CMsgPFEChangeItemValue\"><itemId>PowerDownSensor</itemId>"
                                         "<value>1</value></Message>") +
                                     checkInput("diSpeed2", 0, 5000)),
        "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
