// The Corvel embroidery module in the running program, as a host sees it: the module attached on the panel, scripts
// on channel 2, the position reports of the XY positioning forwarded on channel 5, the hoop's correction offsets
// heard on channel 1. Calibration, the hoop detection through the panel's hoop code, a move to a hoop position and
// the correction offsets stored for the detected hoop.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces `from` by `to` once in the data directory's file `name`.
void replaceIn(const std::filesystem::path& file, const std::string& from, const std::string& to)
{
    std::string text = readText(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string coordinateValue(double mm)
{
    char text[32];
    std::snprintf(text, sizeof(text), "<Value>%.6e </Value>", mm);
    return text;
}

class CorvelModuleProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        m_link.run().writeTraceLevels("SYM=4");
        const std::filesystem::path data = m_link.run().dataDirectory();
        // The module is attached from the start.
        replaceIn(data / "Emulator" / "SimulatedMachine1.xml",
                  "<Value>EmbroideryModule</Value></Value></e><e><Key>InitialValue</Key><Value "
                  "v=\"Attribute\"><Type>Float</Type><Value>0.0</Value>",
                  "<Value>EmbroideryModule</Value></Value></e><e><Key>InitialValue</Key><Value "
                  "v=\"Attribute\"><Type>Float</Type><Value>1.0</Value>");
        // The stored correction offsets of the hoop of hardware id 9 (byte 8 of 15): X 10, Y -10.
        replaceIn(data / "EBY1.xml", "<ID>848</ID><Def>AAAAAAAAAAAAAAAAAAAA</Def>",
                  "<ID>848</ID><Def>AAAAAAAAAAAKAAAAAAAA</Def>");
        replaceIn(data / "EBY1.xml", "<ID>849</ID><Def>AAAAAAAAAAAAAAAAAAAA</Def>",
                  "<ID>849</ID><Def>AAAAAAAAAAD2AAAAAAAA</Def>");
        m_host = startAndConnectOnceStarted({1, 2, 5, 6});
        ASSERT_NE(m_host, nullptr);
        // In place before the first move: the calibration's reports are awaited.
        ASSERT_TRUE(subscribe(*m_host, "CMsgEXYMoveStateChanged"));
    }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    static std::string encode(const std::string& text) { return hostlink::encodeText(text).value_or(std::string()); }

    // Runs `commands` as a composite from the data directory's file `name`;
    // how it ended. Reports and notifications that arrive meanwhile are kept.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands,
                                            [this](const hostlink::SMessage& message) { keep(message); });
    }
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel == 5) {
            m_reports.push_back(message.payload);
        } else if (message.channel == 1) {
            for (const std::string& text :
                 hostlink::decodeTexts(message.payload).value_or(std::vector<std::string>{})) {
                m_heard.push_back(text);
            }
        }
    }
    // Collects what arrives until nothing came for `quietMs`.
    void drain(int quietMs = 300)
    {
        while (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(quietMs)) {
            keep(*message);
        }
    }
    std::vector<std::string> takeReports()
    {
        drain();
        std::vector<std::string> reports;
        reports.swap(m_reports);
        return reports;
    }
    // Waits until the parameter channel brought `expected` ("4 <id> <value>").
    bool hear(const std::string& expected)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        for (;;) {
            for (const std::string& text : m_heard) {
                if (text == expected) {
                    return true;
                }
            }
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(200)) {
                keep(*message);
            }
        }
    }
    bool listen(std::int32_t id) { return m_host->sendMessage(1, hostlink::encodeLongs({1, id})); }
    bool change(std::int32_t id, std::int32_t value)
    {
        return m_host->sendMessage(1, hostlink::encodeLongs({3, id, value}));
    }
    // Injects a message on channel 6; whether its answer came.
    bool inject(const std::string& type, const std::string& attributes)
    {
        if (!m_host->sendMessage(6, encode("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type + "\">" +
                                           attributes + "</Message></CMessageSender>"))) {
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(200);
            if (message && message->channel == 6) {
                return true;
            }
            if (message) {
                keep(*message);
            }
        }
        return false;
    }
    std::string heardLines() const
    {
        std::string all;
        for (const std::string& text : m_heard) {
            all += text + "\n";
        }
        return all;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::string> m_reports;
    std::vector<std::string> m_heard;
};

