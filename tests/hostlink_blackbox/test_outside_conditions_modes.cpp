// Input from a host that used to bring the machine down: condition items without a name, run modes nobody serves, I2C and stepper commands beyond their device, a script that takes every message timer.
#include "HostLinkProgramTest.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using testsupport::element;

std::string encodeText(const std::string& text)
{
    return hostlink::encodeText(text).value_or(std::string());
}

std::string longVariant(const std::string& name, int value)
{
    return testsupport::variant(name, 2, std::to_string(value));
}

std::string modeChange(const std::string& runMode)
{
    return element("CCmdMACChangeSystemMode", "<RunMode>" + runMode + "</RunMode><SubMode></SubMode>");
}

// Every test ends the same way: the machine still runs, said nothing fatal,
// answered the host, and a change to Service still works.
class OutsideConditionsAndModes : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_link.start());
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {2, 6}));
        // The first mode is set before any test asks for another.
        ASSERT_EQ(runFile("sewing.xml", element("CCmdMACCheckSystemMode",
                                                "<TimeoutMs>60000</TimeoutMs><RunMode>Sewing</RunMode>"
                                                "<SubMode></SubMode>")),
                  "onCmdExecuterSuccessful");
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            EXPECT_TRUE(m_link.run().isRunning());
            EXPECT_EQ(runFile("service.xml",
                              modeChange("Service") + element("CCmdMACCheckSystemMode",
                                                              "<TimeoutMs>1000</TimeoutMs><RunMode>Service</RunMode>"
                                                              "<SubMode></SubMode>")),
                      "onCmdExecuterSuccessful");
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("Memory Pool empty"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Says the host is ready and waits until every channel of `channels` is announced.

    // Writes `commands` as a composite into the data directory's file `name`
    // and runs it as the host's script; how it ended ("onCmdExecuterSuccessful",
    // "onCmdExecuterFailed", "no answer").
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands);
    }

    // Injects a message on channel 6; whether the host got its answer.
    bool inject(const std::string& type, const std::string& attributes)
    {
        return m_host->sendMessage(6, encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type +
                                                 "\">" + attributes + "</Message></CMessageSender>")) &&
               m_host->receiveMessageOn(6, kReplyLimitMs).has_value();
    }

    bool sawLine(const std::string& text) { return m_link.run().waitForLine(text); }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(OutsideConditionsAndModes, injectedConditionItemMessagesWithoutAName_areRefusedWithAnErrorLine)
{
    EXPECT_TRUE(inject("CMsgCCVConditionItemViolated", "<ConditionItemName>\"\"</ConditionItemName>"));
    EXPECT_TRUE(inject("CMsgCCVConditionItemStateChanged",
                       "<ConditionItemName>\"\"</ConditionItemName><FulFilled>1 </FulFilled>"
                       "<NeedsUserConfirmation>0 </NeedsUserConfirmation>"));
    EXPECT_TRUE(sawLine("CCV/Error/Default> CMsgCCVConditionItemViolated without an item name not delivered"));
    EXPECT_TRUE(sawLine("CCV/Error/Default> CMsgCCVConditionItemStateChanged without an item name not delivered"));
}

TEST_F(OutsideConditionsAndModes, runModesNobodyServes_areRefusedFromAScriptAndFromAnInjectedMessage)
{
    EXPECT_EQ(runFile("quilt.xml", modeChange("QuiltMotion")), "onCmdExecuterFailed");
    EXPECT_EQ(runFile("home.xml", modeChange("Home")), "onCmdExecuterFailed");
    EXPECT_TRUE(sawLine("MAC/Error/Default> Mode change from 'Sewing' to 'QuiltMotion' is not allowed!"));
    EXPECT_TRUE(sawLine("MAC/Error/Default> Mode change from 'Sewing' to 'Home' is not allowed!"));

    EXPECT_TRUE(inject("CMsgMACChangeSystemMode", "<RunMode>9 </RunMode><SubMode>0 </SubMode>"));
    EXPECT_TRUE(inject("CMsgMACChangeSystemMode", "<RunMode>7 </RunMode><SubMode>0 </SubMode>"));
    EXPECT_EQ(runFile("still.xml", element("CCmdMACCheckSystemMode",
                                           "<TimeoutMs>1000</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>")),
              "onCmdExecuterSuccessful");
}

