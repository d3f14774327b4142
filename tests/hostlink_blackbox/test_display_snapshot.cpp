// Channel 85 against the running program: the fixed answer, the compressed screen picture and the remote tap.
#include "HostLinkProgramTest.h"
#include "SnapshotPicture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <signal.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int value : values) {
        out.push_back(static_cast<char>(value));
    }
    return out;
}

std::uint32_t readU16(const std::string& data, std::size_t at)
{
    return static_cast<std::uint8_t>(data[at]) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[at + 1])) << 8);
}

std::optional<std::string> inflateAll(const std::string& packed)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    std::string out;
    std::vector<char> chunk(65536);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    const bool complete = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return complete ? std::optional<std::string>(out) : std::nullopt;
}

class DisplaySnapshot : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        if (!m_link.start()) {
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        if (host == nullptr || !CHostLinkRun::waitForChannel(*host, 85)) {
            ADD_FAILURE() << "channel 85 was not announced";
            return nullptr;
        }
        return host;
    }
};

TEST_F(DisplaySnapshot, command2_isAnsweredWith256)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendRaw(bytes({0x55, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00})));
    // Announcements of channels that open later (the trace monitor's) may come first.
    std::optional<hostlink::SDatagram> answer = host->receiveDatagram(kReplyLimitMs);
    while (answer.has_value() && answer->channel != 85) {
        answer = host->receiveDatagram(kReplyLimitMs);
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(hostlink::toHex(hostlink::encodeDatagram(*answer)), "5500010400000000010000");
}

TEST_F(DisplaySnapshot, snapshot_isTheHeaderAndOneZlibStreamOfTheWholeScreen)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendRaw(bytes({0x55, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})));
    const std::optional<std::string> reply = host->receiveMessageOn(85, kReplyLimitMs);
    ASSERT_TRUE(reply.has_value());
    ASSERT_GT(reply->size(), 10U);
    EXPECT_EQ(static_cast<std::uint8_t>((*reply)[1]), 0x20);
    const std::uint32_t width = readU16(*reply, 2);
    const std::uint32_t height = readU16(*reply, 4);
    // The whole window, the simulator panel around the machine's screen; the
    // kit's screen is one row taller than the window's 1124 x 735 client area.
    EXPECT_EQ(width, 1124U);
    EXPECT_EQ(height, 736U);
    const std::optional<std::string> pixels = inflateAll(reply->substr(10));
    ASSERT_TRUE(pixels.has_value()) << "not one complete zlib stream";
    EXPECT_EQ(pixels->size(), static_cast<std::size_t>(width) * height * 4);

    // The tools client's picture of the same reply.
    std::string error;
    const std::optional<hostlink::SSnapshot> snapshot = hostlink::decodeSnapshot(*reply, error);
    ASSERT_TRUE(snapshot.has_value()) << error;
    EXPECT_EQ(snapshot->pixels, *pixels);
    EXPECT_EQ(hostlink::encodePng(*snapshot).substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
}

TEST_F(DisplaySnapshot, unknownCommandAndShortTap_getNoAnswerButALine_andTheServiceGoesOn)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendMessage(85, hostlink::encodeLongs({7})));
    ASSERT_TRUE(host->sendMessage(85, hostlink::encodeLongs({1, 1})));
    ASSERT_TRUE(host->sendMessage(85, hostlink::encodeLongs({2})));
    const std::optional<std::string> answer = host->receiveMessageOn(85, kReplyLimitMs);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(hostlink::toHex(*answer), "00010000") << "only the question is answered";
    EXPECT_TRUE(m_link.run().waitForLine("DSS/Error/Default> unknown command 7"));
    EXPECT_TRUE(m_link.run().waitForLine("DSS/Error/Default> Tap request without pointer, x and y ignored"));
}

TEST(SnapshotPicture, tapRequest_isTheBytesAHostSends)
{
    EXPECT_EQ(hostlink::toHex(hostlink::encodeTapRequest(10, 20)), "01000000010000000a00000014000000");
    std::string error;
    EXPECT_FALSE(hostlink::decodeSnapshot(std::string("\x02\x20\x02\x00\x01\x00\x00\x00\x00\x00junk", 14), error));
    EXPECT_FALSE(error.empty());
}

TEST_F(DisplaySnapshot, tap_isAnsweredWith0_andSendsAPressAndARelease)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    const std::string subscription =
        "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register><MessageName>"
        "\"CMsgPDCPointingStateChanged\"</MessageName></CMessageReceiver>";
    ASSERT_TRUE(host->sendMessage(5, hostlink::encodeText(subscription).value_or("")));
    // The forwarder serves channels 5 and 6 in order: once the refused
    // injection is answered, the subscription is in place.
    ASSERT_TRUE(host->sendMessage(6, hostlink::encodeText("<CMessageSender/>").value_or("")));
    ASSERT_TRUE(host->receiveMessageOn(6, kReplyLimitMs).has_value());

    ASSERT_TRUE(host->sendRaw(bytes({0x55, 0x00, 0x01, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                                     0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00})));
    std::optional<std::string> answer;
    std::vector<std::string> forwarded;
    while (!answer.has_value() || forwarded.size() < 2) {
        const std::optional<hostlink::SMessage> message = host->receiveMessage(kReplyLimitMs);
        ASSERT_TRUE(message.has_value()) << "answer or touch messages missing";
        if (message->channel == 85) {
            answer = message->payload;
        } else if (message->channel == 5) {
            forwarded.push_back(message->payload);
        }
    }
    EXPECT_EQ(hostlink::toHex(*answer), "00000000");
    ASSERT_EQ(forwarded.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(forwarded[i].find(i == 0 ? "<Action>1" : "<Action>0"), std::string::npos) << forwarded[i];
        EXPECT_NE(forwarded[i].find("<Button>1"), std::string::npos) << forwarded[i];
        EXPECT_NE(forwarded[i].find("<PositionX>10"), std::string::npos) << forwarded[i];
        EXPECT_NE(forwarded[i].find("<PositionY>20"), std::string::npos) << forwarded[i];
    }
}

}  // namespace
}  // namespace hostlinkbb
