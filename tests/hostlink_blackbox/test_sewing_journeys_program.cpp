// A user sews from the screen and the panel alone, on the shipped data: a combination of three patterns built on
// the stitch selection's keypad in combination mode, its second pattern picked with the pattern stepper; sewn, and
// saved in the combination memory, it opens again after the machine was switched off and on, and sews the same
// patterns.
#include "SewingScreenProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr std::int32_t kPatternIndex = 69;     // SEW_ELEMENT_PATTERN_INDEX
constexpr std::int32_t kCombinationMode = 81;  // SEW_MODE_IS_COMBINATION
constexpr double kToleranceMm = 0.01;
constexpr const char* kSave = "CMsgSWCSaveCombination";
constexpr std::int32_t kScaleX = 215;              // SEW_SCALE_X
constexpr std::int32_t kMaxCombinationSize = 859;  // VXK_MAX_COMBINATION_SIZE
constexpr std::int32_t kThreadTension = 14;        // SEW_THREAD_TENSION
constexpr std::int32_t kRepeatRemainder = 26;      // SEW_PATTERN_REPEAT_REMAINDER

// The middle panel (x 44): the mode switch (75, 221, 49, 45); in combination mode the right column (139, 43) with the pattern stepper's window (0, 118), its previous button (0, 0, 49, 42).
constexpr int kModeSwitchX = 44 + 75 + 24;
constexpr int kModeSwitchY = 221 + 22;
constexpr int kPreviousPatternX = 44 + 139 + 24;
constexpr int kPreviousPatternY = 43 + 118 + 21;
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
// The personal memory's save slot (17 + 5, 45 + 5) and, browsed, its first pattern on the selection card's list
// (17 + 6, 45 + 5, 54 x 64).
constexpr int kPersonalSlotX = 17 + 5 + 38;
constexpr int kPersonalSlotY = 45 + 5 + 32;
constexpr int kFirstPersonalX = kCardX + 17 + 6 + 27;
constexpr int kFirstPersonalY = 45 + 5 + 32;
// The single pattern's width readout in the middle panel (72, 18, 56, 16) and the width dialog on the right-hand
// deck: its plus key (164, 6, 52, 48) in the content (14, 43) of the card at 3.
constexpr int kWidthReadoutX = 44 + 72 + 28;
constexpr int kWidthReadoutY = 18 + 8;
constexpr int kWidthPlusX = kCardX + 3 + 14 + 164 + 26;
constexpr int kWidthPlusY = 43 + 6 + 24;
// Its close button (202, 3, 39, 39).
constexpr int kDialogCloseX = kCardX + 3 + 202 + 19;
constexpr int kDialogCloseY = 3 + 19;

// The practical patterns of the shipped library the journeys sew: a straight stitch in the middle, a zigzag 4 mm
// wide (needle at 2 and -2 mm) and a straight stitch at the right needle position (3 mm).
constexpr int kStraight = 1;
constexpr int kZigzag = 2;
constexpr int kRightStraight = 4;
constexpr double kZigzagX = 2.0;
constexpr double kRightX = 3.0;

