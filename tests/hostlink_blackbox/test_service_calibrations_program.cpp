// The service calibrations in the running program, driven by a host as the service screens would: the thread-tension calibration without a sensor and the buttonhole sensor calibration against the emulated sensor.
#include "HostLinkProgramTest.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>

namespace hostlinkbb {
namespace {

// The system manager's line once a mode change has reached every component.
constexpr const char* kModeEntered = "EnteringRunMode elapsed";

// The send line of the tension stepper's state at 0.
const std::string kAtZero = "IsNull=0     Value=0     MinSteps=0   MaxSteps=800";

using testsupport::tag;

// A script command that waits up to `timeoutMs` for the long parameter `name` to hold `value`.
std::string checkLong(const std::string& name, std::int32_t value, int timeoutMs)
{
    return "<Element v=\"CCmdPARCheckParameter\">" + tag("TimeoutMs", std::to_string(timeoutMs)) +
           tag("ParamName", name) + "<ParamValue v=\"VARIANT\">" + tag("VARIANT_TYPE", "2") +
           tag("VARIANT_VALUE", std::to_string(value)) + "</ParamValue></Element>";
}

class ServiceCalibrationsProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        m_link.run().writeTraceLevels("SYM=4 CMsgTTAStepperStateChanged=4 CMsgMACSystemModeChanged=4");
        m_host = startAndConnectOnceStarted({1, 2, 5, 6});
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(subscribe("CMsgSRCTestResponse"));
        // Messages sent during the start wait until the start has ended, the start's system mode among
        // them, which would switch a calibration begun before it off again. The program version is
        // published with them: once it is there, so is the system mode.
        const std::optional<std::int32_t> version = bannerVersion();
        ASSERT_TRUE(version.has_value());
        ASSERT_EQ(runFile(*m_host, "started.xml", checkLong("VXK_SW_VERSION", *version, 20000)),
                  "onCmdExecuterSuccessful");
        // On a busy machine the start's system mode can still come after the
        // version: the calibration waits until the tension apparatus took it.
        ASSERT_TRUE(tensionTookTheStartsMode()) << "the start's system mode did not reach the tension apparatus";
    }
    bool tensionTookTheStartsMode()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            for (const std::string& line : m_link.run().lines()) {
                if (line.find("CMsgMACSystemModeChanged/Info/In>") != std::string::npos &&
                    line.find(" TTA: processed") != std::string::npos) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("MemoryPoolEmpty"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // The version of the start's banner ("..._V38.01.40 ...") as the machine publishes it: 380140.
    std::optional<std::int32_t> bannerVersion()
    {
        static const std::regex kVersion("_V(\\d+)\\.(\\d+)\\.(\\d+) ");
        for (const std::string& line : m_link.run().lines()) {
            std::smatch match;
            if (std::regex_search(line, match, kVersion)) {
                return std::stoi(match[1].str()) * 10000 + std::stoi(match[2].str()) * 100 + std::stoi(match[3].str());
            }
        }
        return std::nullopt;
    }
    bool inject(const std::string& type, const std::string& attributes)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                 attributes + "</Message></CMessageSender>");
        if (!text.has_value() || !m_host->sendMessage(6, *text)) {
            return false;
        }
        return m_host->receiveMessageOn(6, kReplyLimitMs).has_value();
    }
    bool subscribe(const std::string& className)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>\"" +
                                 className + "\"</MessageName></CMessageReceiver>");
        return text.has_value() && m_host->sendMessage(5, *text);
    }
    // The next test response forwarded on channel 5 within `limitMs`.
    std::optional<int> awaitResponse(int limitMs)
    {
        static const std::regex kResponse("Response>\\s*\"?(\\d)");
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> forwarded = m_host->receiveMessageOn(5, 200);
            std::smatch match;
            if (forwarded.has_value() && std::regex_search(*forwarded, match, kResponse)) {
                return std::stoi(match[1].str());
            }
        }
        return std::nullopt;
    }
    std::size_t countLines(const std::string& text)
    {
        std::size_t count = 0;
        for (const std::string& line : m_link.run().lines()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    bool waitForMore(const std::string& text, std::size_t before)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (countLines(text) > before) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    bool testCommand(int command)
    {
        return inject("CMsgSRCTestCommand", "<Command>" + std::to_string(command) + " </Command>");
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(ServiceCalibrationsProgram, aTensionCalibrationWithoutSensor_failsAfterFiveSeconds)
{
    ASSERT_TRUE(inject("CMsgTTASetApparatusMode", "<Mode>1 </Mode>"));
    ASSERT_TRUE(testCommand(0));
    EXPECT_EQ(awaitResponse(3 * kReplyLimitMs), 1);
    // The burn-in position of the shipped point.
    EXPECT_TRUE(waitForMore("IsNull=0     Value=150     MinSteps=0   MaxSteps=800", 0));
    const std::size_t atZero = countLines(kAtZero);
    ASSERT_TRUE(inject("CMsgSRCTestResponse", "<Response>1 </Response>"));
    EXPECT_TRUE(m_link.run().waitForLine("FAILED! Communication timeout to sensor!", std::chrono::seconds(15)));
    // The service's own response may be forwarded first.
    std::optional<int> response = awaitResponse(3 * kReplyLimitMs);
    if (response == 1) {
        response = awaitResponse(3 * kReplyLimitMs);
    }
    EXPECT_EQ(response, 4);
    EXPECT_EQ(runFile(*m_host, "result.xml", checkLong("SRC_VALUE_LONG", 4, 2000)), "onCmdExecuterSuccessful");
    EXPECT_TRUE(waitForMore(kAtZero, atZero));
}

TEST_F(ServiceCalibrationsProgram, theButtonholeCalibration_findsTheEmulatedSensorsSensitivities)
{
    for (const char* item : {"AttachSewPresserFoot", "PresserFootLowered", "MainDriveUnblocked"}) {
        ASSERT_TRUE(inject("CMsgCCVConditionItemStateChanged",
                           std::string("<ConditionItemName>\"") + item +
                               "\"</ConditionItemName><FulFilled>1 </FulFilled><NeedsUserConfirmation>0 "
                               "</NeedsUserConfirmation>"));
    }
    // The test command goes only once every component entered the sub mode (the calibration and the service
    // area's script runner both serve it from then on).
    // Asked by a script command, which asks again when the change is refused
    // because the start-up's own change has not ended yet.
    const std::size_t entered = countLines(kModeEntered);
    ASSERT_EQ(runFile(*m_host, "calibrationmode.xml",
                      "<Element v=\"CCmdMACChangeSystemMode\"><RunMode>Service</RunMode>"
                      "<SubMode>CalibrationButtonhole</SubMode></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CalibrationButtonhole", std::chrono::seconds(15)));
    ASSERT_TRUE(waitForMore(kModeEntered, entered));
    ASSERT_TRUE(testCommand(0));
    EXPECT_EQ(awaitResponse(3 * kReplyLimitMs), 1);
    EXPECT_EQ(awaitResponse(60000), 3);
    EXPECT_EQ(runFile(*m_host, "sensitivities.xml",
                      checkLong("SRC_CALIBRATION_LMS_SENSITIVITY_A", 90, 2000) +
                          checkLong("SRC_CALIBRATION_LMS_SENSITIVITY_B", 110, 2000)),
              "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
