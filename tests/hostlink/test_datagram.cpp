// Cutting messages into datagrams, and the writer and reader of one message.
#include "HostLinkFormat.h"
#include "HostLinkTestSupport.h"

#include "SPDS/CSpdDatagramm.h"
#include "SPDS/CSpdReader.h"
#include "SPDS/CSpdSender.h"
#include "SPDS/CSpdWriter.h"
#include "SERI/CBinaryBufferWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string patternBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    return bytes;
}

std::vector<std::string> allFragments(SPDS::CSpdDatagramm& datagram)
{
    std::vector<std::string> fragments;
    datagram.buildFirstFragment();
    do {
        fragments.push_back(datagram.getFragment());
    } while (datagram.buildNextFragment());
    return fragments;
}

struct SCutCase {
    std::int32_t channelId;
    std::size_t payloadSize;
    std::vector<std::size_t> pieces;
};

class DatagramCutTest : public ::testing::TestWithParam<SCutCase> {};

TEST_P(DatagramCutTest, cutsIntoBoundedPiecesWithLastFlagOnTheFinalOne)
{
    const SCutCase& c = GetParam();
    const std::string payload = patternBytes(c.payloadSize);
    hostlinktest::CRecordingCallback callback;
    SPDS::CSpdDatagramm datagram(c.channelId, payload, &callback);

    const std::vector<std::string> fragments = allFragments(datagram);

    ASSERT_EQ(fragments.size(), c.pieces.size());
    std::size_t offset = 0;
    const auto headerChannel = static_cast<std::uint8_t>(c.channelId & 0xFF);
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const bool last = i + 1 == fragments.size();
        const std::string expected =
            hostlink::encodeHeader(headerChannel, 0, last, static_cast<std::uint32_t>(c.pieces[i])) +
            payload.substr(offset, c.pieces[i]);
        EXPECT_EQ(fragments[i], expected) << "fragment " << i;
        offset += c.pieces[i];
    }
    EXPECT_EQ(offset, payload.size());
    EXPECT_FALSE(datagram.buildNextFragment());
}

INSTANTIATE_TEST_SUITE_P(Sizes, DatagramCutTest,
                         ::testing::Values(SCutCase{4, 1, {1}}, SCutCase{4, 1886, {1886}}, SCutCase{4, 1887, {1886, 1}},
                                           SCutCase{4, 4000, {1886, 1886, 228}}, SCutCase{89, 1893, {1893}},
                                           SCutCase{89, 1894, {1893, 1}}, SCutCase{88, 1893, {1886, 7}},
                                           // Only the id's low byte goes into the header and decides the limit.
                                           SCutCase{256 + 89, 1893, {1893}}, SCutCase{256 + 4, 10, {10}}));

TEST(DatagramTest, buildFirstFragmentStartsAgainAtTheBeginning)
{
    hostlinktest::CRecordingCallback callback;
    SPDS::CSpdDatagramm datagram(4, patternBytes(4000), &callback);
    const std::vector<std::string> first = allFragments(datagram);
    EXPECT_EQ(allFragments(datagram), first);
}

TEST(DatagramTest, cutsLikeTheHostClientDoes)
{
    hostlinktest::CRecordingCallback callback;
    for (const std::size_t size : {1U, 1885U, 1886U, 1887U, 3772U, 3773U, 100000U}) {
        for (const std::uint8_t channel : {std::uint8_t{1}, std::uint8_t{89}}) {
            const std::string payload = patternBytes(size);
            SPDS::CSpdDatagramm datagram(channel, payload, &callback);
            std::vector<std::string> expected;
            for (const hostlink::SDatagram& piece : hostlink::cutMessage(channel, payload)) {
                expected.push_back(hostlink::encodeDatagram(piece));
            }
            EXPECT_EQ(allFragments(datagram), expected) << "size " << size << " channel " << int{channel};
        }
    }
}

// Keeps what writers hand over.
class CRecordingSender : public SPDS::CSpdSender {
public:
    struct SSent {
        std::int32_t channelId;
        std::string payload;
        SPDI::IProtokollCB* callback;
    };

    std::int32_t send(std::int32_t channelId, std::string payload, SPDI::IProtokollCB* callback) override
    {
        sent.push_back(SSent{channelId, std::move(payload), callback});
        return result;
    }

    std::vector<SSent> sent;
    std::int32_t result{1};
};

TEST(SpdWriterTest, releasingTheWriterSendsWhatWasWrittenAsOneMessage)
{
    CRecordingSender sender;
    hostlinktest::CRecordingCallback callback;
    {
        SPDS::CSpdWriter writer(4, &callback, &sender);
        writer.writeLong(1).writeLong(22);
        writer.writeString("ab");
        EXPECT_TRUE(sender.sent.empty());
    }
    ASSERT_EQ(sender.sent.size(), 1U);
    EXPECT_EQ(sender.sent[0].channelId, 4);
    EXPECT_EQ(sender.sent[0].callback, &callback);
    EXPECT_EQ(sender.sent[0].payload, hostlink::encodeLongs({1, 22}) + std::string("\x02\x00"
                                                                                   "ab",
                                                                                   4));
}

TEST(SpdWriterTest, eachNonEmptyFlushIsOneMessageInOrder)
{
    CRecordingSender sender;
    hostlinktest::CRecordingCallback callback;
    {
        SPDS::CSpdWriter writer(2, &callback, &sender);
        writer.writeLong(7);
        sender.result = 5;
        EXPECT_EQ(writer.flushMessage(), 5);
        EXPECT_EQ(writer.flushMessage(), 0) << "nothing written since";
        writer.writeLong(8);
        writer.flush();
    }
    ASSERT_EQ(sender.sent.size(), 2U);
    EXPECT_EQ(sender.sent[0].payload, hostlink::encodeLong(7));
    EXPECT_EQ(sender.sent[1].payload, hostlink::encodeLong(8));
}

TEST(SpdWriterTest, aWriterWithNothingWrittenSendsNothing)
{
    CRecordingSender sender;
    hostlinktest::CRecordingCallback callback;
    {
        SPDS::CSpdWriter writer(2, &callback, &sender);
    }
    EXPECT_TRUE(sender.sent.empty());
}

TEST(SpdReaderTest, readsValuesAcrossAppendedPiecesFromTheStart)
{
    std::string bytes;
    {
        SERI::CBinaryBufferWriter writer(bytes);
        writer.writeLong(-5).writeString("hello").writeDouble(2.5);
        writer.flush();
    }
    SPDS::CSpdReader reader(bytes.substr(0, 3));
    reader.append(bytes.substr(3, 6));
    reader.append(bytes.substr(9));

    std::int32_t number = 0;
    std::string text;
    double value = 0.0;
    reader.readLong(number).readString(text).readDouble(value);
    EXPECT_EQ(number, -5);
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(value, 2.5);
    EXPECT_TRUE(reader.isAtEnd());
}

}  // namespace