TEST_F(CorvelModuleProgram, calibrationDetectionHoopMoveAndStoredOffsets)
{
    ASSERT_TRUE(listen(133));
    ASSERT_TRUE(listen(134));
    EXPECT_EQ(runFile("calibrate.xml", "<Element v=\"CCmdEMMCalibrateModule\"></Element>"), "onCmdExecuterSuccessful");
    std::vector<std::string> reports = takeReports();
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find(coordinateValue(0.0)), std::string::npos) << reports.back();

    // Hoop code 9 on the panel: bits 0 and 3 under the Y carriage, the shipped hoop of hardware id 9 ("Grandor",
    // object id 9), whose stored offsets become the correction offsets.
    ASSERT_TRUE(inject("CMsgPFEChangeItemValue", "<itemId>\"EmbroideryHoopType\"</itemId><value>9 </value>"));
    const std::string detect =
        "<Element v=\"CCmdEMMGetAndSetHoopType\"><HoopType>h</HoopType><TimeoutMs>5000</TimeoutMs>"
        "</Element><Element v=\"CCmdTraceVariable\"><Variable>h</Variable><Level>Error</Level>"
        "<Text>detected hoop</Text><TextAfter>.</TextAfter></Element>";
    // The injection is answered once the message is sent; the emulator hands
    // the panel's new code to the module with its next ticks, which a busy
    // machine holds up: until then the module reports the code before.
    bool detected = false;
    for (int attempt = 0; attempt < 50 && !detected; ++attempt) {
        EXPECT_EQ(runFile("detect.xml", detect), "onCmdExecuterSuccessful");
        detected = m_link.run().waitForLine("CCmdTraceVariable: detected hoop 9 .", std::chrono::milliseconds(0));
    }
    EXPECT_TRUE(detected);
    EXPECT_TRUE(hear("4 133 10")) << heardLines();
    EXPECT_TRUE(hear("4 134 -10")) << heardLines();
    takeReports();

    // The hoop's centre (1800, 1750) with the correction offsets: X (1800 + 10 - 1800) / 10 = 1 mm,
    // Y -((1750 - (-10) - 1750) / 10) = -1 mm.
    const std::string move =
        "<Element v=\"CCmdEMMMoveModuleToHoopPosition\"><PositionX>1800</PositionX>"
        "<PositionY>1750</PositionY><TimeoutMs>5000</TimeoutMs></Element>";
    EXPECT_EQ(runFile("move.xml", move), "onCmdExecuterSuccessful");
    reports = takeReports();
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find(coordinateValue(1.0)), std::string::npos) << reports.back();
    EXPECT_NE(reports.back().find(coordinateValue(-1.0)), std::string::npos) << reports.back();
    // Standing there, the same move ends at once without a report.
    EXPECT_EQ(runFile("again.xml", move), "onCmdExecuterSuccessful");
    EXPECT_TRUE(takeReports().empty());

    // Offsets beyond a byte are stored as its limits, at the hoop's byte: the next detection of the hoop
    // publishes them.
    ASSERT_TRUE(change(133, 200));
    ASSERT_TRUE(change(134, -300));
    EXPECT_TRUE(hear("4 133 200")) << heardLines();
    EXPECT_TRUE(hear("4 134 -300")) << heardLines();
    EXPECT_EQ(runFile("offsets.xml", "<Element v=\"CCmdEMMSetModuleCorrectionOffsets\"></Element>" + detect),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(hear("4 133 127")) << heardLines();
    EXPECT_TRUE(hear("4 134 -127")) << heardLines();
}

}  // namespace
}  // namespace hostlinkbb
