// The stitch-regulator foot in the running program: shipped detached, attached and removed by a host, published as parameters and followed by the run mode.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

class StitchRegulatorProgram : public HostLinkProgramTest {
protected:
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    void connect()
    {
        m_host = startAndConnect({1, 5, 6});
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(subscribe(*m_host, "CMsgMACSystemModeChanged"));
        for (std::int32_t id : {248, 441, 442, 443, 444, 445, 446, 447, 448}) {
            ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
        }
    }
    // Injects a message on channel 6; what other channels send meanwhile is kept.
    bool injectKeeping(const std::string& type, const std::string& attributes)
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
            if (!message.has_value()) {
                continue;
            }
            if (message->channel == 6) {
                return true;
            }
            keep(*message);
        }
        return false;
    }
    bool attach(bool attached)
    {
        return injectKeeping("CMsgPFEChangeItemValue", std::string("<itemId>\"ZrgFootSensor\"</itemId><value>") +
                                                           (attached ? "1 " : "0 ") + "</value>");
    }
    // Waits up to `limitMs` until every one of `expected` was heard (parameter
    // notices on channel 1, "mode <run> <sub>" for the mode announcements on
    // channel 5) since the last call; the misses, printed with all heard.
    std::vector<std::string> await(const std::set<std::string>& expected, int limitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        auto missing = [&] {
            std::vector<std::string> missed;
            for (const std::string& item : expected) {
                if (m_heard.count(item) == 0) {
                    missed.push_back(item);
                }
            }
            return missed;
        };
        while (!missing().empty() && std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100);
            if (message.has_value()) {
                keep(*message);
            }
        }
        const std::vector<std::string> missed = missing();
        if (!missed.empty()) {
            for (const std::string& heard : m_heard) {
                std::fprintf(stderr, "heard: %s\n", heard.c_str());
            }
        }
        m_heard.clear();
        return missed;
    }
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel == 1) {
            for (const std::string& text :
                 hostlink::decodeTexts(message.payload).value_or(std::vector<std::string>{})) {
                m_heard.insert(text);
            }
        } else if (message.channel == 5) {
            const std::string& text = message.payload;
            if (text.find("CMsgMACSystemModeChanged") != std::string::npos) {
                m_heard.insert("mode " + field(text, "RunMode") + " " + field(text, "SubMode"));
                m_modes.push_back(field(text, "RunMode") + " " + field(text, "SubMode"));
            }
            if (text.find("CMsgSRCTestResponse") != std::string::npos) {
                m_responses.push_back(field(text, "Response"));
            }
            if (text.find("CMsgUICMessageBoxShow") != std::string::npos) {
                m_boxIds.push_back(std::atoi(field(text, "MessageId").c_str()));
            }
        }
    }
    static std::string field(const std::string& text, const std::string& name)
    {
        const std::size_t start = text.find("<" + name + ">");
        if (start == std::string::npos) {
            return "?";
        }
        const std::size_t from = start + name.size() + 2;
        std::string value = text.substr(from, text.find('<', from) - from);
        while (!value.empty() && value.back() == ' ') {
            value.pop_back();
        }
        return value;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::set<std::string> m_heard;
    // The forwarded test responses' values, in their order.
    std::vector<std::string> m_responses;
    std::vector<int> m_boxIds;
    // Every mode announcement, in its order.
    std::vector<std::string> m_modes;
};

TEST_F(StitchRegulatorProgram, aHostAttachesTheFootWhichIsReadAndPublishedAndRemovesItAgain)
{
    connect();
    // Shipped detached: the foot is published missing and the machine stays in Sewing.
    EXPECT_EQ(await({"4 248 0"}, kReplyLimitMs), std::vector<std::string>{});
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("ASL/Error"), std::string::npos) << line;
    }

    ASSERT_TRUE(attach(true));
    EXPECT_EQ(await({"4 445 0033", "4 444 0027", "4 448 0030", "4 446 0.020000", "4 447 0.020000", "4 441 0314317100",
                     "4 442 06333355", "4 443 06122006", "4 248 1", "mode 6 6"},
                    3000),
              std::vector<std::string>{});

    ASSERT_TRUE(attach(false));
    EXPECT_EQ(await({"4 248 0", "4 441 ", "4 442 ", "4 443 ", "4 444 ", "4 445 ", "4 448 ", "4 446 0.000000",
                     "4 447 0.000000", "mode 0 0"},
                    2000),
              std::vector<std::string>{});

    // Removed, the foot's requests time out (Error lines of their own), but nothing runs dry.
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("MemoryPoolEmpty"), std::string::npos) << line;
    }
}

