// The stitch-regulator foot in the running program: shipped detached, attached and removed by a host, published as parameters and followed by the run mode.
#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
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
};

TEST_F(StitchRegulatorProgram, aHostAttachesTheFootWhichIsReadAndPublishedAndRemovesItAgain)
{
    ASSERT_NO_FATAL_FAILURE(connect());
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

}  // namespace
}  // namespace hostlinkbb
