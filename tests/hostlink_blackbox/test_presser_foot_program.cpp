// The presser-foot recognition and the length measurement in the running program: a host hears the recognised foot and its set, the panel's foot code and the measurement's switch; every foot the machine offers can be chosen; a network without the sensor points still starts.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kStartLine = "SYM/Info/Master> ********** Start ***********";

class PresserFootProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4"); }
    void connect()
    {
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*m_host, 6));
    }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Listens to `id` on the parameter channel.
    bool listen(std::int32_t id) { return m_host->sendMessage(1, hostlink::encodeLongs({1, id})); }
    // Waits for the notification "4 <id> <value>" on the parameter channel,
    // skipping others; the texts heard are kept for a failure.
    bool hear(const std::string& expected, int limitMs = kReplyLimitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (true) {
            while (!m_pending.empty()) {
                const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(m_pending.front());
                m_pending.erase(m_pending.begin());
                for (const std::string& text : texts.value_or(std::vector<std::string>{})) {
                    m_heard.push_back(text);
                    if (text == expected) {
                        return true;
                    }
                }
            }
            if (std::chrono::steady_clock::now() >= end) {
                break;
            }
            const std::optional<std::string> message = m_host->receiveMessageOn(1, 500);
            if (message.has_value()) {
                m_pending.push_back(*message);
            }
        }
        for (const std::string& text : m_heard) {
            std::fprintf(stderr, "heard: %s\n", text.c_str());
        }
        return false;
    }
    // Injects a message on channel 6; whether the host got its answer. What
    // the parameter channel sends meanwhile is kept for `hear`.
    bool inject(const std::string& type, const std::string& attributes)
    {
        const std::optional<std::string> text =
            hostlink::encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                 attributes + "</Message></CMessageSender>");
        if (!text.has_value() || !m_host->sendMessage(6, *text)) {
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(500);
            if (message.has_value() && message->channel == 6) {
                return true;
            }
            if (message.has_value() && message->channel == 1) {
                m_pending.push_back(message->payload);
            }
        }
        return false;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::string> m_heard;
    std::vector<std::string> m_pending;
};

TEST_F(PresserFootProgram, aHostHearsTheRecognisedFootItsSetAndTheMeasurementSwitch)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    // Foot type 0 on the panel is the table's row 0: id 1, of the family
    // whose foot "A" is stored in "PFR".
    ASSERT_TRUE(listen(355));
    EXPECT_TRUE(hear("4 355 1"));
    ASSERT_TRUE(listen(350));
    EXPECT_TRUE(hear("4 350 A"));
    ASSERT_TRUE(listen(369));
    EXPECT_TRUE(hear("4 369 1"));

    ASSERT_TRUE(inject("CMsgPFEChangeItemValue", "<itemId>\"AttachedPresserFootType\"</itemId><value>3 </value>"));
    EXPECT_TRUE(hear("4 355 4"));

    ASSERT_TRUE(listen(372));
    EXPECT_TRUE(hear("4 372 0"));
    ASSERT_TRUE(inject("CMsgLMSActivate", "<LenghtMeasurementSystemIsActive>1 </LenghtMeasurementSystemIsActive>"));
    EXPECT_TRUE(hear("4 372 1"));
    ASSERT_TRUE(inject("CMsgLMSActivate", "<LenghtMeasurementSystemIsActive>0 </LenghtMeasurementSystemIsActive>"));
    EXPECT_TRUE(hear("4 372 0"));
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("LMS/Error"), std::string::npos) << line;
        EXPECT_EQ(line.find("PFRMorvu2/Error"), std::string::npos) << line;
    }
}

// Every foot the machine offers, for sewing (53) and for embroidery (701),
// can be chosen: the loader applies its foot set, which names it in 350, and
// asks that it become the foot in use (50).
TEST_F(PresserFootProgram, everyOfferedFoot_chosenByName_isAppliedAndBecomesTheFootInUse)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    ASSERT_TRUE(listen(53));
    ASSERT_TRUE(hear("4 53 1,1C,2A,3,3A,3C,4,5,20C,37,40C,97D,LMS1"));
    ASSERT_TRUE(listen(701));
    ASSERT_TRUE(hear("4 701 26,40C"));
    ASSERT_TRUE(listen(350));
    ASSERT_TRUE(hear("4 350 A"));
    ASSERT_TRUE(listen(50));
    ASSERT_TRUE(hear("4 50 A"));
    for (const char* foot : {"1", "1C", "2A", "3", "3A", "3C", "4", "5", "20C", "37", "40C", "97D", "LMS1", "26"}) {
        SCOPED_TRACE(foot);
        ASSERT_EQ(
            runFile(*m_host, "foot.xml",
                    testsupport::element("CCmdPARChangeParameter", "<ParamName>VXK_PRESSER_FOOT_NAME</ParamName>" +
                                                                       testsupport::variant("ParamValue", 4, foot)),
                    [this](const hostlink::SMessage& message) {
                        if (message.channel == 1) {
                            m_pending.push_back(message.payload);
                        }
                    }),
            "onCmdExecuterSuccessful");
        EXPECT_TRUE(hear(std::string("4 350 ") + foot));
        EXPECT_TRUE(hear(std::string("4 50 ") + foot));
    }
}

TEST_F(PresserFootProgram, aNetworkWithoutTheSensorPoints_namesEachOnceAndStillStarts)
{
    const auto network = m_link.run().dataDirectory() / "Emulator" / "SimulatedMachine1.xml";
    std::ifstream in(network);
    std::ostringstream kept;
    const std::vector<std::string> removed = {"diLmsAbCounter", "aoLmsChannel",         "doLms",
                                              "diLmsAbSignal",  "lmsChannelsSensitive", "lmsCounterTurns"};
    for (std::string line; std::getline(in, line);) {
        bool drop = false;
        for (const std::string& name : removed) {
            drop = drop || line.find("<Key>" + name) != std::string::npos;
        }
        if (!drop) {
            kept << line << '\n';
        }
    }
    in.close();
    std::ofstream(network) << kept.str();

    ASSERT_TRUE(m_link.start());
    ASSERT_TRUE(m_link.run().waitForLine(kStartLine));
    for (const char* point : {"diLmsAbCounter", "aoLmsChannelA", "aoLmsChannelB", "doLmsFilter", "diLmsAbSignal",
                              "doLmsCdSignalSelect", "doLmsLed2Select"}) {
        int count = 0;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find(std::string("/Error/Default> I/O point ") + point + " not found") != std::string::npos) {
                ++count;
            }
        }
        EXPECT_EQ(count, 1) << point;
    }
}

}  // namespace
}  // namespace hostlinkbb
