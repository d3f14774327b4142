// The sewing screen's combination view in the running program: in combination mode (asked by the host) two
// patterns chosen by number show in "CombiView" of the middle panel's combination card, the one inserted last the
// sewing controller's current pattern (SEW_ELEMENT_PATTERN_INDEX, 69, is 1); a tap on the first makes it the current
// one (69 becomes 0; the other pattern's picture stays), and a swipe from it out beyond the
// view's side, injected as pointing messages on channel 6, removes the pattern selected so (the main sewing screen
// moves no pattern: no X offset is asked for). In single-pattern mode a pattern chosen by number shows in the middle
// panel (x 44 to 231), and a tap on its width readout opens the width dialog of the right-hand deck.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

class SewingCombinationProgram : public SwcSewingProgramTest {
protected:
    void SetUp() override
    {
        SwcSewingProgramTest::SetUp();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*m_host, 85));
    }
    std::string traceLevels() const override
    {
        return SwcSewingProgramTest::traceLevels() +
               " CMsgPARChangeParameter=4 CMsgPARParameterChanged=4 CMsgSWCLoadAndInsertCombination=4 "
               "CMsgSWCStitchSnapShot=4 "
               "CMsgPDCPointingStateChanged=4 CMsgSWCRemovePatternFromCombination=4 CMsgSWCSelectPattern=4 UICSew=4";
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kCombinationId, kCombinationMode, kPatternIndex}; }
    // Pointing at (x, y) of the machine screen: 1 pressed, 2 moved, 0 released.
    bool point(int action, int x, int y)
    {
        return inject("<Message TYPE=\"CMsgPDCPointingStateChanged\"><Action>" + std::to_string(action) +
                      " </Action><Button>1 </Button><PositionX>" + std::to_string(x) + " </PositionX><PositionY>" +
                      std::to_string(y) + " </PositionY></Message>");
    }
    // The values of the change requests of the parameter `name` the window
    // thread sent since line `from` (traced as "WinThread: <name>=<value>").
    std::vector<std::string> requestsOf(const std::string& name, std::size_t from)
    {
        std::vector<std::string> found;
        const std::string key = ">>> WinThread: " + name + "=";
        for (const std::string& line : linesSince(from)) {
            const std::size_t at = line.find(key);
            if (line.find("CMsgPARChangeParameter/") != std::string::npos && at != std::string::npos) {
                found.push_back(valueAfter(line, key));
            }
        }
        return found;
    }

    // Whether, after line `from`, the sewing controller inserted a pattern
    // into the combination and the window thread took the stitch snapshot
    // that followed: the sewing screen is ready for the next choice (a
    // choice while it waits for the snapshot is not taken).
    bool insertShown(std::size_t from)
    {
        bool inserted = false;
        for (const std::string& line : linesSince(from)) {
            if (line.find("CMsgSWCLoadAndInsertCombination/Info/In>") != std::string::npos &&
                line.find("SWC: processed") != std::string::npos) {
                inserted = true;
            } else if (inserted && line.find("CMsgSWCStitchSnapShot/Info/In>") != std::string::npos &&
                       line.find("WinThread: processed") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Whether, after line `from`, the parameter controller, which keeps the
    // current values the screens read, processed the owner's notice traced
    // as "<name>=<value>" (`change`).
    bool currentValuesTook(const std::string& change, std::size_t from)
    {
        std::string number;
        for (const std::string& line : linesSince(from)) {
            const std::size_t out = line.find("CMsgPARParameterChanged/Info/Out> ");
            if (number.empty() && out != std::string::npos && line.find(": " + change) != std::string::npos) {
                const std::size_t at = out + 34;
                number = line.substr(at, line.find(' ', at) - at);
            } else if (!number.empty() &&
                       line.find("CMsgPARParameterChanged/Info/In> " + number + " ") != std::string::npos &&
                       line.find("CParameterController: processed") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static constexpr std::int32_t kCombinationId = 17;    // SEW_COMBINATION_ID
    static constexpr std::int32_t kPatternIndex = 69;     // SEW_ELEMENT_PATTERN_INDEX
    static constexpr std::int32_t kCombinationMode = 81;  // SEW_MODE_IS_COMBINATION
    static constexpr const char* kPatternIndexName = "SEW_ELEMENT_PATTERN_INDEX";
    static constexpr const char* kOffsetXName = "SEW_CHANGE_PATTERN_OFFSET_X";  // 382
    // A point on the first pattern's stitches in "CombiView" (116 to 173 across, the needle at y 76), below
    // the needle-position button (y 41 to 67).
    static constexpr int kFirstX = 144;
    static constexpr int kFirstY = 69;
    // Selected, the first pattern is where sewing starts: the view moves its start to the needle, 12 px down.
    static constexpr int kSelectedFirstY = kFirstY + 12;
    // Beyond the view's right side, on the panel's right column.
    static constexpr int kOutsideX = 200;
};

TEST_F(SewingCombinationProgram, twoPatternsByNumber_aTapSelectsTheFirst_aSwipeOutOfTheViewRemovesIt)
{
    CMachineScreen screen(*m_host);
    // Combination mode, asked by the host.
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kCombinationMode, 1})));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kCombinationMode) == "1"; }))
        << "81 heard as '" << lastValue(kCombinationMode) << "'";
    for (const char* number : {"1", "2"}) {
        const std::size_t from = lineCount();
        ASSERT_TRUE(inject(std::string("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>") + number + " </Nr></Message>"));
        ASSERT_TRUE(listenUntil([&] { return insertShown(from); })) << number;
    }
    // Each pattern inserted becomes the current one: the second (index 1)
    // is current once both show.
    EXPECT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "1"; }))
        << "69 heard as '" << lastValue(kPatternIndex) << "'";
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination.png"));

    // A tap on the first pattern selects it: the sewing controller's
    // current pattern is the first.
    std::size_t from = lineCount();
    ASSERT_TRUE(screen.tap(kFirstX, kFirstY));
    EXPECT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "0"; }))
        << "69 heard as '" << lastValue(kPatternIndex) << "'";
    EXPECT_EQ(requestsOf(kPatternIndexName, from), std::vector<std::string>{"0"});
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination_first.png"));

    // Down on it, out to the right, up beyond the view's side: the selected
    // pattern is removed; no X offset is asked for. Pointing messages are in
    // the program window's pixels, where the machine screen may lie inside
    // the simulator panel.
    const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
    ASSERT_TRUE(shot.has_value());
    const SScreenOrigin origin = CMachineScreen::originIn(*shot);
    from = lineCount();
    ASSERT_TRUE(point(1, origin.x + kFirstX, origin.y + kSelectedFirstY));
    ASSERT_TRUE(point(2, origin.x + kOutsideX, origin.y + kSelectedFirstY));
    ASSERT_TRUE(point(0, origin.x + kOutsideX, origin.y + kSelectedFirstY));
    const auto removals = [&] {
        std::size_t found = 0;
        for (const std::string& line : linesSince(from)) {
            found += line.find("CMsgSWCRemovePatternFromCombination/") != std::string::npos &&
                             line.find(">>> WinThread") != std::string::npos
                         ? 1
                         : 0;
        }
        return found;
    };
    ASSERT_TRUE(listenUntil([&] { return removals() > 0; }));
    EXPECT_EQ(removals(), 1u);
    EXPECT_EQ(requestsOf(kOffsetXName, from), std::vector<std::string>{});
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination_removed.png"));
}