class SewingJourneyProgram : public SewingScreenProgramTest {
protected:
    std::vector<std::int32_t> notifiedIds() const override
    {
        std::vector<std::int32_t> ids = SewingScreenProgramTest::notifiedIds();
        ids.insert(ids.end(),
                   {kPatternIndex, kCombinationMode, kScaleX, kMaxCombinationSize, kThreadTension, kRepeatRemainder});
        return ids;
    }
    std::string traceLevels() const override { return SewingScreenProgramTest::traceLevels() + " " + kSave + "=4"; }
    double scale() { return lastValue(kScaleX).empty() ? -1.0 : std::atof(lastValue(kScaleX).c_str()); }
    std::vector<std::string> personalFiles()
    {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(m_link.run().dataDirectory() / "Personal", error)) {
            if (entry.path().extension() == ".usd") {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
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
    static std::size_t countAt(const std::vector<stitchgen::SStitch>& stitches, double x)
    {
        return static_cast<std::size_t>(
            std::count_if(stitches.begin(), stitches.end(),
                          [x](const stitchgen::SStitch& s) { return std::fabs(s.x - x) < kToleranceMm; }));
    }
    static std::vector<double> xsOf(const std::vector<stitchgen::SStitch>& stitches)
    {
        std::vector<double> xs;
        for (const stitchgen::SStitch& stitch : stitches) {
            xs.push_back(stitch.x);
        }
        return xs;
    }
    // Taps (x, y) and waits until what the tap changes on the screen has come to rest.
    void tapUntilAtRest(int x, int y, const char* what)
    {
        const std::optional<hostlink::SSnapshot> before = m_screen->snapshot();
        ASSERT_TRUE(before.has_value());
        ASSERT_TRUE(m_screen->tap(x, y)) << what;
        ASSERT_TRUE(m_screen->waitForChangeFrom(*before).has_value()) << what << ": the screen did not change and rest";
    }
    // The width readout opens the width dialog; once it is at rest its plus key is tapped `taps` times (a tap the
    // screen lost is made again, as a user does) and its close button gives the right-hand deck back to the stitch
    // selection, whose keypad the pattern was typed on.
    void widen(int taps)
    {
        ASSERT_NO_FATAL_FAILURE(tapUntilAtRest(kWidthReadoutX, kWidthReadoutY, "the width readout"));
        for (int tap = 1; tap <= taps; ++tap) {
            const std::size_t heard = m_texts[kScaleX].size();
            for (int attempt = 0; attempt < 3 && m_texts[kScaleX].size() == heard; ++attempt) {
                ASSERT_TRUE(m_screen->tap(kWidthPlusX, kWidthPlusY)) << tap;
                listenUntil([&] { return m_texts[kScaleX].size() > heard; }, 3000);
            }
            ASSERT_GT(m_texts[kScaleX].size(), heard) << tap << ": " << ::testing::PrintToString(m_texts[kScaleX]);
        }
        ASSERT_TRUE(m_screen->tap(kDialogCloseX, kDialogCloseY));
        ASSERT_TRUE(awaitScreenArea(*m_screen, "stitch_selection_keypad.png", kSearchCard))
            << "the stitch selection's keypad is back";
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
    // What the processor writes when a pattern lacks a default property it needs: the shipped patterns carry
    // all of them, so no run that loads, changes, saves and reopens them writes it (in either start).
    void expectNoMissingDefaults()
    {
        std::vector<std::string> warnings;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find("USP warning 4") != std::string::npos) {
                warnings.push_back(line);
            }
        }
        EXPECT_EQ(warnings, std::vector<std::string>{});
    }
    // The personal tab's file menu and its entry `row`, each tapped once the screen is at rest.
    void choosePersonalMenuEntry(int row)
    {
        ASSERT_NO_FATAL_FAILURE(tapUntilAtRest(kTabX, tabY("Personal"), "the personal tab"));
        ASSERT_NO_FATAL_FAILURE(tapUntilAtRest(kMenuX, kMenuRowY[row], "the file menu's entry"));
    }
    // The personal tab's file menu, its entry `row`, and the stored item at (x, y) there: the sewing controller
    // takes it as the new pattern or combination (a tap the screen lost while its list still slid in is made again).
    void openFromThePersonalMenu(int row, int x, int y)
    {
        const std::size_t loads = loadsTaken();
        ASSERT_NO_FATAL_FAILURE(choosePersonalMenuEntry(row));
        for (int attempt = 0; attempt < 5 && loadsTaken() == loads; ++attempt) {
            ASSERT_TRUE(m_screen->tap(x, y));
            listenUntil([&] { return loadsTaken() > loads; }, 5000);
        }
        ASSERT_GT(loadsTaken(), loads) << "the stored item is opened";
    }
    // The pattern saved to "Personal" from the personal tab's file menu: a new file of the personal folder (a tap
    // the screen lost is made again).
    void saveThePatternToPersonal()
    {
        const std::vector<std::string> before = personalFiles();
        ASSERT_NO_FATAL_FAILURE(choosePersonalMenuEntry(1));
        for (int attempt = 0; attempt < 5 && personalFiles().size() == before.size(); ++attempt) {
            ASSERT_TRUE(m_screen->tap(kPersonalSlotX, kPersonalSlotY));
            listenUntil([&] { return personalFiles().size() > before.size(); }, 3000);
        }
        ASSERT_EQ(personalFiles().size(), before.size() + 1) << "the pattern is saved";
        listen(2000);
    }
    void reconnectScreen()
    {
        m_screen = std::make_unique<CMachineScreen>(*m_host);
        ASSERT_TRUE(m_screen->snapshot().has_value());
    }

    std::unique_ptr<CMachineScreen> m_screen;
};

// A combination of the straight stitch, the zigzag and the right straight stitch: the pattern stepper goes back
// from the third to the second, which the sewing controller takes as its current pattern. Sewn, the combination's
// three patterns follow each other; saved in the combination memory, it opens after a restart from the file menu's
// open screen and sews the same patterns.
TEST_F(SewingJourneyProgram, aCombinationOfThree_thePatternStepperPicksTheSecond_savedItOpensAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(enterCombinationMode());
    for (const int number : {kStraight, kZigzag, kRightStraight}) {
        ASSERT_NO_FATAL_FAILURE(chooseByNumber(*m_screen, "Practical", number, kInsertLoad));
    }
    ASSERT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "2"; }))
        << "the last pattern inserted is the current one: " << lastValue(kPatternIndex);
    const std::size_t scales = m_texts[kScaleX].size();
    ASSERT_TRUE(m_screen->tap(kPreviousPatternX, kPreviousPatternY));
    EXPECT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "1"; }, 10000))
        << "the pattern stepper picks the second pattern: 69 is " << lastValue(kPatternIndex);
    // The picked zigzag's own width is what the readout shows and the width dialog changes.
    ASSERT_TRUE(listenUntil([&] { return m_texts[kScaleX].size() > scales; }, 10000))
        << "the picked pattern's width is published";
    listen(1000);
    const double own = scale();
    ASSERT_NO_FATAL_FAILURE(widen(5));
    const double widened = scale();
    ASSERT_GT(widened, own + 0.04) << ::testing::PrintToString(m_texts[kScaleX]);
    // The zigzag's needle positions grow with its width, the other two patterns keep theirs.
    const double zigzagX = kZigzagX * widened / own;

    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    std::vector<stitchgen::SStitch> sewn;
    ASSERT_NO_FATAL_FAILURE(sewn = sew(24));
    ASSERT_GE(sewn.size(), 12u);
    const auto allThree = [zigzagX](const std::vector<stitchgen::SStitch>& stitches) {
        return countAt(stitches, 0.0) > 0 && countAt(stitches, zigzagX) > 0 && countAt(stitches, -zigzagX) > 0 &&
               countAt(stitches, kRightX) > 0 && countAt(stitches, kZigzagX) == 0;
    };
    EXPECT_TRUE(allThree(sewn)) << ::testing::PrintToString(xsOf(sewn)) << " zigzag at " << zigzagX;

    // Saved in the combination memory: the personal tab's file menu, its save entry, the save slot (a tap the
    // screen lost is made again).
    ASSERT_NO_FATAL_FAILURE(choosePersonalMenuEntry(2));
    for (int attempt = 0; attempt < 5 && loadsTaken(kSave) == 0; ++attempt) {
        ASSERT_TRUE(m_screen->tap(kCombinationSlotX, kCombinationSlotY));
        listenUntil([this] { return loadsTaken(kSave) > 0; }, 3000);
    }
    ASSERT_EQ(loadsTaken(kSave), 1u) << "the combination is saved";
    listen(2000);

    ASSERT_NO_FATAL_FAILURE(restartTheMachine());
    ASSERT_NO_FATAL_FAILURE(reconnectScreen());
    ASSERT_NO_FATAL_FAILURE(enterCombinationMode());
    // Opened: the personal tab's file menu, its open entry, the stored combination.
    const std::size_t opening = lineCount();
    ASSERT_NO_FATAL_FAILURE(openFromThePersonalMenu(1, kFirstStoredX, kFirstStoredY));
    std::vector<std::string> refused;
    for (const std::string& line : linesSince(opening)) {
        if (line.find("SWC/Error/") != std::string::npos) {
            refused.push_back(line);
        }
    }
    EXPECT_EQ(refused, std::vector<std::string>{});

    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    std::vector<stitchgen::SStitch> again;
    ASSERT_NO_FATAL_FAILURE(again = sew(24));
    ASSERT_GE(again.size(), 12u);
    EXPECT_TRUE(allThree(again)) << "the opened combination sews its three patterns, the zigzag widened: "
                                 << ::testing::PrintToString(xsOf(again));
    expectNoMissingDefaults();
}