TEST_F(StitchRegulatorProgram, aTestCommandInTheSensorSubModeRunsTheFootsSensorTestUntilTheModeIsLeft)
{
    // The mode master's "entered" lines and the sensor test's own Info lines.
    os::CSettingsStore(m_link.run().settingsFile().string())
        .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4 ASL=4");
    m_host = startAndConnect({1, 2, 5, 6});
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(subscribe(*m_host, "CMsgMACSystemModeChanged"));
    ASSERT_TRUE(subscribe(*m_host, "CMsgSRCTestResponse"));
    for (std::int32_t id : {248, 245, 246, 247, 443}) {
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
    }
    ASSERT_TRUE(attach(true));
    // The production date is read last: the regulator then waits for requests.
    ASSERT_EQ(await({"4 248 1", "mode 6 6", "4 443 06122006"}, 5000), std::vector<std::string>{});

    const auto count = [this](const std::string& text) {
        std::size_t found = 0;
        for (const std::string& line : m_link.run().lines()) {
            found += line.find(text) != std::string::npos ? 1 : 0;
        }
        return found;
    };
    const auto awaitMore = [&](const std::string& text, std::size_t before) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (count(text) <= before && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return count(text) > before;
    };
    const auto changeMode = [&](const std::string& runMode, const std::string& subMode) {
        const std::size_t entered = count("EnteringRunMode elapsed");
        const std::string result =
            runFile(*m_host, "sensortest.xml",
                    testsupport::element("CCmdMACChangeSystemMode",
                                         "<RunMode>" + runMode + "</RunMode><SubMode>" + subMode + "</SubMode>"),
                    [this](const hostlink::SMessage& message) { keep(message); });
        return result == "onCmdExecuterSuccessful" && awaitMore("EnteringRunMode elapsed", entered);
    };
    const auto testCommand = [&] { return injectKeeping("CMsgSRCTestCommand", "<Command>0 </Command>"); };

    ASSERT_TRUE(changeMode("Service", "SensorZRG"));
    m_heard.clear();
    m_responses.clear();
    ASSERT_TRUE(testCommand());
    EXPECT_EQ(await({"4 245 0", "4 246 0", "4 247 0.000000"}, 3000), std::vector<std::string>{});
    // One as the measurement starts, two as its first result clears the sums
    // (forwarded on their own channel, so they may come after the parameters).
    const auto listenFor = [&](int ms, std::size_t responses) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (m_responses.size() < responses && std::chrono::steady_clock::now() < end) {
            if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50)) {
                keep(*message);
            }
        }
    };
    listenFor(3000, 3);
    listenFor(300, 4);
    EXPECT_EQ(m_responses, (std::vector<std::string>{"1", "1", "1"}));

    const std::size_t done = count("sendCommandDone");
    ASSERT_TRUE(changeMode("Service", "Idle"));
    EXPECT_TRUE(awaitMore("sendCommandDone", done));

    const std::size_t starts = count("switchingLedOn");
    m_responses.clear();
    ASSERT_TRUE(testCommand());
    listenFor(500, 1);
    EXPECT_EQ(count("switchingLedOn"), starts);
    EXPECT_EQ(m_responses, std::vector<std::string>{});
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("ASL/Error"), std::string::npos) << line;
    }
}

// The update table with a row newer than the simulated foot's application, put into the sandbox's "config.zip".
bool offerFirmware0034(const std::filesystem::path& data)
{
    const std::filesystem::path table = data / "ZrgUpdateTable1.xml";
    std::ofstream(table) << "<root><ZrgUpdateTable ID=\"1\" VERSION=\"0\"><Date>2026-12-17</Date>"
                            "<Updatetablerevision>2</Updatetablerevision><Versions><e><Element "
                            "v=\"ASL::CZrgVersionElement\"><ZRGHardwarerevision>00.30</ZRGHardwarerevision>"
                            "<ZRGBootloaderrevision>00.27</ZRGBootloaderrevision><ZRGApplicationrevision>00.34"
                            "</ZRGApplicationrevision></Element></e></Versions></ZrgUpdateTable></root>\n";
    const std::string command =
        "cd '" + data.string() + "' && zip -q config.zip ZrgUpdateTable1.xml && rm ZrgUpdateTable1.xml";
    return std::system(command.c_str()) == 0;
}

