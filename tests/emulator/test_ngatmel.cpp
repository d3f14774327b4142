// The simulated sensor-board microcontroller on I2C: its transfer commands, the 64-byte pages and the status block with the wrapping counter.
#include "PeripheralFixture.h"

#include "IOPI/IStreamerClientCB.h"
#include "PFE/CNgAtmelOutputPoint.h"

#include <gtest/gtest.h>

namespace emulatortest {

namespace {

class CCountingClient : public IOPI::IStreamerClientCB {
public:
    void onError(std::int32_t /*code*/) override { ++errors; }
    void onReadDone() override { ++reads; }
    void onWriteDone() override { ++writes; }

    int errors{0};
    int reads{0};
    int writes{0};
};

class NgAtmelTest : public PeripheralFixture {
protected:
    void SetUp() override
    {
        PeripheralFixture::SetUp();
        ASSERT_TRUE(build(network(device(
            "NgAtmelOutputPoint", "iicNgAtmel",
            {{"BobbinCaseCover", 0.0}, {"HookSwingPosition", 0.0}, {"LtoAbCounter", 0.0}, {"LtoCSignal", 0.0}}))))
            << m_trace;
    }

    PFE::CNgAtmelOutputPoint& chip() { return dynamic_cast<PFE::CNgAtmelOutputPoint&>(*find("device")); }

    // The buffer after a transfer of `command` in a buffer of `size` bytes.
    Bytes transfer(Bytes command, std::size_t size = 8)
    {
        command.resize(std::max(size, command.size()), 0xEE);
        chip().transfer(command.data(), static_cast<std::int32_t>(command.size()), &m_client);
        return command;
    }

    std::uint32_t statusTotal()
    {
        Bytes status(10, 0xEE);
        EXPECT_TRUE(chip().read(0x1234, status.data(), 10, &m_client));
        EXPECT_EQ(Bytes(status.begin(), status.begin() + 4), (Bytes{0, 0, 0x10, 0x05}));
        EXPECT_EQ(Bytes(status.begin() + 8, status.end()), (Bytes{0, 0}));
        return status[4] | (status[5] << 8) | (status[6] << 16) | (static_cast<std::uint32_t>(status[7]) << 24);
    }

    CCountingClient m_client;
};

TEST_F(NgAtmelTest, FixedAnswers)
{
    EXPECT_EQ(transfer(bytesOf("A"), 5), bytesOf("A0100"));
    EXPECT_EQ(transfer(bytesOf("S"), 2), (Bytes{'S', 0x40}));
    EXPECT_EQ(transfer(bytesOf("e"), 1), Bytes{0x06});
    EXPECT_EQ(transfer(bytesOf("L"), 1), bytesOf("L"));
    EXPECT_EQ(transfer(bytesOf("?"), 2), (Bytes{'?', 0xEE}));
    // A reply longer than the buffer is not written.
    EXPECT_EQ(transfer(bytesOf("A"), 3), (Bytes{'A', 0xEE, 0xEE}));
    EXPECT_EQ(m_client.reads, 6);
}

TEST_F(NgAtmelTest, PagesAreWrittenWithMAndReadTwoBytesAtATime)
{
    EXPECT_EQ(transfer(Bytes{0x40, 0x10, 0x00}, 3), (Bytes{0x06, 0x10, 0x00}));
    EXPECT_EQ(transfer(Bytes{'M', 3, 1, 2, 3}, 5), (Bytes{0x03, 0x10, 0x00, 0x13, 0x00}));
    EXPECT_EQ(transfer(Bytes{'R'}, 2), (Bytes{1, 2}));
    EXPECT_EQ(transfer(Bytes{'R'}, 2), (Bytes{3, 0}));
    // Selecting again keeps the data and starts reading at the front.
    transfer(Bytes{0x40, 0x10, 0x00}, 3);
    EXPECT_EQ(transfer(Bytes{'R'}, 2), (Bytes{1, 2}));
    // Another page is another memory.
    transfer(Bytes{0x40, 0x00, 0x02}, 3);
    EXPECT_EQ(transfer(Bytes{'R'}, 2), (Bytes{0, 0}));
}

TEST_F(NgAtmelTest, CommandsBeyondThePageOrWithoutOneLeaveTheBufferUnchanged)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(transfer(Bytes{'R'}, 2), (Bytes{'R', 0xEE}));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("iicNgAtmel: command 82 in a buffer of 2 bytes refused"), std::string::npos) << trace;
    EXPECT_EQ(transfer(Bytes{'M', 1, 9}, 5), (Bytes{'M', 1, 9, 0xEE, 0xEE}));
    transfer(Bytes{0x40, 0x00, 0x00}, 3);
    Bytes tooMuch{'M', 65};
    tooMuch.resize(2 + 65, 7);
    EXPECT_EQ(transfer(tooMuch, tooMuch.size()), tooMuch);
    // Count larger than the data in the buffer.
    EXPECT_EQ(transfer(Bytes{'M', 10, 1, 2, 3}, 5), (Bytes{'M', 10, 1, 2, 3}));
    // A read into a buffer too short for its reply does not move on.
    transfer(Bytes{'M', 2, 4, 5}, 5);
    EXPECT_EQ(transfer(Bytes{'R'}, 1), Bytes{'R'});
    EXPECT_EQ(transfer(Bytes{'R'}, 2), (Bytes{4, 5}));
    for (int index = 1; index < 32; ++index) {
        transfer(Bytes{'R'}, 2);
    }
    EXPECT_EQ(transfer(Bytes{'R'}, 2), (Bytes{'R', 0xEE}));
}

TEST_F(NgAtmelTest, StatusTotalsFollowTheCounterAcrossItsWrap)
{
    const std::pair<double, std::uint32_t> steps[]{{10, 10010}, {20, 10020}, {5, 10255}, {7, 10262}, {3, 10510}};
    for (const auto& [counter, total] : steps) {
        set("LtoAbCounter", counter);
        EXPECT_EQ(statusTotal(), total) << counter;
    }
    // A short buffer gets the start of the block.
    Bytes shortBuffer(3, 0xEE);
    chip().read(0, shortBuffer.data(), 3, &m_client);
    EXPECT_EQ(shortBuffer, (Bytes{0, 0, 0x10}));
}

TEST_F(NgAtmelTest, WriteIsIgnoredAndNeverCallsItsClient)
{
    const std::uint8_t data[]{1, 2};
    chip().write(0, data, 2, &m_client);
    EXPECT_EQ(m_client.writes + m_client.reads + m_client.errors, 0);
    EXPECT_EQ(chip().getSize(), 0);
}

}  // namespace

}  // namespace emulatortest
