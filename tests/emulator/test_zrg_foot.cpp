// The simulated stitch-regulator foot: its two modes, identity answers, increments, the measurement stream (a frame a tick) and the download memory.
#include "PeripheralFixture.h"

#include "IOPI/IUartDevice.h"
#include "IOPI/IUartDeviceCB.h"
#include "PFE/CMsgPFETick.h"
#include "PFE/CZrgOutputPoint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace emulatortest {

namespace {

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;

class ZrgFootFixture : public PeripheralFixture {
protected:
    PFE::CZrgOutputPoint& foot() { return dynamic_cast<PFE::CZrgOutputPoint&>(uart()); }
    void toApplicationMode() { ASSERT_EQ(exchange(bytesOf("Z")), Bytes{kAck}); }
};

class ZrgFootTest : public ZrgFootFixture {
protected:
    void SetUp() override
    {
        PeripheralFixture::SetUp();
        ASSERT_TRUE(build(network(device("ZrgOutputPoint", "uartZrg",
                                         {{"Behavior", 0.0},
                                          {"Connected", 1.0},
                                          {"PositionX", 0.0},
                                          {"PositionY", 0.0},
                                          {"ResolutionX", 0.5},
                                          {"ResolutionY", 0.25}}))))
            << m_trace;
    }
};

// The fabric moved by a rotor of the simulated machine, as the shipped
// network drags it: 1 turn a second, 0.01 a tick, 0.01 / 0.5 * 1000 = 20
// counts a tick.
class ZrgFootOnADraggedFabric : public ZrgFootFixture {
protected:
    void SetUp() override
    {
        PeripheralFixture::SetUp();
        ASSERT_TRUE(build(network(
            input("Behavior", 0.0) + input("Connected", 1.0) + input("PositionX", 0.0) + input("ResolutionX", 0.5) +
            input("ResolutionY", 0.5) + input("Speed", 1.0) +
            expression("fabric", "Rotor", floatAttribute("InitialValue", 0.0), reference("Input", "Speed")) +
            expression("device", "ZrgOutputPoint",
                       attribute("PointId", "String", "uartZrg") + attribute("Description", "String", "a peripheral") +
                           attribute("RangeMin", "Unsigned", "0") + attribute("RangeMax", "Unsigned", "1"),
                       reference("Behavior", "Behavior") + reference("Connected", "Connected") +
                           reference("PositionX", "PositionX") + reference("PositionY", "fabric") +
                           reference("ResolutionX", "ResolutionX") + reference("ResolutionY", "ResolutionY")))))
            << m_trace;
    }
};

TEST_F(ZrgFootTest, StartsInBootloaderModeAndAnswersByMode)
{
    EXPECT_EQ(exchange(bytesOf("K")), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("J")), Bytes{'p'});
    EXPECT_EQ(exchange(bytesOf("S")), (Bytes{'S', 0x20}));
    toApplicationMode();
    // 0.5 as a single-precision number, most significant byte first.
    EXPECT_EQ(exchange(bytesOf("K")), (Bytes{'K', 0x3F, 0x00, 0x00, 0x00}));
    EXPECT_EQ(exchange(bytesOf("Y")), (Bytes{'Y', 0x3E, 0x80, 0x00, 0x00}));
    EXPECT_EQ(exchange(bytesOf("J")), Bytes{'a'});
    EXPECT_EQ(exchange(bytesOf("X")), Bytes{kNak});
    EXPECT_EQ(exchange(bytesOf("P")), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("J")), Bytes{'p'});
}

TEST_F(ZrgFootTest, IdentityAnswers)
{
    const std::pair<const char*, const char*> bothModes[]{{"H", "H0030"}, {"E", "E0033"}, {"B", "B0027"}};
    for (const auto& [command, reply] : bothModes) {
        EXPECT_EQ(exchange(bytesOf(command)), bytesOf(reply)) << command;
    }
    toApplicationMode();
    const std::pair<const char*, const char*> application[]{
        {"H", "H0030"}, {"Q", "Q0"}, {"N", "N0314317100"}, {"C", "C06333355"}, {"D", "D06122006"}, {"B", "B0027"}};
    for (const auto& [command, reply] : application) {
        EXPECT_EQ(exchange(bytesOf(command)), bytesOf(reply)) << command;
    }
    // A command is the block up to its first zero byte.
    EXPECT_EQ(exchange(Bytes{'Q', 0, 'x'}), bytesOf("Q0"));
}