TEST_F(OutsideConditionsAndModes, i2cCommandsBeyondTheEeprom_failAndTheFileNeverGrowsBeyondIt)
{
    const std::string device = "<IicDeviceName>IO_IicDevice</IicDeviceName>";
    EXPECT_EQ(runFile("write.xml", element("CCmdIOPIicDeviceWrite", device + "<StartAddress>200000000</StartAddress>"
                                                                             "<AsciiData>x</AsciiData>")),
              "onCmdExecuterFailed");
    EXPECT_EQ(runFile("read.xml", element("CCmdIOPIicDeviceRead", device + "<StartAddress>4096</StartAddress>")),
              "onCmdExecuterFailed");
    EXPECT_EQ(runFile("edge.xml", element("CCmdIOPIicDeviceWrite", device + "<StartAddress>4095</StartAddress>"
                                                                            "<AsciiData>xy</AsciiData>")),
              "onCmdExecuterFailed");
    EXPECT_TRUE(
        sawLine("CCmdIOPIicDeviceWrite: 1 bytes at address 200000000 do not fit the 4096 bytes of "
                "IO_IicDevice"));
    EXPECT_EQ(runFile("inside.xml", element("CCmdIOPIicDeviceRead", device + "<StartAddress>4095</StartAddress>")),
              "onCmdExecuterSuccessful");
    const std::filesystem::path eeprom = m_link.run().dataDirectory() / "EEPROM";
    ASSERT_TRUE(std::filesystem::exists(eeprom));
    EXPECT_LE(std::filesystem::file_size(eeprom), 4096U);
}

TEST_F(OutsideConditionsAndModes, aStepperMoveBeyondItsAxis_isRefusedAtOnce)
{
    EXPECT_EQ(runFile("move.xml",
                      element("CCmdIOPStepperSetMotionStrategy",
                              "<StepperName>stFabricFeedY</StepperName><FileName>StepperRampStrategies.xml</FileName>"
                              "<StrategyName>Default</StrategyName>") +
                          element("CCmdIOPStepperMove",
                                  "<Name>stFabricFeedY</Name><QuaterSteps>2000000000"
                                  "</QuaterSteps><MotionMode></MotionMode><Forward>1"
                                  "</Forward><EndCondition></EndCondition><DigitalInput>"
                                  "</DigitalInput>")),
              "onCmdExecuterFailed");
    EXPECT_TRUE(
        sawLine("PFE/Error/Default> StepperOutputPoint 'stFabricFeedY': a move of 2000000000 steps is "
                "beyond its axis of"));
}

// The presser foot's violation waits 600 ms on a message timer. A script
// holds every timer slot with polling bindings and raises the foot: the
// violation must still be published, and the gate works again afterwards.
TEST_F(OutsideConditionsAndModes, aScriptHoldingEveryMessageTimer_leavesThePresserFootGateClosed)
{
    std::string bindings;
    for (int index = 0; index < 64; ++index) {
        bindings +=
            element("CCmdIOPInputToVariablePermanently", "<Name>diSpeed2</Name><Variable>v" + std::to_string(index) +
                                                             "</Variable><PollingTimeMs>600000</PollingTimeMs>");
    }
    const auto foot = [](int up) {
        return element("CCmdPARParameterChanged", "<ParamName>VXK_PRESSER_FOOT_IS_UP</ParamName>" +
                                                      longVariant("ParamValue", up) + longVariant("ParamMinValue", 0) +
                                                      longVariant("ParamMaxValue", 1));
    };
    // The broadcast reaches the condition server on its own thread: the
    // check waits a little for it.
    const std::string lowered =
        element("CCmdWait", "<TimeoutMs>300</TimeoutMs>") +
        element("CCmdCCVConditionItemIsFulfilled", "<ConditionItemName>PresserFootLowered</ConditionItemName>");
    ASSERT_EQ(runFile("down.xml", foot(0) + lowered), "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile("full.xml", bindings + foot(1) + element("CCmdWait", "<TimeoutMs>1000</TimeoutMs>")),
              "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile("check.xml", lowered), "onCmdExecuterFailed") << "the raised foot reports lowered";
    EXPECT_EQ(runFile("again.xml", foot(0) + lowered), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