// The zigzag's width changed in the width dialog by five taps on its plus key and saved to "Personal" from the personal
// tab's file menu is a new file of the personal folder; after a restart, browsed and chosen there, it loads at the
// width it was saved with, not at the zigzag's own.
TEST_F(SewingJourneyProgram, aPatternOfChangedWidthSavedToPersonal_opensAfterARestartAtThatWidth)
{
    // The screen settles after the start before it takes taps.
    listen(2000);
    const std::size_t heard = m_texts[kScaleX].size();
    ASSERT_NO_FATAL_FAILURE(chooseByNumber(*m_screen, "Practical", kZigzag));
    ASSERT_TRUE(listenUntil([&] { return m_texts[kScaleX].size() > heard; }));
    listen(1000);
    const double own = scale();
    ASSERT_NO_FATAL_FAILURE(widen(5));
    const double widened = scale();
    ASSERT_GT(std::abs(widened - own), 0.04) << ::testing::PrintToString(m_texts[kScaleX]);

    ASSERT_NO_FATAL_FAILURE(saveThePatternToPersonal());

    ASSERT_NO_FATAL_FAILURE(restartTheMachine());
    ASSERT_NO_FATAL_FAILURE(reconnectScreen());
    listen(2000);
    ASSERT_NO_FATAL_FAILURE(openFromThePersonalMenu(0, kFirstPersonalX, kFirstPersonalY));
    EXPECT_TRUE(listenUntil([&] { return std::abs(scale() - widened) < 0.001; }, 10000))
        << "saved at " << widened << ", its own " << own << ": " << ::testing::PrintToString(m_texts[kScaleX]);
    expectNoMissingDefaults();
}