// The most patterns a combination takes is the machine's setting 859
// (`VXK_MAX_COMBINATION_SIZE`), which a host may change: at 2 the third
// pattern chosen is not inserted; at 3 again, the next one is.
TEST_F(SewingCombinationProgram, theMaximumSetByAHost_limitsTheCombination)
{
    constexpr std::int32_t kMaxCombinationSize = 859;
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, kMaxCombinationSize})));
    const std::size_t asked = lineCount();
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kMaxCombinationSize, 2})));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kMaxCombinationSize) == "2"; }))
        << "859 heard as '" << lastValue(kMaxCombinationSize) << "'";
    ASSERT_TRUE(listenUntil([&] { return currentValuesTook("VXK_MAX_COMBINATION_SIZE=2", asked); }));
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kCombinationMode, 1})));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kCombinationMode) == "1"; }));
    const auto inserts = [this](std::size_t from) {
        std::size_t count = 0;
        for (const std::string& line : linesSince(from)) {
            count += line.find("CMsgSWCLoadAndInsertCombination/Info/In>") != std::string::npos &&
                             line.find("SWC: processed") != std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    };
    const std::size_t start = lineCount();
    for (const char* number : {"1", "2"}) {
        const std::size_t from = lineCount();
        ASSERT_TRUE(inject(std::string("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>") + number + " </Nr></Message>"));
        ASSERT_TRUE(listenUntil([&] { return insertShown(from); })) << number;
    }
    // The third choice: the sewing screen takes it and inserts nothing. It
    // decides once the pattern is read from its storage, after the choice's
    // message is processed, so the maximum changes only after it said so.
    std::size_t from = lineCount();
    ASSERT_TRUE(inject("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>1 </Nr></Message>"));
    ASSERT_TRUE(listenUntil([&] {
        for (const std::string& line : linesSince(from)) {
            if (line.find("the combination is full (2 patterns): the chosen pattern is not inserted") !=
                std::string::npos) {
                return true;
            }
        }
        return false;
    }));
    from = lineCount();
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kMaxCombinationSize, 3})));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kMaxCombinationSize) == "3"; }));
    // The host hears the owner's notice on its own way: the next choice waits
    // until the current values the sewing screen reads hold it too.
    ASSERT_TRUE(listenUntil([&] { return currentValuesTook("VXK_MAX_COMBINATION_SIZE=3", from); }));
    from = lineCount();
    ASSERT_TRUE(inject("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>2 </Nr></Message>"));
    ASSERT_TRUE(listenUntil([&] { return insertShown(from); }));
    EXPECT_EQ(inserts(start), 3u);
}

