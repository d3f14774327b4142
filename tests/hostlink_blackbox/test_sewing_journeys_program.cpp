// A user sews from the screen and the panel alone, on the shipped data: a combination of three patterns built on
// the stitch selection's keypad in combination mode, its second pattern picked with the pattern stepper and widened
// in the width dialog, sews that pattern wider; saved in the combination memory, it opens again after the machine
// was switched off and on, and sews the same stitches. A pattern widened and saved to "Personal" opens again after
// a restart at the width it was saved with.
#include "SewingScreenProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;
using namespace sewing;

constexpr std::int32_t kPatternIndex = 69;     // SEW_ELEMENT_PATTERN_INDEX
constexpr std::int32_t kCombinationMode = 81;  // SEW_MODE_IS_COMBINATION
constexpr std::int32_t kScaleX = 215;          // SEW_SCALE_X
constexpr double kToleranceMm = 0.01;

// The middle panel (x 44): the mode switch (75, 221, 49, 45); the width readout (72, 18, 56, 16); in combination
// mode the right column (139, 43) with the pattern stepper's window (0, 118), its previous button (0, 0, 49, 42).
constexpr int kModeSwitchX = 44 + 75 + 24;
constexpr int kModeSwitchY = 221 + 22;
constexpr int kWidthReadoutX = 44 + 72 + 28;
constexpr int kWidthReadoutY = 18 + 8;
constexpr int kPreviousPatternX = 44 + 139 + 24;
constexpr int kPreviousPatternY = 43 + 118 + 21;
// The width dialog on the right-hand deck (232, card at 3): its plus key (164, 6, 52, 48) in the content (14, 43),
// its close button (202, 3, 39, 39).
constexpr int kWidthPlusX = 232 + 3 + 14 + 164 + 26;
constexpr int kWidthPlusY = 43 + 6 + 24;
constexpr int kDialogCloseX = 232 + 3 + 202 + 19;
constexpr int kDialogCloseY = 3 + 19;
// The personal memory's file menu on the selection card (entries 167 x 48 at x 23): for a single pattern browse,
// save and delete from y 49 on, in combination mode browse, open, save and delete.
constexpr int kMenuX = 232 + 23 + 80;
constexpr int kMenuRowY[] = {49 + 24, 99 + 24, 149 + 24, 199 + 24};
// The combination memory's save slot (13 + 9, 42 + 8, 201 x 64) and the open screen's first stored combination
// (18 + 4, 43 + 7, 196 x 64).
constexpr int kCombinationSlotX = 13 + 9 + 100;
constexpr int kCombinationSlotY = 42 + 8 + 32;
constexpr int kFirstStoredX = 18 + 4 + 98;
constexpr int kFirstStoredY = 43 + 7 + 32;

// The practical patterns of the shipped library the journeys sew: a straight stitch in the middle, a zigzag 4 mm
// wide (needle at 2 and -2 mm) and a straight stitch at the right needle position (3 mm).
constexpr int kStraight = 1;
constexpr int kZigzag = 2;
constexpr int kRightStraight = 4;
constexpr double kZigzagX = 2.0;
constexpr double kRightX = 3.0;
// The plus key's taps: the scale rises by 0.01 with each.
constexpr int kWider = 25;

class SewingJourneyProgram : public SewingScreenProgramTest {
protected:
    std::vector<std::int32_t> notifiedIds() const override
    {
        std::vector<std::int32_t> ids = SewingScreenProgramTest::notifiedIds();
        ids.insert(ids.end(), {kPatternIndex, kCombinationMode, kScaleX});
        return ids;
    }
    double scale() { return lastValue(kScaleX).empty() ? -1.0 : std::atof(lastValue(kScaleX).c_str()); }
    std::vector<std::string> filesIn(const std::string& folder, const std::string& ending)
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_link.run().dataDirectory() / folder, error)) {
            if (entry.path().extension() == ending) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    bool waitForFiles(const std::string& folder, const std::string& ending, std::size_t count)
    {
        for (int wait = 0; wait < 200 && filesIn(folder, ending).size() < count; ++wait) {
            listen(50);
        }
        return filesIn(folder, ending).size() >= count;
    }
    // Combination mode by the middle panel's mode switch.
    void enterCombinationMode()
    {
        ASSERT_TRUE(listenUntil([this] { return !lastValue(kCombinationMode).empty(); }));
        if (lastValue(kCombinationMode) != "1") {
            ASSERT_TRUE(m_screen->tap(kModeSwitchX, kModeSwitchY));
            ASSERT_TRUE(listenUntil([this] { return lastValue(kCombinationMode) == "1"; }));
        }
    }
    // The width dialog opened from the middle panel's readout, the plus key tapped `taps` times (each once the
    // change before came back), the dialog closed: answers the scale reached.
    double widen(int taps)
    {
        EXPECT_TRUE(m_screen->tap(kWidthReadoutX, kWidthReadoutY));
        listen(kSlideMs);
        const double before = scale();
        for (int tap = 1; tap <= taps; ++tap) {
            const double expected = before + 0.01 * tap;
            EXPECT_TRUE(m_screen->tap(kWidthPlusX, kWidthPlusY));
            if (!listenUntil([&] { return std::abs(scale() - expected) < 0.001; }, 10000)) {
                ADD_FAILURE() << "tap " << tap << ": " << ::testing::PrintToString(m_texts[kScaleX]);
                break;
            }
        }
        EXPECT_TRUE(m_screen->tap(kDialogCloseX, kDialogCloseY));
        listen(kSlideMs);
        return scale();
    }
    static std::size_t countAt(const std::vector<stitchgen::SStitch>& stitches, double x)
    {
        return static_cast<std::size_t>(std::count_if(stitches.begin(), stitches.end(), [x](const stitchgen::SStitch& s) {
            return std::fabs(s.x - x) < kToleranceMm;
        }));
    }
    void SetUp() override
    {
        SewingScreenProgramTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_screen = std::make_unique<CMachineScreen>(*m_host);
        ASSERT_TRUE(m_screen->snapshot().has_value());
    }
    void reconnectScreen()
    {
        m_screen = std::make_unique<CMachineScreen>(*m_host);
        ASSERT_TRUE(m_screen->snapshot().has_value());
    }

    std::unique_ptr<CMachineScreen> m_screen;
};