TEST_F(ZrgFootTest, ADisconnectedFootAnswersNothing)
{
    set("Connected", 0.0);
    EXPECT_TRUE(exchange(bytesOf("J")).empty());
    EXPECT_TRUE(exchange(bytesOf("Z")).empty());
    set("Connected", 1.0);
    EXPECT_EQ(exchange(bytesOf("J")), Bytes{'p'});
}

// The line tells whether the foot is connected, and its callback hears each
// change of "Connected" (not a setting that leaves it as it was).
TEST_F(ZrgFootTest, TheLineTellsWhetherTheFootIsConnected)
{
    class CCountingCallback : public IOPI::IUartDeviceCB {
    public:
        void lineStateChanged(std::int32_t /*state*/) override {}
        void dataReceived() override {}
        void dataSent() override {}
        void peerChanged() override { ++m_changes; }
        std::atomic<int> m_changes{0};
    };
    CCountingCallback callback;
    ASSERT_TRUE(foot().registerCB(&callback));
    EXPECT_EQ(foot().getPeer(), IOPI::IUartDevice::Peer::Present);
    const struct {
        double connected;
        IOPI::IUartDevice::Peer peer;
        int changes;
    } steps[] = {{0.0, IOPI::IUartDevice::Peer::Absent, 1},
                 {0.0, IOPI::IUartDevice::Peer::Absent, 1},
                 {1.0, IOPI::IUartDevice::Peer::Present, 2},
                 {1.0, IOPI::IUartDevice::Peer::Present, 2},
                 {0.0, IOPI::IUartDevice::Peer::Absent, 3}};
    for (const auto& step : steps) {
        set("Connected", step.connected);
        EXPECT_EQ(foot().getPeer(), step.peer) << step.connected;
        EXPECT_EQ(callback.m_changes.load(), step.changes) << step.connected;
    }
    ASSERT_TRUE(foot().registerCB(nullptr));
    set("Connected", 1.0);
    EXPECT_EQ(foot().getPeer(), IOPI::IUartDevice::Peer::Present);
    EXPECT_EQ(callback.m_changes.load(), 3);
}

TEST_F(ZrgFootTest, ZReportsThousandthsOfTheResolutionSinceTheLastReport)
{
    toApplicationMode();
    set("PositionX", 1.0);
    set("PositionY", -0.5);
    // 1 / 0.5 * 1000 = 2000 = 0x07D0; -0.5 / 0.25 * 1000 = -2000 = 0xF830.
    EXPECT_EQ(exchange(bytesOf("Z")), (Bytes{'Z', 0x07, 0xD0, 0xF8, 0x30}));
    set("PositionX", 3.0);
    EXPECT_EQ(exchange(bytesOf("Z")), (Bytes{'Z', 0x0F, 0xA0, 0x00, 0x00}));
    EXPECT_EQ(exchange(bytesOf("Z")), (Bytes{'Z', 0x00, 0x00, 0x00, 0x00}));
    // A resolution of 0 saturates at the largest count instead of dividing
    // into nonsense.
    set("ResolutionX", 0.0);
    set("PositionX", 4.0);
    EXPECT_EQ(exchange(bytesOf("Z")), (Bytes{'Z', 0x7F, 0xFF, 0x00, 0x00}));
    set("PositionX", 3.0);
    EXPECT_EQ(exchange(bytesOf("Z")), (Bytes{'Z', 0x80, 0x01, 0x00, 0x00}));
}

TEST_F(ZrgFootTest, ZSaturatesAtTheLargest16BitCountInsteadOfWrapping)
{
    toApplicationMode();
    // 20 / 0.5 * 1000 = 40000 counts, more than a reply carries.
    set("PositionX", 20.0);
    set("PositionY", -20.0);
    EXPECT_EQ(exchange(bytesOf("Z")), (Bytes{'Z', 0x7F, 0xFF, 0x80, 0x01}));
}

