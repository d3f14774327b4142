// The main shaft's position windows: their arithmetic, their times and speed limits, and the shipped window configuration.
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "UMS/CManager2Encoder.h"
#include "UMS/CTrigger2Encoder.h"
#include "UMS/CWindow2Encoder.h"
#include "UMS/CWindowData.h"
#include "UMS/CWindowEncoderManager.h"
#include "UMSI/IWindowData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

void readInto(UMS::CWindowEncoderManager& manager, const std::string& xml)
{
    SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    streamer.streamComplexType(manager);
    manager.takeConfiguration();
}

std::string managerXml(const std::string& windows)
{
    return "<root><UMS_WindowEncoderManager ID=\"1\" VERSION=\"0\"><EncoderSize>144</EncoderSize>"
           "<ReactionTimeUs>2300</ReactionTimeUs><Windows>" +
           windows + "</Windows></UMS_WindowEncoderManager></root>";
}

std::string window(const std::string& name, int start, int stop)
{
    return "<e><Key>" + name + "</Key><Value v=\"UMS_Window2Encoder\"><Start>" + std::to_string(start) +
           "</Start><Stop>" + std::to_string(stop) + "</Stop></Value></e>";
}

TEST(PositionWindows, lengthAndTest_wrapOverZero_andBothEndsAreInside)
{
    UMS::CWindowEncoderManager manager;
    readInto(manager, managerXml(window("Wrap", 140, 3) + window("One", 5, 5) + window("Plain", 10, 20) +
                                 window("Turn", 0, 143)));
    const struct {
        const char* name;
        std::uint32_t length;
        std::set<std::uint32_t> inside;
        std::set<std::uint32_t> outside;
    } cases[]{
        {"Wrap", 8, {140, 141, 142, 143, 0, 1, 2, 3}, {139, 4, 70}},
        {"One", 1, {5}, {4, 6}},
        {"Plain", 11, {10, 15, 20}, {9, 21}},
        {"Turn", 144, {0, 71, 143}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* found = dynamic_cast<UMS::CWindow2Encoder*>(manager.findWindow(c.name));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getLength(), c.length);
        for (std::uint32_t position : c.inside) {
            EXPECT_TRUE(found->contains(position)) << position;
        }
        for (std::uint32_t position : c.outside) {
            EXPECT_FALSE(found->contains(position)) << position;
        }
        EXPECT_EQ(found->isFullTurn(), c.length == 144);
    }
}

TEST(PositionWindows, anEdgeReportsThePositionTheShaftEntered_backwardOverZeroIsTheLast)
{
    EXPECT_EQ(UMS::CManager2Encoder::enteredPosition(10, true, 144), 10u);
    EXPECT_EQ(UMS::CManager2Encoder::enteredPosition(10, false, 144), 9u);
    EXPECT_EQ(UMS::CManager2Encoder::enteredPosition(0, false, 144), 143u);
}

TEST(PositionWindows, windowTimesAndSpeedLimits)
{
    UMS::CWindowEncoderManager manager;
    readInto(manager, managerXml(window("Wrap", 140, 3)));
    auto* wrap = dynamic_cast<UMS::CWindow2Encoder*>(manager.findWindow("Wrap"));
    ASSERT_NE(wrap, nullptr);
    // 8 * 6000000 / (144 * 600) = 555, times 10.
    EXPECT_EQ(wrap->windowTimeAtSpeed(600), 5550u);
    EXPECT_EQ(wrap->windowTimeAtSpeed(0), 0x7FFFFFFFu);

    const struct {
        std::uint32_t minTimeUs;
        bool absolute;
        std::uint32_t effectiveUs;
        std::int32_t speedLimit;
    } cases[]{
        {5, true, 5, 2147483647},
        {0, false, 0, 2147483647},
        // The reaction time is added to a relative time: 5550 + 2300.
        {5550, false, 7850, 420},
        {5550, true, 5550, 600},
    };
    wrap->setActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minTimeUs);
        wrap->setMinWindowTime(c.minTimeUs, true, c.absolute);
        EXPECT_EQ(wrap->getMinWindowTimeUs(), c.effectiveUs);
        EXPECT_EQ(wrap->getMaxSpeed(), c.speedLimit);
    }
    // A limit as a speed is the window time at that speed, without reserve.
    wrap->setMaxSpeed(600, false);
    EXPECT_EQ(wrap->getMinWindowTimeUs(), 5550u);
    EXPECT_FALSE(wrap->getUseBrake());
    EXPECT_EQ(wrap->getWindowTimeUs(600), 5550u);

    // An inactive window keeps the time for its activation.
    wrap->setActive(false);
    wrap->setMinWindowTime(1000, true, true);
    EXPECT_EQ(wrap->getMinWindowTimeUs(), 5550u);
    wrap->setActive(true);
    EXPECT_EQ(wrap->getMinWindowTimeUs(), 1000u);
}

