// The shipped embroidery scripts in the running program, as a host sees it: the module attached on the panel, host
// scripts on channel 2 with the embroidery commands, the hoop status forwarded on channel 5. Calibration and hoop
// detection answered by the scripts, the hoop centre, a relative move and a design load.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// The value of `field` in the last forwarded hoop status, or nullopt.
std::optional<long> fieldOf(const std::string& payload, const std::string& field)
{
    const std::string open = "<" + field + ">";
    const std::size_t at = payload.rfind(open);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::stol(payload.substr(at + open.size()));
}

class EmbroideryScriptsProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        m_link.run().writeTraceLevels("SYM=4");
        attachModule();
        m_host = startAndConnectOnceStarted({2, 5, 6});
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(m_host->sendMessage(
            5, encode("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>"
                      "\"CMsgEBYHoopStatus\"</MessageName></CMessageReceiver>")));
        // The subscription settles before the first request.
        while (m_host->receiveMessage(500)) {
        }
    }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    static std::string encode(const std::string& text) { return hostlink::encodeText(text).value_or(std::string()); }

    // Runs the script and collects the forwarded hoop status until nothing came for a while (the forward may
    // come after the script's answer).
    std::string runFile(const std::string& name, const std::string& commands)
    {
        const std::string result =
            HostLinkProgramTest::runFile(*m_host, name, commands, [this](const hostlink::SMessage& message) {
                if (message.channel == 5) {
                    m_statuses.push_back(message.payload);
                }
            });
        while (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(1000)) {
            if (message->channel == 5) {
                m_statuses.push_back(message->payload);
            }
        }
        return result;
    }
    bool inject(const std::string& type, const std::string& attributes)
    {
        if (!m_host->sendMessage(6, encode("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                           attributes + "</Message></CMessageSender>"))) {
            return false;
        }
        for (int i = 0; i < 50; ++i) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(200);
            if (message && message->channel == 6) {
                return true;
            }
            if (message && message->channel == 5) {
                m_statuses.push_back(message->payload);
            }
        }
        return false;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::string> m_statuses;
};

TEST_F(EmbroideryScriptsProgram, theScriptsAnswerCalibrationDetectionAndMoves_andDesignsLoad)
{
    EXPECT_EQ(runFile("calibrate.xml", "<Element v=\"CCmdEBYCalibrateModule\"></Element>"), "onCmdExecuterSuccessful");
    ASSERT_FALSE(m_statuses.empty());
    EXPECT_EQ(fieldOf(m_statuses.back(), "MovingStatus"), 1) << m_statuses.back();

    // Hoop code 9 on the panel: the shipped hoop of hardware id 9 (the three-position hoop).
    ASSERT_TRUE(inject("CMsgPFEChangeItemValue", "<itemId>\"EmbroideryHoopType\"</itemId><value>9 </value>"));
    EXPECT_EQ(runFile("detect.xml", "<Element v=\"CCmdEBYDetectHoop\"></Element>"), "onCmdExecuterSuccessful");

    const std::string centre =
        "<Element v=\"CCmdEBYGetHoopPosition\"><CmdId>2</CmdId><PositionX>cx</PositionX><PositionY>cy</PositionY>"
        "</Element><Element v=\"CCmdTraceVariable\"><Variable>cx</Variable><Level>Error</Level>"
        "<Text>hoop centre</Text><TextAfter>.</TextAfter></Element>";
    EXPECT_EQ(runFile("centre.xml", centre), "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_link.run().waitForLine("CCmdTraceVariable: hoop centre 1800 ."));

    m_statuses.clear();
    const std::string before =
        "<Element v=\"CCmdEBYGetHoopPosition\"><CmdId>4</CmdId><PositionX>px</PositionX><PositionY>py</PositionY>"
        "</Element><Element v=\"CCmdEMMSetHoopPositions\"><PositionX alias=\"px\">0</PositionX>"
        "<PositionY alias=\"py\">0</PositionY><MovingStatus>0</MovingStatus></Element>";
    EXPECT_EQ(runFile("before.xml", before), "onCmdExecuterSuccessful");
    ASSERT_FALSE(m_statuses.empty());
    const std::optional<long> startX = fieldOf(m_statuses.back(), "PosInHoopX");
    ASSERT_TRUE(startX.has_value()) << m_statuses.back();
    m_statuses.clear();
    EXPECT_EQ(runFile("relative.xml",
                      "<Element v=\"CCmdEBYMoveModuleRelative\"><OffsetX>50</OffsetX><OffsetY>0</OffsetY></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_FALSE(m_statuses.empty());
    EXPECT_EQ(fieldOf(m_statuses.back(), "PosInHoopX"), *startX + 50) << m_statuses.back();

    // A defined position by its id (2: the hoop centre); an unknown id is refused with status 2.
    m_statuses.clear();
    EXPECT_EQ(runFile("defined.xml",
                      "<Element v=\"CCmdEBYMoveHoopToDefinedPosition\"><PositionId>2</PositionId>"
                      "<MoveTimeoutMs>10000</MoveTimeoutMs></Element>"),
              "onCmdExecuterSuccessful");
    ASSERT_FALSE(m_statuses.empty());
    EXPECT_EQ(fieldOf(m_statuses.back(), "PosInHoopX"), 1800) << m_statuses.back();
    EXPECT_EQ(runFile("unknown.xml",
                      "<Element v=\"CCmdEBYMoveHoopToDefinedPosition\"><PositionId>9</PositionId>"
                      "<MoveTimeoutMs>10000</MoveTimeoutMs></Element>"),
              "onCmdExecuterFailed");

    const std::string load = "<Element v=\"CCmdEBYLoadDesign\"><Path>EBY_PC_CARD/Design.exp</Path></Element>";
    EXPECT_EQ(runFile("load_missing.xml", load), "onCmdExecuterFailed");
    // The console tells why.
    EXPECT_TRUE(m_link.run().waitForLine("CCmdEBYLoadDesign: the design was not loaded: no such file",
                                         std::chrono::milliseconds(0)));
    std::ofstream(m_link.run().dataDirectory() / "EBY_PC_CARD" / "Design.exp", std::ios::binary) << "design";
    EXPECT_EQ(runFile("load.xml", load), "onCmdExecuterSuccessful");
}

}  // namespace
}  // namespace hostlinkbb