// Frames of the measurement stream carry one signed byte per axis: what
// moved less than a count is kept for the next frame, a step beyond 127
// counts is reported as 127 (or -127), never wrapped.
TEST_F(ZrgFootTest, TheStreamKeepsPartsOfACountAndSaturatesLargeSteps)
{
    // With ResolutionX 0.5 a count is 0.0005; 2^-11 is 0.9765625 counts, so
    // the sums stay clear of whole numbers and the expectations exact.
    constexpr double kSlow = 1.0 / 2048.0;
    struct SFrame {
        double stepX;
        int countsX;  // what the frame reports; the kept rest after it in the comment
    };
    const SFrame frames[] = {
        {kSlow, 0},    // 0.977
        {kSlow, 1},    // 1.953 -> rest 0.953
        {kSlow, 1},    // 1.930 -> rest 0.930
        {kSlow, 1},    // 1.906 -> rest 0.906
        {0.1, 127},    // 200.906: saturated, rest 0.906
        {-0.1, -127},  // -199.094: saturated, rest -0.094
        {-kSlow, -1},  // -1.070 -> rest -0.070
        {-kSlow, -1},  // -1.047 -> rest -0.047
        {0.0, 0},      // the rest alone is no count
    };
    toApplicationMode();
    EXPECT_TRUE(exchange(bytesOf("1")).empty());
    double position = 0.0;
    Bytes expected;
    for (const SFrame& frame : frames) {
        position += frame.stepX;
        set("PositionX", position);
        tick();
        expected.insert(expected.end(), {'s', static_cast<std::uint8_t>(frame.countsX & 0xFF), 0});
    }
    EXPECT_EQ(received(), expected);
}

TEST_F(ZrgFootTest, MeasurementStreamsAnSFrameAtEveryTickUntilStopped)
{
    toApplicationMode();
    EXPECT_TRUE(exchange(bytesOf("1")).empty());
    EXPECT_EQ(value("device"), 1.0);
    EXPECT_TRUE(foot().isMeasuring());

    set("PositionX", 0.001);
    tick(2);
    // 0.001 / 0.5 * 1000 = 2 counts, then none.
    EXPECT_EQ(received(), (Bytes{'s', 2, 0, 's', 0, 0}));

    EXPECT_EQ(exchange(bytesOf("0")), Bytes{kAck});
    tick(3);
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(exchange(bytesOf("L")), (Bytes{'L', 0}));
    EXPECT_EQ(value("device"), 0.0);
}

// The foot's frames follow the emulator's ticks, the clock that moves the
// fabric: one frame for each tick with that tick's movement, however the
// ticks and the wall clock fall apart on a loaded emulator thread. A frame
// that took the movement of the time its thread came round to it would
// carry two ticks (read by the regulation as a drag twice as fast) or none
// (read as a still fabric).
TEST_F(ZrgFootOnADraggedFabric, EachFrameCarriesTheMovementOfOneTickHoweverLateTheThreadComesRound)
{
    // A rotor's first tick does not move it.
    tick();
    toApplicationMode();
    EXPECT_TRUE(exchange(bytesOf("1")).empty());
    const auto tickLate = [this](std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            runOn(m_thread, [] {
                PFE::CMsgPFETick::CMsgPFETickSender sender;
                sender.sendMsgPFETick();
            });
        }
    };
    struct SStep {
        const char* name;
        std::uint32_t ticks;  // sent before the clock moves on
        std::uint32_t ms;     // the clock moved on after them
        std::size_t frames;
    };
    const SStep steps[] = {
        {"on time", 1, 10, 1},           {"two ticks within 10 ms", 2, 10, 2}, {"three ticks at once", 3, 0, 3},
        {"no tick for 30 ms", 0, 30, 0}, {"on time again", 1, 10, 1},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.name);
        tickLate(step.ticks);
        advance(step.ms);
        const Bytes frames = received();
        ASSERT_EQ(frames.size(), 3 * step.frames);
        for (std::size_t i = 0; i < frames.size(); i += 3) {
            EXPECT_EQ(frames[i], 's');
            EXPECT_EQ(frames[i + 1], 0);
            // 20 counts, give or take the part of a count a float position keeps for the next frame.
            EXPECT_NEAR(static_cast<int>(static_cast<std::int8_t>(frames[i + 2])), 20, 1);
        }
    }
}