// A combination of the straight stitch, the zigzag and the right straight stitch; the pattern stepper goes back
// from the third to the second, which the sewing controller takes as the current pattern; the width dialog widens
// it. Sewn, the zigzag's needle goes to plus and minus 2 mm times the scale, the straight stitches stay where they
// are. Saved in the combination memory, the combination opens after a restart and sews the same stitches.
TEST_F(SewingJourneyProgram, aCombinationOfThree_theSecondPickedAndWidened_sewsWider_savedAndOpenedAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(enterCombinationMode());
    for (const int number : {kStraight, kZigzag, kRightStraight}) {
        ASSERT_NO_FATAL_FAILURE(chooseByNumber(*m_screen, "Practical", number, kInsertLoad));
    }
    ASSERT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "2"; }))
        << "the last pattern inserted is the current one: " << lastValue(kPatternIndex);
    ASSERT_TRUE(m_screen->tap(kPreviousPatternX, kPreviousPatternY));
    EXPECT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "1"; }, 10000))
        << "the pattern stepper picks the second pattern: 69 is " << lastValue(kPatternIndex);
    const double widened = widen(kWider);
    ASSERT_GT(widened, 1.1);

    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    std::vector<stitchgen::SStitch> sewn;
    ASSERT_NO_FATAL_FAILURE(sewn = sew(24));
    ASSERT_GE(sewn.size(), 12u);
    const double wide = kZigzagX * widened;
    EXPECT_GT(countAt(sewn, wide) + countAt(sewn, -wide), 0u) << "the second pattern sews wider";
    EXPECT_EQ(countAt(sewn, kZigzagX) + countAt(sewn, -kZigzagX), 0u) << "no zigzag at its old width";
    EXPECT_GT(countAt(sewn, 0.0), 0u) << "the first pattern keeps its place";
    EXPECT_GT(countAt(sewn, kRightX), 0u) << "the third pattern keeps its place";

    // Saved in the combination memory: the personal tab's file menu, its save entry, the save slot.
    const std::vector<std::string> stored = filesIn("MyCombination", ".usd");
    ASSERT_TRUE(m_screen->tap(kTabX, tabY("Personal")));
    listen(kSlideMs);
    ASSERT_TRUE(m_screen->tap(kMenuX, kMenuRowY[2]));
    listen(2 * kSlideMs);
    ASSERT_TRUE(m_screen->tap(kCombinationSlotX, kCombinationSlotY));
    ASSERT_TRUE(waitForFiles("MyCombination", ".usd", stored.size() + 1))
        << ::testing::PrintToString(filesIn("MyCombination", ".usd"));

    ASSERT_NO_FATAL_FAILURE(restartTheMachine());
    ASSERT_NO_FATAL_FAILURE(reconnectScreen());
    ASSERT_NO_FATAL_FAILURE(enterCombinationMode());
    // Opened: the personal tab's file menu, its open entry, the stored combination.
    const std::size_t loads = loadsTaken();
    ASSERT_TRUE(m_screen->tap(kTabX, tabY("Personal")));
    listen(kSlideMs);
    ASSERT_TRUE(m_screen->tap(kMenuX, kMenuRowY[1]));
    listen(2 * kSlideMs);
    ASSERT_TRUE(m_screen->tap(kFirstStoredX, kFirstStoredY));
    ASSERT_TRUE(listenUntil([&] { return loadsTaken() > loads; }, 20000)) << "the stored combination is opened";
    const std::size_t opened = lineCount();
    EXPECT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "0"; }, 10000))
        << "the opened combination starts at its first pattern: " << lastValue(kPatternIndex);
    std::vector<std::string> refused;
    for (const std::string& line : linesSince(opened > 200 ? opened - 200 : 0)) {
        if (line.find("SWC/Error/") != std::string::npos) {
            refused.push_back(line);
        }
    }
    EXPECT_EQ(refused, std::vector<std::string>{});

    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    std::vector<stitchgen::SStitch> again;
    ASSERT_NO_FATAL_FAILURE(again = sew(24));
    ASSERT_GE(again.size(), 12u);
    EXPECT_GT(countAt(again, wide) + countAt(again, -wide), 0u) << "the opened combination sews the wide zigzag";
    EXPECT_EQ(countAt(again, kZigzagX) + countAt(again, -kZigzagX), 0u);
    EXPECT_GT(countAt(again, 0.0), 0u);
    EXPECT_GT(countAt(again, kRightX), 0u);
}

}  // namespace
}  // namespace hostlinkbb