// What a pattern carries besides its size: the zigzag's thread tension and its repeat count changed (as the
// thread and repeat settings change them), the pattern saved to "Personal"; after a restart, opened there, it
// carries the tension it was saved with and has as many repeats to go as were set.
TEST_F(SewingJourneyProgram, aPatternsTensionAndRepeatsSavedToPersonal_areItsOwnAgainAfterARestart)
{
    listen(2000);
    ASSERT_NO_FATAL_FAILURE(chooseByNumber(*m_screen, "Practical", kZigzag));
    ASSERT_TRUE(listenUntil([&] { return !lastValue(kThreadTension).empty(); })) << "the zigzag's tension is published";
    const std::string own = lastValue(kThreadTension);
    ASSERT_NE(own, "0.700000");
    const std::string changes =
        testsupport::element("CCmdPARChangeParameterConfirmed",
                             "<TimeoutMs>5000</TimeoutMs><ParamName>SEW_THREAD_TENSION</ParamName>" +
                                 testsupport::variant("ParamValue", 3, "0.7")) +
        testsupport::element("CCmdPARChangeParameterConfirmed",
                             "<TimeoutMs>5000</TimeoutMs><ParamName>SEW_PATTERN_REPEAT_COUNT</ParamName>" +
                                 testsupport::variant("ParamValue", 2, "3"));
    ASSERT_EQ(runFile("change.xml", changes), "onCmdExecuterSuccessful");
    ASSERT_TRUE(listenUntil(
        [&] { return lastValue(kThreadTension) == "0.700000" && lastValue(kRepeatRemainder) == "3"; }, 10000))
        << "14 is " << ::testing::PrintToString(m_texts[kThreadTension]) << ", 26 is "
        << ::testing::PrintToString(m_texts[kRepeatRemainder]);
    ASSERT_NO_FATAL_FAILURE(saveThePatternToPersonal());

    ASSERT_NO_FATAL_FAILURE(restartTheMachine());
    ASSERT_NO_FATAL_FAILURE(reconnectScreen());
    listen(2000);
    m_texts.erase(kThreadTension);
    m_texts.erase(kRepeatRemainder);
    ASSERT_NO_FATAL_FAILURE(openFromThePersonalMenu(0, kFirstPersonalX, kFirstPersonalY));
    EXPECT_TRUE(listenUntil(
        [&] { return lastValue(kThreadTension) == "0.700000" && lastValue(kRepeatRemainder) == "3"; }, 10000))
        << "14 is " << ::testing::PrintToString(m_texts[kThreadTension]) << ", 26 is "
        << ::testing::PrintToString(m_texts[kRepeatRemainder]);
    expectNoMissingDefaults();
}

// A host limits a combination to two patterns: the user types three numbers in combination mode, the third is
// not inserted, and the combination sews the straight stitch and the zigzag only.
TEST_F(SewingJourneyProgram, aHostLimitingTheCombinationToTwo_theThirdPatternTypedIsNotInserted)
{
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kMaxCombinationSize, 2})));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kMaxCombinationSize) == "2"; }))
        << "the sewing controller takes the host's limit: " << lastValue(kMaxCombinationSize);
    ASSERT_NO_FATAL_FAILURE(enterCombinationMode());
    for (const int number : {kStraight, kZigzag}) {
        ASSERT_NO_FATAL_FAILURE(chooseByNumber(*m_screen, "Practical", number, kInsertLoad));
    }
    ASSERT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "1"; })) << lastValue(kPatternIndex);
    const std::size_t inserts = loadsTaken(kInsertLoad);
    ASSERT_TRUE(typeNumber(*m_screen, "Practical", kRightStraight));

    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    std::vector<stitchgen::SStitch> sewn;
    ASSERT_NO_FATAL_FAILURE(sewn = sew(16));
    ASSERT_GE(sewn.size(), 8u);
    EXPECT_EQ(loadsTaken(kInsertLoad), inserts) << "a full combination takes no further pattern";
    EXPECT_GT(countAt(sewn, 0.0), 0u) << ::testing::PrintToString(xsOf(sewn));
    EXPECT_GT(countAt(sewn, kZigzagX), 0u) << ::testing::PrintToString(xsOf(sewn));
    EXPECT_EQ(countAt(sewn, kRightX), 0u) << ::testing::PrintToString(xsOf(sewn));
}

}  // namespace
}  // namespace hostlinkbb