TEST_F(ZrgFootTest, TheStreamEndsWithJCloseOrADisconnection)
{
    toApplicationMode();
    exchange(bytesOf("1"));
    EXPECT_EQ(exchange(bytesOf("J")), Bytes{'a'});
    EXPECT_FALSE(foot().isMeasuring());
    EXPECT_EQ(value("device"), 0.0);

    exchange(bytesOf("1"));
    set("Connected", 0.0);
    tick();
    EXPECT_FALSE(foot().isMeasuring());
    EXPECT_TRUE(received().empty());

    set("Connected", 1.0);
    exchange(bytesOf("1"));
    tick();
    runOn(m_thread, [&] { EXPECT_TRUE(foot().close()); });
    tick(2);
    EXPECT_FALSE(foot().isMeasuring());
    // The foot's close keeps what was received.
    EXPECT_EQ(received(), (Bytes{'s', 0, 0}));
}

TEST_F(ZrgFootTest, LedCommandTakesOnlyZeroOrOne)
{
    toApplicationMode();
    EXPECT_EQ(exchange(Bytes{'l', 1}), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("L")), (Bytes{'L', 1}));
    EXPECT_EQ(exchange(Bytes{'l', 3}), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("L")), (Bytes{'L', 1}));
    EXPECT_EQ(exchange(Bytes{'l', 0}), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("L")), (Bytes{'L', 0}));
}

TEST_F(ZrgFootTest, DownloadStoresWordsAndReadsThemBackSwapped)
{
    EXPECT_EQ(exchange(Bytes{0x40, 0x01, 0x00}), Bytes{kAck});
    EXPECT_EQ(exchange(Bytes{'M', 2, 1, 2, 3, 4}), (Bytes{2, 0x01, 0x00, 0x01, 0x02}));
    EXPECT_EQ(exchange(bytesOf("m")), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("R")), (Bytes{2, 1}));
    EXPECT_EQ(exchange(bytesOf("R")), (Bytes{4, 3}));
    // Beyond the stored data the memory reads as erased.
    EXPECT_EQ(exchange(bytesOf("R")), (Bytes{0xFF, 0xFF}));
    // Read back again from a word address given.
    EXPECT_EQ(exchange(Bytes{0x40, 0x01, 0x01}), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("R")), (Bytes{4, 3}));
    EXPECT_EQ(exchange(bytesOf("e")), Bytes{kAck});
    EXPECT_TRUE(foot().getDownloadData().empty());
}

TEST_F(ZrgFootTest, AfterADownloadTheApplicationVersionIsTheFilesFirstFourDigits)
{
    struct Case {
        Bytes data;
        const char* version;
    };
    for (const Case& c :
         {Case{{'0', '0', '3', '4'}, "E0034"}, Case{{'0', 'x', '3', '4'}, "E0033"}, Case{{'1', '2'}, "E0033"}}) {
        EXPECT_EQ(exchange(bytesOf("e")), Bytes{kAck});
        EXPECT_EQ(exchange(Bytes{0x40, 0x00, 0x00}), Bytes{kAck});
        Bytes fill{'M', static_cast<std::uint8_t>(c.data.size() / 2)};
        for (const std::uint8_t byte : c.data) {
            fill.push_back(byte);
        }
        ASSERT_EQ(exchange(fill).size(), 5U);
        EXPECT_EQ(exchange(bytesOf("m")), Bytes{kAck});
        EXPECT_EQ(exchange(bytesOf("E")), bytesOf(c.version));
    }
    EXPECT_EQ(exchange(bytesOf("e")), Bytes{kAck});
    EXPECT_EQ(exchange(bytesOf("E")), bytesOf("E0033"));
}

TEST_F(ZrgFootTest, ADownloadBlockThatDoesNotHoldWhatItAnnouncesIsRefused)
{
    const Bytes refused[]{
        {'M', 0xFF, 1, 2},  // a negative count
        {'M', 3, 1, 2},     // fewer data bytes than announced
        {'M'},              // no count
    };
    for (const Bytes& block : refused) {
        EXPECT_EQ(exchange(block), Bytes{kNak});
    }
    EXPECT_TRUE(foot().getDownloadData().empty());
}

}  // namespace

}  // namespace emulatortest