class PositionWindowConfiguration : public testsupport::MessageThreadsFixture {};

TEST_F(PositionWindowConfiguration, unknownClassesAndNamesAreErrorLines_andTheOtherWindowsStay)
{
    UMS::CWindowEncoderManager manager;
    testing::internal::CaptureStdout();
    readInto(manager,
             managerXml(window("A", 1, 2) + "<e><Key>Odd</Key><Value v=\"UMS_Elsewhere\"><Start>1</Start></Value></e>" +
                        window("B", 3, 4) + window("Beyond", 10, 200)));
    EXPECT_EQ(manager.findWindow("Nowhere"), nullptr);
    const std::string output = testing::internal::GetCapturedStdout();
    for (const char* line : {"UMS/Error/Default> Unknown Window: Odd", "UMS/Error/Default> Unknown Window: Nowhere",
                             "Window Beyond: Start 10 or Stop 200 is not below the encoder size 144"}) {
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    }
    EXPECT_NE(manager.findWindow("A"), nullptr);
    EXPECT_NE(manager.findWindow("B"), nullptr);
    EXPECT_FALSE(manager.findWindow("Beyond")->contains(10));
    EXPECT_TRUE(assertions().empty());
}

// Every window a shipped component or the main drive names is configured.
TEST_F(PositionWindowConfiguration, theShippedConfigurationHoldsEveryNamedWindow)
{
    UMS::CWindowEncoderManager manager;
    testing::internal::CaptureStdout();
    readInto(manager, testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/UMS_WindowEncoderManager1.xml"));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("/Error/"), std::string::npos) << output;
    EXPECT_EQ(manager.getEncoderSize(), 144u);
    for (const char* name :
         {"USC_NeedleStopTop", "USC_NeedleStopBottom", "USCT_BigWindow", "USC_Kickback", "EMC_NeedleStopTop",
          "BR_NeedleDown", "BR_NeedleUp", "MMP_SpeedMeasuring", "UMS_ExceptionStop", "UMS_ObserveHammer",
          "CCV_NeedleTop", "CCV_NeedleBottom", "MAC_Stitchcounter"}) {
        EXPECT_NE(manager.findWindow(name), nullptr) << name;
    }
    const auto* top = manager.findWindow("USC_NeedleStopTop");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getStart(), 140u);
    EXPECT_EQ(top->getStop(), 3u);
    const auto* bottom = manager.findWindow("USC_NeedleStopBottom");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->getStart(), 68u);
    EXPECT_EQ(bottom->getStop(), 75u);
    EXPECT_NE(dynamic_cast<const UMS::CTrigger2Encoder*>(manager.findWindow("MAC_Stitchcounter")), nullptr);
}

// Other components ask the window bounds through the one installed query
// object; without one they get 0, false and -1.
TEST_F(PositionWindowConfiguration, windowQueriesAnswerFromTheConfiguration)
{
    std::uint16_t start = 0;
    std::uint16_t stop = 0;
    EXPECT_EQ(UMSI::IWindowData::encoderSize(), 0);
    EXPECT_FALSE(UMSI::IWindowData::window("Wrap", start, stop));
    EXPECT_EQ(UMSI::IWindowData::windowLength("Wrap"), -1);

    UMS::CWindowEncoderManager manager;
    readInto(manager, managerXml(window("Wrap", 140, 3)));
    UMS::CWindowData data(&manager);
    EXPECT_EQ(UMSI::IWindowData::encoderSize(), 144);
    ASSERT_TRUE(UMSI::IWindowData::window("Wrap", start, stop));
    EXPECT_EQ(start, 140);
    EXPECT_EQ(stop, 3);
    EXPECT_EQ(UMSI::IWindowData::windowLength("Wrap"), 8);
    EXPECT_EQ(UMSI::IWindowData::windowLength("Nowhere"), -1);

    // A second one is a programming error and is not installed.
    {
        UMS::CWindowData second(nullptr);
        EXPECT_EQ(UMSI::IWindowData::encoderSize(), 144);
    }
    EXPECT_EQ(traceController().takeAssertionsOf("IWindowData"), 1u);
    EXPECT_EQ(UMSI::IWindowData::windowLength("Wrap"), 8);
}

}  // namespace
