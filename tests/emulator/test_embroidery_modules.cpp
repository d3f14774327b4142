// The simulated embroidery modules: the older module's answers and hoop codes, the newer module's moves held by "EFControl", positions and information replies.
#include "PeripheralFixture.h"

#include "PFE/CEmbroideryModuleNGOutputPoint.h"

#include <gtest/gtest.h>

namespace emulatortest {

namespace {

constexpr std::uint8_t kAck = 0x06;

Bytes joined(const Bytes& first, const Bytes& second)
{
    Bytes bytes = first;
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

// Starts with the module connected, the free arm off and hoop type 9. No "4" has been sent yet, so
// each test begins with a module that is not ready.
class AnsModuleTest : public PeripheralFixture {
protected:
    void SetUp() override
    {
        PeripheralFixture::SetUp();
        ASSERT_TRUE(build(
            network(device("EmbroideryModuleANSOutputPoint", "uartEmbroidery",
                           {{"Connected", 1.0}, {"FreearmAttached", 0.0}, {"HoopType", 9.0}, {"EFControl", 0.0}}))))
            << m_trace;
    }
};

TEST_F(AnsModuleTest, HoopAnswersNeedTheModuleReadyAndAKnownHoop)
{
    // "A" gets no reply until the module has acknowledged a "4".
    EXPECT_TRUE(exchange(bytesOf("A")).empty());
    EXPECT_EQ(exchange(bytesOf("4")), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("A")), Bytes{0x40});
    // 0x49 is the 0x40 of the answer before plus the hoop type 9.
    EXPECT_EQ(exchange(bytesOf("C")), Bytes{0x49});
    set("FreearmAttached", 1.0);
    // With the free arm attached, "A" carries the hoop as well: 0x80 + 0x40 + 9 = 0xC9.
    EXPECT_EQ(exchange(bytesOf("A")), Bytes{0xC9});
    set("HoopType", 8.0);
    // Hoop type 8 has no code of its own, so the low bits stay 0 and 0xC0 remains.
    EXPECT_EQ(exchange(bytesOf("F")), Bytes{0xC0});
}

TEST_F(AnsModuleTest, FixedAndInformationAnswers)
{
    // The rows run in order against one module, without a "4" before them, so these answers do not
    // depend on readiness. An empty reply means the command is left unanswered, as for "E" without
    // a selector or with the unknown "z".
    const std::pair<Bytes, Bytes> cases[]{
        {bytesOf("E1"), bytesOf("0123498765O")},
        {bytesOf("E3"), bytesOf("08.03.1966O")},
        {bytesOf("E7"), bytesOf("01.00O")},
        {bytesOf("E8"), Bytes{0, 0, 0, 0, 'O'}},
        {bytesOf("EB"), bytesOf("O")},
        {bytesOf("E"), {}},
        {bytesOf("Ez"), {}},
        {bytesOf("("), Bytes{0, 'O'}},
        {bytesOf("H"), bytesOf("O")},
        {bytesOf("P"), Bytes{kAck}},
        {bytesOf("PB20"), bytesOf("PB20OE")},
        {bytesOf("PB21"), {}},
        {bytesOf("S"), bytesOf("SBOS")},
        {bytesOf("V"), bytesOf("V15")},
        {bytesOf("q"), Bytes{kAck}},
        {bytesOf("!"), {}},
    };
    for (const auto& [command, reply] : cases) {
        EXPECT_EQ(exchange(command), reply) << std::string(command.begin(), command.end());
    }
}

TEST_F(AnsModuleTest, DIsAcknowledgedTwiceWhileTheMainDriveStands)
{
    EXPECT_EQ(exchange(bytesOf("D")), Bytes{kAck});
    // The second acknowledgement is due at 100 on the clock: nothing at 90, the byte after 10
    // more. `exchange` has already taken the first one out of the reader.
    advance(90);
    EXPECT_TRUE(received().empty());
    advance(10);
    EXPECT_EQ(received(), Bytes{kAck});
}

TEST_F(AnsModuleTest, ADisconnectedModuleAnswersNothingAndIsNoLongerReady)
{
    // Makes the module ready and removes its acknowledgement, so that the later reads see new
    // bytes alone.
    exchange(bytesOf("4"));
    set("Connected", 0.0);
    EXPECT_TRUE(exchange(bytesOf("S")).empty());
    set("Connected", 1.0);
    // Still connected again but silent: disconnecting dropped the readiness, and a new "4" would
    // be needed.
    EXPECT_TRUE(exchange(bytesOf("A")).empty());
}

class NgModuleTest : public PeripheralFixture {
protected:
    void SetUp() override
    {
        PeripheralFixture::SetUp();
        ASSERT_TRUE(build(network(device("EmbroideryModuleNGOutputPoint", "uartEmbroidery",
                                         {{"Connected", 1.0}, {"HoopType", 9.0}, {"EFControl", 0.0}}))))
            << m_trace;
    }
};

TEST_F(NgModuleTest, AMoveIsAcknowledgedThenCompletedAndItsPositionReadBack)
{
    // Nothing comes back at once; the acknowledgement follows at 50 and the completion within 100
    // more.
    EXPECT_TRUE(exchange(Bytes{'D', 0x01, 0x02, 0x03, 0x04}).empty());
    advance(50);
    EXPECT_EQ(received(), Bytes{kAck});
    advance(100);
    // The completion is the command's letter in lower case (0x64 is 'd'), its four bytes, two
    // zeros and the XOR of all of these: 0x64 ^ 1 ^ 2 ^ 3 ^ 4 = 0x60.
    EXPECT_EQ(received(), (Bytes{0x64, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x60}));
    // The move's first two bytes are one position, high byte first, and the last two the other.
    // The check byte here covers the letter and the high byte: 0x76 ^ 0x01 = 0x77.
    EXPECT_EQ(exchange(bytesOf("V")), (Bytes{'v', 0x01, 0x02, 0x77}));
    EXPECT_EQ(exchange(bytesOf("W")), (Bytes{'w', 0x03, 0x04, 0x74}));
    // The reply was delivered once.
    set("HoopType", 10.0);
    advance(200);
    EXPECT_TRUE(received().empty());
}

TEST_F(NgModuleTest, EFControlHoldsTheCompletionUntilItDrops)
{
    set("EFControl", 1.0);
    exchange(Bytes{'M', 0x00, 0x10, 0x00, 0x20});
    // Twice as long as the move without "EFControl" took, so the missing completion is due to the
    // hold and not to the time.
    advance(300);
    EXPECT_EQ(received(), Bytes{kAck});
    EXPECT_EQ(value("device"), 1.0);

    set("EFControl", 0.0);
    advance(50);
    // "M" is completed with three zeros before the check byte, where "D" has two.
    EXPECT_EQ(received(), (Bytes{'m', 0x00, 0x10, 0x00, 0x20, 0, 0, 0, 'm' ^ 0x10 ^ 0x20}));
    set("EFControl", 1.0);
    set("EFControl", 0.0);
    // Raising and dropping "EFControl" again with no move pending must not repeat the completion.
    advance(200);
    EXPECT_TRUE(received().empty());
}

TEST_F(NgModuleTest, PositionsAndInformation)
{
    EXPECT_EQ(exchange(bytesOf("C")), (Bytes{kAck, 'c', 0, 0}));
    // 1671 = 0x0687, 2000 = 0x07D0.
    EXPECT_EQ(exchange(bytesOf("V")), (Bytes{'v', 0x06, 0x87, 'v' ^ 0x06}));
    EXPECT_EQ(exchange(bytesOf("W")), (Bytes{'w', 0x07, 0xD0, 'w' ^ 0x07}));
    // "U1X" is answered by a block of its own followed by the reply that "V" gives; "U5s" below
    // has the acknowledgement and that reply without the block.
    EXPECT_EQ(exchange(bytesOf("U1X")), joined(Bytes{kAck, 'u', 0, 0}, Bytes{'v', 0x06, 0x87, 'v' ^ 0x06}));
    EXPECT_EQ(exchange(bytesOf("U5s")), joined(Bytes{kAck}, Bytes{'v', 0x06, 0x87, 'v' ^ 0x06}));
    EXPECT_TRUE(exchange(bytesOf("U7X")).empty());

    // The selector is the raw byte 3, not the digit '3', and is echoed after the letter. Selector
    // 11 gets no answer.
    EXPECT_EQ(exchange(Bytes{'L', 3}), joined(joined(Bytes{kAck, 'l', 3}, bytesOf("1966.03.08")), Bytes{0x03}));
    EXPECT_TRUE(exchange(Bytes{'L', 11}).empty());
    EXPECT_EQ(exchange(bytesOf("F")), (Bytes{'f', 9}));
    set("HoopType", 3.0);
    // Hoop type 3 is reported as 0, whereas 9 was passed through unchanged.
    EXPECT_EQ(exchange(bytesOf("F")), (Bytes{'f', 0}));
    Bytes identity = bytesOf("i010011");
    // The six digits cancel down to 1, since their 0x30 parts pair off and three ones remain: 0x69
    // ^ 1 = 0x68.
    identity.push_back('i' ^ '0' ^ '1' ^ '0' ^ '0' ^ '1' ^ '1');
    EXPECT_EQ(exchange(bytesOf("I")), identity);
    EXPECT_EQ(exchange(bytesOf("S")), (Bytes{'s', kAck, 'G'}));
    EXPECT_EQ(exchange(bytesOf("G")), (Bytes{'g', 0, 0, 0, 0, 0}));
    EXPECT_TRUE(exchange(bytesOf("?")).empty());
}

TEST_F(NgModuleTest, ADisconnectedModuleAnswersNothing)
{
    set("Connected", 0.0);
    EXPECT_TRUE(exchange(bytesOf("C")).empty());
    EXPECT_TRUE(exchange(Bytes{'D', 1, 2, 3, 4}).empty());
    // Longer than the 150 in which a connected module acknowledges and completes a move, so a late
    // reply would show.
    advance(200);
    EXPECT_TRUE(received().empty());
}

}  // namespace

}  // namespace emulatortest