using SBox = CMachineScreen::SBox;

TEST_F(SewingCombinationProgram, aPatternByNumber_showsInTheMiddlePanel_itsWidthReadoutOpensTheWidthDialog)
{
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    const std::optional<hostlink::SSnapshot> before = screen.snapshot();
    ASSERT_TRUE(before.has_value());
    const std::size_t from = lineCount();
    ASSERT_TRUE(inject("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>2 </Nr></Message>"));
    ASSERT_TRUE(listenUntil([&] {
        for (const std::string& line : linesSince(from)) {
            if (line.find("CMsgSWCStitchSnapShot/Info/In>") != std::string::npos &&
                line.find("WinThread: processed") != std::string::npos) {
                return true;
            }
        }
        return false;
    }));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_middle_pattern.png"));
    const std::optional<hostlink::SSnapshot> after = screen.snapshot();
    ASSERT_TRUE(after.has_value());
    // Left of the right-hand deck (whose list marks the chosen pattern) the
    // new pattern changed the middle panel; of the status bar only the top
    // cell's readout of the pattern's thread tension (4.5 for the straight
    // stitch, 4.0 for the next), no other cell.
    const SBox changed = CMachineScreen::differences(*before, *after, {54, 0, 232, CMachineScreen::kHeight});
    EXPECT_FALSE(changed.empty());
    const SBox statusBar = CMachineScreen::differences(*before, *after, {0, 0, 54, CMachineScreen::kHeight});
    EXPECT_FALSE(statusBar.empty());
    EXPECT_LE(statusBar.bottom, 48);

    // The width readout (72, 18, 56, 16 in the panel): the stitch selection
    // slides out, the width dialog in.
    ASSERT_TRUE(screen.tap(44 + 72 + 28, 18 + 8));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_width_dialog.png"));
}

}  // namespace
}  // namespace hostlinkbb
