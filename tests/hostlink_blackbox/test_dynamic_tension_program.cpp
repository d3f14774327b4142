// The dynamic thread tension in the running program: change requests of the tension reach the stepper and are answered, and while the machine sews a zigzag with the dynamic tension switched on the stepper stands the zigzag's offset above the tension.
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr std::int32_t kTension = 300;
constexpr const char* kStateClass = "CMsgTTAStepperStateChanged";
constexpr const char* kTurnLine = "CSwcClockGenerator::relativeCoordsActiveEnter()";

class DynamicTensionProgram : public SwcSewingProgramTest {
protected:
    std::string traceLevels() const override
    {
        return SwcSewingProgramTest::traceLevels() + " CMsgTTAStepperStateChanged=4";
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kSpeed, kSewingStitches, kTension}; }

    // The stepper positions its state lines carried since line `from`.
    std::vector<std::string> positionsSince(std::size_t from)
    {
        std::vector<std::string> positions;
        for (const std::string& line : linesSince(from)) {
            if (line.find(std::string(kStateClass) + "/Info/Out>") != std::string::npos) {
                positions.push_back(valueAfter(line, " Value="));
            }
        }
        return positions;
    }
    bool waitForPositions(std::size_t from, const std::vector<std::string>& expected)
    {
        return listenUntil([&] {
            const std::vector<std::string> found = positionsSince(from);
            return found.size() >= expected.size() && std::equal(expected.rbegin(), expected.rend(), found.rbegin());
        });
    }
    // The calibration run has ended at position 0.
    bool waitForCalibration()
    {
        return listenUntil([this] {
            const std::vector<std::string> found = positionsSince(0);
            return std::find(found.begin(), found.end(), "0") != found.end();
        });
    }
    std::string changeRequest(const std::string& name, int type, const std::string& value)
    {
        return element("CCmdPARChangeParameter",
                       "<ParamName>" + name + "</ParamName>" + variant("ParamValue", type, value));
    }
    std::string setTension(const std::string& value) { return changeRequest("VXK_THREAD_TENSION", 3, value); }
    bool answered(const std::string& prefix)
    {
        return listenUntil([&] {
            const std::vector<std::string>& texts = m_texts[kTension];
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& text) { return text.rfind(prefix, 0) == 0; });
        });
    }
    // Sews the zigzag for `turns` turns of the shaft, stops, and answers the
    // stepper positions from the third turn on. The dynamic tension keeps
    // its adjustment window open for the stepper's move, so the shaft may
    // not reach full speed.
    std::vector<std::string> sewZigzag(std::size_t turns)
    {
        const std::size_t start = lineCount();
        EXPECT_EQ(runFile("start.xml", pedal("0.8")), "onCmdExecuterSuccessful");
        EXPECT_TRUE(listenUntil([&] { return countSince(start, kTurnLine) >= turns; }));
        std::size_t third = start;
        std::size_t seen = 0;
        for (const std::string& line : linesSince(start)) {
            ++third;
            if (line.find(kTurnLine) != std::string::npos && ++seen == 3) {
                break;
            }
        }
        const std::vector<std::string> positions = positionsSince(third);
        EXPECT_EQ(runFile("stop.xml", setItem("FootControlSensor", "0")), "onCmdExecuterSuccessful");
        EXPECT_EQ(runFile("rest.xml", element("CCmdWait", "<TimeoutMs>1500</TimeoutMs>")), "onCmdExecuterSuccessful");
        return positions;
    }
    std::size_t countSince(std::size_t from, const std::string& part)
    {
        std::size_t count = 0;
        for (const std::string& line : linesSince(from)) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

// A host's request on channel 1 carries a whole number; a script asks for any tension.
TEST_F(DynamicTensionProgram, tensionRequests_moveTheStepperAndAreAnswered)
{
    ASSERT_TRUE(waitForCalibration());
    std::size_t from = lineCount();
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kTension, 1})));
    EXPECT_TRUE(answered("1"));
    EXPECT_TRUE(waitForPositions(from, {"600"})) << ::testing::PrintToString(positionsSince(from));

    from = lineCount();
    ASSERT_EQ(runFile("half.xml", setTension("0.5")), "onCmdExecuterSuccessful");
    EXPECT_TRUE(answered("0.5"));
    EXPECT_TRUE(waitForPositions(from, {"300"})) << ::testing::PrintToString(positionsSince(from));

    // Downward: first the hysteresis below, then up to the target.
    from = lineCount();
    ASSERT_EQ(runFile("quarter.xml", setTension("0.25")), "onCmdExecuterSuccessful");
    EXPECT_TRUE(answered("0.25"));
    EXPECT_TRUE(waitForPositions(from, {"118", "150"})) << ::testing::PrintToString(positionsSince(from));
}

// The zigzag swings the needle 4 mm: offset 0.1, 60 steps above the
// tension's 300 while the dynamic tension is on; at 300 while it is off.
TEST_F(DynamicTensionProgram, sewingAZigzag_keepsTheStepperTheSwingsOffsetAboveTheTension)
{
    ASSERT_TRUE(waitForCalibration());
    std::size_t from = lineCount();
    ASSERT_EQ(runFile("half.xml", setTension("0.5")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForPositions(from, {"300"})) << ::testing::PrintToString(positionsSince(from));
    ASSERT_EQ(runFile("foot.xml", prepareFoot()), "onCmdExecuterSuccessful");
    ASSERT_TRUE(loadCombination(seamMessage()));

    const std::vector<std::string> off = sewZigzag(20);
    for (const std::string& position : off) {
        EXPECT_EQ(position, "300") << ::testing::PrintToString(off);
    }

    ASSERT_EQ(runFile("on.xml", changeRequest("VXK_TTA_USE_DYNAMIC_TENSION", 1, "1")), "onCmdExecuterSuccessful");
    const std::vector<std::string> on = sewZigzag(20);

    ASSERT_FALSE(on.empty());
    EXPECT_EQ(std::set<std::string>(on.begin(), on.end()), std::set<std::string>{"360"})
        << ::testing::PrintToString(on);
}

}  // namespace
}  // namespace hostlinkbb