// Three pages of the simulated foot's 64 bytes, the first four bytes "0034".
void writeFirmware0034(const std::filesystem::path& data)
{
    std::ofstream file(data / "ZRGApplication0034.hex", std::ios::binary);
    for (unsigned record = 0; record < 12; ++record) {
        char line[64];
        std::snprintf(line, sizeof line, ":10%04X00", record * 16);
        std::string text = line;
        unsigned sum = 0x10 + ((record * 16) & 0xFFU);
        for (unsigned i = 0; i < 16; ++i) {
            const unsigned byte = record == 0 && i < 4 ? static_cast<unsigned>("0034"[i]) : record + i;
            std::snprintf(line, sizeof line, "%02X", byte);
            text += line;
            sum += byte;
        }
        std::snprintf(line, sizeof line, "%02X", (0x100U - (sum & 0xFFU)) & 0xFFU);
        file << text << line << "\r\n";
    }
    file << ":00000001FF\r\n";
}

TEST_F(StitchRegulatorProgram, aFootWithOutdatedFirmwareIsUpdatedInTheUpdateSubMode)
{
    ASSERT_TRUE(offerFirmware0034(m_link.run().dataDirectory()));
    writeFirmware0034(m_link.run().dataDirectory());
    // The regulator's Info lines show how far an update came.
    os::CSettingsStore(m_link.run().settingsFile().string())
        .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "ASL=4");
    connect();
    ASSERT_EQ(await({"4 248 0"}, kReplyLimitMs), std::vector<std::string>{});
    ASSERT_TRUE(attach(true));
    EXPECT_EQ(await({"mode 6 6", "mode 6 120", "4 445 0034", "4 248 1"}, 40000), std::vector<std::string>{});
    // Back in the stitch-regulator sub mode after the update.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((m_modes.empty() || m_modes.back() != "6 6" || m_modes.size() < 3) &&
           std::chrono::steady_clock::now() < end) {
        if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100)) {
            keep(*message);
        }
    }
    // After the start's own announcement (Sewing).
    ASSERT_GE(m_modes.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(m_modes.end() - 3, m_modes.end()),
              (std::vector<std::string>{"6 6", "6 120", "6 6"}));
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("ASL/Error"), std::string::npos) << line;
    }
}

TEST_F(StitchRegulatorProgram, withoutTheUpdateFileTheFailedUpdateIsOfferedAndResult0ReturnsToTheMode)
{
    ASSERT_TRUE(offerFirmware0034(m_link.run().dataDirectory()));
    os::CSettingsStore(m_link.run().settingsFile().string())
        .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "ASL=4");
    connect();
    ASSERT_TRUE(subscribe(*m_host, "CMsgUICMessageBoxShow"));
    ASSERT_TRUE(attach(true));
    EXPECT_EQ(await({"mode 6 6", "mode 6 120", "4 248 1"}, 15000), std::vector<std::string>{});
    ASSERT_TRUE(m_link.run().waitForLine("Display Message ZRG Update failed", std::chrono::seconds(10)));
    // The check-USB box of the download, then the update-failed box.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_boxIds.size() < 2 && std::chrono::steady_clock::now() < end) {
        if (const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100)) {
            keep(*message);
        }
    }
    m_modes.clear();
    ASSERT_EQ(m_boxIds.size(), 2U);
    ASSERT_TRUE(injectKeeping("CMsgUICMessageBoxResult",
                              "<BoxId>" + std::to_string(m_boxIds.back()) + " </BoxId><Result>0 </Result>"));
    EXPECT_EQ(await({"mode 6 6"}, 5000), std::vector<std::string>{});
    EXPECT_EQ(m_modes, std::vector<std::string>{"6 6"});
    // The foot stays installed: 248 is not published false.
    EXPECT_EQ(await({"4 248 0"}, 1000), std::vector<std::string>{"4 248 0"});
}

}  // namespace
}  // namespace hostlinkbb
