// The embroidery window's setting cards in the running program, the embroidery module attached and the shipped
// motif being edited: the side panel opens the hoop card, whose two defined-position keys each send one
// `CMsgEBYMoveHoopToDefinedPosition` (PositionId 0, then 1) to a host subscribed to it; with the hidden debug mode on
// (the welcome text) the side panel opens the thread-tension card's debug card, where the release of an offset key
// sends one `CMsgPARSaveParameterSettings` and the tension's own keys none; over the shipped settings the tension card's
// plus and minus keys step the embroidery thread tension. The bobbin card, the i-dialog's tool grid and the outline
// check its outline key opens show no stray number of a deck's selector; the dials of the rotate, move and size pages
// show their value inside their white box.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

constexpr const char* kShippedDesign = "Motifs/SQUARE.EXP";
constexpr const char* kMoveHoop = "CMsgEBYMoveHoopToDefinedPosition";
constexpr const char* kSave = "CMsgPARSaveParameterSettings";
// The side panel's buttons (x 0, 48 wide): thread tension (y 0, 45 high) and
// hoop (y 89, 44 high).
constexpr int kSideX = 24;
constexpr int kTensionY = 22;
constexpr int kHoopY = 89 + 22;
// The setting cards' content panel at x 48; the hoop card's tool column at
// (244, 43), its position keys (2, 6) and (2, 56), 48 square.
constexpr int kPositionX = 48 + 244 + 2 + 24;
constexpr int kPosition0Y = 43 + 6 + 24;
constexpr int kPosition1Y = 43 + 56 + 24;
// The tension card's debug card: the offset editor at (14, 43), the lower
// offset's plus key at (74, 1) in it, 52 x 48; the tension's plus key at
// (143 + 197, 217), 52 x 48.
constexpr int kOffsetPlusX = 48 + 14 + 74 + 26;
constexpr int kOffsetPlusY = 43 + 1 + 24;
constexpr int kTensionPlusX = 48 + 143 + 197 + 26;
constexpr int kTensionPlusY = 217 + 24;

// The side panel's bobbin button (0, 230), 48 x 44.
constexpr int kBobbinY = 230 + 22;
// The edit view's i-dialog key (284, 14), 47 square; the i-dialog's tool grid from (331 + 8, 42), its 56 x 48 keys in
// two columns from x 12 and 69 and seven rows from y 7, 224 rows in sight. Dragged up by more than the rows out of
// sight it rests at its end, the last row's bottom (7 + 7 x 48 = 343) at the bottom of the sight, 119 rows up: the
// outline key, the second of the fifth row, lies at y 42 + 7 + 4 x 48 - 119.
constexpr int kIDialogX = 284 + 23;
constexpr int kIDialogY = 14 + 23;
constexpr int kGridSecondX = 331 + 8 + 69 + 28;
constexpr int kGridScroll = 7 + 7 * 48 - 224;
constexpr int kOutlineY = 42 + 7 + 4 * 48 + 24 - kGridScroll;

// The simulator panel, in its window: the module and hoops card of the information area, and the "Small" hoop on it.
constexpr int kHoopCardX = 1049;
constexpr int kHoopCardY = 650;
constexpr int kSmallHoopX = 562;
constexpr int kSmallHoopY = 645;

// The tension card's user card: its minus and plus keys at (250, 99) and
// (304, 99), 52 x 48.
constexpr int kUserMinusX = 48 + 250 + 26;
constexpr int kUserPlusX = 48 + 304 + 26;
constexpr int kUserStepY = 99 + 24;

class EmbroideryCardsProgram : public SwcSewingProgramTest {
protected:
    void SetUp() override
    {
        SwcSewingProgramTest::SetUp();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*m_host, 85));
        ASSERT_EQ(changeMode("Embroidery"), "onCmdExecuterSuccessful");
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 0"));
        ASSERT_EQ(runFile("load.xml", element("CCmdEBYLoadDesign", "<Path>" + std::string(kShippedDesign) + "</Path>")),
                  "onCmdExecuterSuccessful");
        ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 6"));
    }
    // The module input follows the panel item, which starts detached.
    void prepareSandbox() override { attachModule(); }
    // With the module attached the start loads no sewing pattern to wait for.
    bool waitsForStartLoad() const override { return false; }
    std::string traceLevels() const override { return "SYM=4 SWC=4 UICEby=4 CMsgPFEItemValueChanged=4"; }
    std::vector<std::int32_t> notifiedIds() const override { return {}; }
    std::vector<std::string> subscriptions() const override { return {kMoveHoop, kSave}; }

    // A tap at (x, y) of the program's window (the simulator panel around the machine screen).
    bool tapWindow(int x, int y) { return HostLinkProgramTest::tapWindow(*m_host, x, y); }
    // Changes to `mode` and waits until it is the current one.
    std::string changeMode(const std::string& mode) { return changeRunMode(*m_host, mode); }
    // The forwarded messages of `className` once `count` of them came (or
    // the wait ran out), then a moment more for any beyond.
    std::vector<std::string> forwarded(const std::string& className, std::size_t count)
    {
        listenUntil([&] { return forwardedOf(className) >= count; }, 20000);
        listen(500);
        return takeForwarded(className);
    }
};

// A rectangle of the screen and what it holds of a kind of pixel.
struct SFound {
    int count{0};
    int left{CMachineScreen::kWidth};
    int top{CMachineScreen::kHeight};
    int right{-1};
    int bottom{-1};
};

template <typename Kind>
SFound findIn(const hostlink::SSnapshot& shot, int x0, int y0, int width, int height, Kind kind)
{
    SFound found;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            if (kind(CMachineScreen::pixel(shot, x, y))) {
                ++found.count;
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
                found.right = std::max(found.right, x);
                found.bottom = std::max(found.bottom, y);
            }
        }
    }
    return found;
}

bool isNameGrey(std::uint32_t rgb)
{
    return rgb == 0x969696u || rgb == 0xFFFF00u;
}
bool isLightInk(std::uint32_t rgb)
{
    return ((rgb >> 16) & 0xFF) >= 200 && ((rgb >> 8) & 0xFF) >= 200 && (rgb & 0xFF) >= 200;
}
bool isAmber(std::uint32_t rgb)
{
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    return red >= 200 && green >= 120 && green <= 210 && (rgb & 0xFF) < 110;
}

// The side panel of the editing view, a design loaded (the foot in use is not the recommended one, the feed dog is
// up): the hoop's name stands inside the cell's visible part (the view lies over the cell's last 6 columns) and above
// the hoop's picture; the foot and the feed dog show under their warnings, which are small amber badges in the cells'
// top right corners.
TEST_F(EmbroideryCardsProgram, theSidePanelsCells_showTheirNamesClearOfTheirIcons_andTheIconsUnderTheirWarnings)
{
    constexpr int kVisibleWidth = 48;
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
    ASSERT_TRUE(shot.has_value());

    // The hoop cell (0, 89), 54 x 44.
    const SFound name = findIn(*shot, 0, 89, 54, 44, isNameGrey);
    const SFound hoop = findIn(*shot, 0, 89, 54, 44, isLightInk);
    ASSERT_GT(name.count, 20) << "no hoop name";
    ASSERT_GT(hoop.count, 20) << "no hoop picture";
    EXPECT_LT(name.right, kVisibleWidth);
    EXPECT_LT(name.bottom, hoop.top) << "the name runs over the hoop";

    // The foot cell (0, 45) and the feed-dog cell (0, 183), 54 x 44 each.
    for (const int top : {45, 183}) {
        SCOPED_TRACE(top);
        const SFound warning = findIn(*shot, 0, top, 54, 44, isAmber);
        const SFound icon = findIn(*shot, 0, top, 54, 44, isLightInk);
        ASSERT_GT(warning.count, 10) << "no warning";
        EXPECT_GE(warning.left, 27) << "the warning reaches the cell's left half";
        EXPECT_LT(warning.bottom, top + 22) << "the warning reaches the cell's lower half";
        EXPECT_GT(icon.count, 60) << "the icon under the warning does not show";
    }
}

// The hoop card from the side panel of the editing view; each position key
// sends exactly one move, to its position.
TEST_F(EmbroideryCardsProgram, theHoopCardsPositionKeys_eachSendOneMoveToTheirDefinedPosition)
{
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(screen.tap(kSideX, kHoopY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_hoop_card.png"));
    EXPECT_EQ(takeForwarded(kMoveHoop), std::vector<std::string>{});

    ASSERT_TRUE(screen.tap(kPositionX, kPosition0Y));
    std::vector<std::string> moves = forwarded(kMoveHoop, 1);
    ASSERT_EQ(moves.size(), 1U) << ::testing::PrintToString(moves);
    EXPECT_NE(moves[0].find("<PositionId>0 </PositionId>"), std::string::npos) << moves[0];

    ASSERT_TRUE(screen.tap(kPositionX, kPosition1Y));
    moves = forwarded(kMoveHoop, 1);
    ASSERT_EQ(moves.size(), 1U) << ::testing::PrintToString(moves);
    EXPECT_NE(moves[0].find("<PositionId>1 </PositionId>"), std::string::npos) << moves[0];
}
// The hoop card's endurance-test switch lies clear of the hoop picture (the deck at 13, 43 of the content, 226 x 220)
// and of the other keys of the card, and a tap on it switches the endurance test on.
TEST_F(EmbroideryCardsProgram, theHoopCardsEnduranceTestSwitch_coversNoneOfTheHoopPicture_andSwitchesTheTestOn)
{
    constexpr std::int32_t kEnduranceTest = 410;
    const CMachineScreen::SBox picture{48 + 13, 43, 48 + 13 + 226, 43 + 220};
    const CMachineScreen::SBox card{48, 0, CMachineScreen::kWidth, CMachineScreen::kHeight};
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, kEnduranceTest})));
    ASSERT_TRUE(listenUntil([&] { return !lastValue(kEnduranceTest).empty(); }));
    ASSERT_EQ(std::stod(lastValue(kEnduranceTest)), 0.0);
    ASSERT_TRUE(screen.tap(kSideX, kHoopY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_hoop_card.png"));
    const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
    ASSERT_TRUE(shot.has_value());
    // The switch's face is the plain grey (192, 192, 192) nothing else of the card shows.
    const auto isSwitch = [](std::uint32_t rgb) { return rgb == 0xC0C0C0; };
    const CMachineScreen::SBox face = CMachineScreen::boxOf(*shot, card, isSwitch);
    ASSERT_FALSE(face.empty()) << "the endurance-test switch does not show";
    EXPECT_TRUE(CMachineScreen::boxOf(*shot, picture, isSwitch).empty()) << "the switch lies over the hoop picture";
    EXPECT_LT(face.bottom, picture.top) << "the switch reaches down to " << face.bottom;
    // Clear of the card's symbol (to x 69 of the content) and of its close key (from x 389).
    EXPECT_GE(face.left, 48 + 69);
    EXPECT_LT(face.right, 48 + 389);

    ASSERT_TRUE(screen.tap((face.left + face.right) / 2, (face.top + face.bottom) / 2));
    EXPECT_TRUE(listenUntil([&] {
        const std::string value = lastValue(kEnduranceTest);
        return !value.empty() && std::stod(value) == 1.0;
    })) << ::testing::PrintToString(m_texts);
}

// The tension card over the shipped settings: the side panel opens it, its
// plus key raises the embroidery thread tension by a step of 0.025 from the
// shipped 0.4 (read "4.0", a quarter more "4.25"), its minus key lowers it,
// each step as the value the embroidery component publishes. Entering
// embroidery gave the machine's thread tension the shipped tension in the
// sewing tension's unit: 0.4, as a sewing tension that reads "4.0".
TEST_F(EmbroideryCardsProgram, theTensionCardsPlusAndMinus_stepTheShippedTension)
{
    constexpr std::int32_t kTension = 131;
    constexpr std::int32_t kMachineTension = 300;
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, kTension})));
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, kMachineTension})));
    ASSERT_TRUE(listenUntil([&] { return lastValue(kTension) == "0.400000"; })) << ::testing::PrintToString(m_texts);
    EXPECT_TRUE(listenUntil([&] { return lastValue(kMachineTension) == "0.400000"; }))
        << ::testing::PrintToString(m_texts);
    ASSERT_TRUE(screen.tap(kSideX, kTensionY));
    // The card and the side panel read "4.0".
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_tension_card.png"));

    ASSERT_TRUE(screen.tap(kUserPlusX, kUserStepY));
    ASSERT_TRUE(listenUntil([&] { return lastValue(kTension) == "0.425000"; })) << ::testing::PrintToString(m_texts);
    // The card reads "4.25", the side panel's text its selected look.
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_tension_card_raised.png"));
    ASSERT_TRUE(screen.tap(kUserMinusX, kUserStepY));
    ASSERT_TRUE(listenUntil([&] { return lastValue(kTension) == "0.400000"; })) << ::testing::PrintToString(m_texts);
    ASSERT_TRUE(screen.tap(kUserMinusX, kUserStepY));
    EXPECT_TRUE(listenUntil([&] { return lastValue(kTension) == "0.375000"; })) << ::testing::PrintToString(m_texts);
}

// The tension card's debug card (the hidden debug mode on): an offset key
// steps its offset and saves the settings once; the tension's own key steps
// the tension and saves nothing.
TEST_F(EmbroideryCardsProgram, theDebugCardsOffsetKey_savesTheSettingsOnce_theTensionKeySavesNothing)
{
    constexpr std::int32_t kTension = 131;
    constexpr std::int32_t kLowerStepsOffset = 630;
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_EQ(runFile("welcome.xml", element("CCmdPARChangeParameter", "<ParamName>VXK_WELCOME_TEXT</ParamName>" +
                                                                           variant("ParamValue", 4, "VORNA"))),
              "onCmdExecuterSuccessful");
    // The shipped embroidery set gives the tension's offset no range, and
    // the machine publishes none of the service's step offsets: the host
    // publishes them, and the tension at 0.3, as the in-process tests do.
    ASSERT_EQ(runFile("tension.xml", broadcast("EBY_THREAD_TENSION", 3, "0.3", "0.0", "0.9") +
                                         broadcast("EBY_THREAD_TENSION_OFFSET", 3, "0.0", "-0.1", "0.1") +
                                         broadcast("SRC_TTA_LOWER_TENSION_STEPS_OFFSET", 2, "0", "-10", "10") +
                                         broadcast("SRC_TTA_HIGHER_TENSION_STEPS_OFFSET", 2, "0", "-10", "10") +
                                         broadcast("SRC_TTA_HIGHEST_TENSION_STEPS_OFFSET", 2, "0", "-10", "10")),
              "onCmdExecuterSuccessful");
    for (const std::int32_t id : {kTension, kLowerStepsOffset}) {
        ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
    }
    ASSERT_TRUE(listenUntil([&] { return lastValue(kTension) == "0.300000" && lastValue(kLowerStepsOffset) == "0"; }))
        << ::testing::PrintToString(m_texts);
    // The design's load may have saved the settings once already (a design
    // that comes through the catalog starts without basting): that save is
    // the load's, not the card's.
    takeForwarded(kSave);
    ASSERT_TRUE(screen.tap(kSideX, kTensionY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_tension_debug_card.png"));
    EXPECT_EQ(takeForwarded(kSave), std::vector<std::string>{});

    ASSERT_TRUE(screen.tap(kOffsetPlusX, kOffsetPlusY));
    EXPECT_EQ(forwarded(kSave, 1).size(), 1U);
    EXPECT_EQ(lastValue(kLowerStepsOffset), "1");

    ASSERT_TRUE(screen.tap(kTensionPlusX, kTensionPlusY));
    ASSERT_TRUE(listenUntil([&] { return lastValue(kTension) == "0.325000"; })) << ::testing::PrintToString(m_texts);
    listen(1000);
    EXPECT_EQ(takeForwarded(kSave), std::vector<std::string>{});
}

// The cards and views whose decks once wrote their selector's number through a card without fill (a stray "0" in
// their middle): the bobbin card, opened from the side panel, shows its help page and nothing of the sort.
TEST_F(EmbroideryCardsProgram, theBobbinCard_showsItsHelpPage_withoutAStrayNumber)
{
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(screen.tap(kSideX, kBobbinY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_bobbin_card.png"));
}

// The i-dialog card's tool grid, scrolled to its end, and the outline check its outline key opens (with the "Small"
// hoop put on, which the design fits: view 12 once the module found the hoop) show their keys, dials and design without a stray number.
TEST_F(EmbroideryCardsProgram, theIDialogsOutlineKey_opensTheOutlineCheck_bothWithoutAStrayNumber)
{
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(screen.tap(kIDialogX, kIDialogY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_tool_grid.png"));
    // A slow drag up, farther than the grid scrolls, from the fourth row.
    const int fromY = 42 + 7 + 3 * 48 + 24;
    ASSERT_TRUE(screen.point(1, kGridSecondX, fromY));
    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(screen.point(2, kGridSecondX, fromY - step * 18));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(screen.point(0, kGridSecondX, fromY - 180));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_idialog_grid_end.png"));
    for (const std::string& line : m_link.run().lines()) {
        ASSERT_EQ(line.find("CUICEbyControl: mode 12"), std::string::npos) << "the drag pressed a key: " << line;
    }

    // The check has the module detect the hoop: one is put on from the panel first.
    ASSERT_TRUE(putOnHoop(m_link.run(), *m_host, kHoopCardX, kHoopCardY, kSmallHoopX, kSmallHoopY, 13));
    ASSERT_TRUE(screen.tap(kGridSecondX, kOutlineY));
    ASSERT_TRUE(m_link.run().waitForLine("CUICEbyControl: mode 12"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_outline_check.png"));
}

// A value dial of the i-dialog's pages, 116 x 48 at `dialX`, `dialY` of the page's content at (339, 42); its page
// opens from the tool grid's key at `keyX`, `keyY`. `steps` presses of the key at `stepX`, `stepY` of the content
// (none when 0) make the value's text wider.
struct SPageDial {
    const char* name;
    int keyX;
    int keyY;
    int dialX;
    int dialY;
    int steps;
    int stepX;
    int stepY;
};

// The rotate page's dial ("0°", then "90°" after "+90°" at 40, 82), the move page's "Y:" dial and the size page's
// lower dial: each shows its value in the white box of its face, the text inside the box, clear of its edges.
constexpr SPageDial kPageDials[] = {
    {"rotate", kGridSecondX, 42 + 7 + 24, 10, 7, 1, 40 + 28, 82 + 24},
    {"move Y", 331 + 8 + 10 + 28, 42 + 7 + 24, 10, 57, 0, 0, 0},
    {"size lower", 331 + 8 + 10 + 28, 42 + 57 + 24, 10, 102, 0, 0, 0},
};

class EmbroideryPageDials : public EmbroideryCardsProgram, public ::testing::WithParamInterface<SPageDial> {};

TEST_P(EmbroideryPageDials, showTheValueInsideTheirWhiteBox)
{
    const SPageDial& page = GetParam();
    constexpr int kContentX = 331 + 8;
    constexpr int kContentY = 42;
    const CMachineScreen::SBox dial{kContentX + page.dialX, kContentY + page.dialY, kContentX + page.dialX + 116,
                                    kContentY + page.dialY + 48};
    // The box's face runs from 0xF2F5F8 at its top to 0xFAFBFC at its bottom; the button around it and its
    // highlights are darker.
    const auto isWhite = [](std::uint32_t rgb) {
        return ((rgb >> 16) & 0xFF) >= 0xF2 && ((rgb >> 8) & 0xFF) >= 0xF4 && (rgb & 0xFF) >= 0xF6;
    };
    const auto isInk = [](std::uint32_t rgb) {
        return ((rgb >> 16) & 0xFF) < 0x60 && ((rgb >> 8) & 0xFF) < 0x60 && (rgb & 0xFF) < 0x60;
    };
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(screen.tap(kIDialogX, kIDialogY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_tool_grid.png"));
    ASSERT_TRUE(screen.tap(page.keyX, page.keyY));
    ASSERT_TRUE(screen.waitForLeaving(VXK_PROGRAM_REF_DIR, "embroidery_endless_tool_grid.png"));

    int shownWidth = 0;
    for (int step = 0; step <= page.steps; ++step) {
        SCOPED_TRACE(step);
        if (step > 0) {
            ASSERT_TRUE(screen.tap(kContentX + page.stepX, kContentY + page.stepY));
        }
        // The text of the value once it shows and stands still (the page may slide in), 5 s at most.
        std::optional<hostlink::SSnapshot> shot;
        CMachineScreen::SBox ink;
        CMachineScreen::SBox before;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            before = ink;
            shot = screen.snapshot();
            ink = shot.has_value() ? CMachineScreen::boxOf(*shot, dial, isInk) : CMachineScreen::SBox{};
        } while ((ink.empty() || ink.right - ink.left <= shownWidth || ink.left != before.left ||
                  ink.right != before.right || ink.top != before.top || ink.bottom != before.bottom) &&
                 std::chrono::steady_clock::now() < until);
        ASSERT_TRUE(shot.has_value());
        ASSERT_FALSE(ink.empty()) << "no text on the dial";
        ASSERT_GT(ink.right - ink.left, shownWidth) << "the value did not change";
        shownWidth = ink.right - ink.left;
        const CMachineScreen::SBox box = CMachineScreen::boxOf(*shot, dial, isWhite);
        ASSERT_FALSE(box.empty()) << "no white box on the dial";
        EXPECT_GE(ink.left, box.left + 2) << "the text starts at " << ink.left << ", the box at " << box.left;
        EXPECT_LE(ink.right, box.right - 2) << "the text ends at " << ink.right << ", the box at " << box.right;
        EXPECT_GE(ink.top, box.top + 2) << "the text's top " << ink.top << ", the box's " << box.top;
        EXPECT_LE(ink.bottom, box.bottom - 2) << "the text's bottom " << ink.bottom << ", the box's " << box.bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(TheIDialogsPages, EmbroideryPageDials, ::testing::ValuesIn(kPageDials),
                         [](const ::testing::TestParamInfo<SPageDial>& dial) {
                             std::string name = dial.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The page's breadcrumb beside the first one names what the page does: the rotate page's shows the turn, not the move
// page's arrows (both pages open from the tool grid's first row; the first crumb leads back to it).
TEST_F(EmbroideryCardsProgram, theRotatePagesBreadcrumb_isNotTheMovePages)
{
    constexpr int kMoveKeyX = 331 + 8 + 10 + 28;
    constexpr int kGridRowY = 42 + 7 + 24;
    constexpr int kFirstCrumbX = 331 + 5 + 28;
    constexpr int kCrumbY = 3 + 20;
    const CMachineScreen::SBox crumb{331 + 49, 3, 331 + 49 + 56, 3 + 39};
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_design_loaded.png"));
    ASSERT_TRUE(screen.tap(kIDialogX, kIDialogY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_tool_grid.png"));
    const auto pageAt = [&](int keyX) {
        EXPECT_TRUE(screen.tap(keyX, kGridRowY));
        EXPECT_TRUE(screen.waitForLeaving(VXK_PROGRAM_REF_DIR, "embroidery_endless_tool_grid.png"));
        return screen.snapshot();
    };
    const std::optional<hostlink::SSnapshot> move = pageAt(kMoveKeyX);
    ASSERT_TRUE(move.has_value());
    ASSERT_TRUE(screen.tap(kFirstCrumbX, kCrumbY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_endless_tool_grid.png"));
    const std::optional<hostlink::SSnapshot> rotate = pageAt(kGridSecondX);
    ASSERT_TRUE(rotate.has_value());
    // The crumb's icon is drawn in the dark ink of the crumbs: the two icons are different drawings, not the same
    // one scaled a pixel apart.
    const auto isInk = [](std::uint32_t rgb) {
        return ((rgb >> 16) & 0xFF) < 0x60 && ((rgb >> 8) & 0xFF) < 0x60 && (rgb & 0xFF) < 0x60;
    };
    int rotateInk = 0;
    int apart = 0;
    for (int y = crumb.top; y < crumb.bottom; ++y) {
        for (int x = crumb.left; x < crumb.right; ++x) {
            const bool inkOfMove = isInk(CMachineScreen::pixel(*move, x, y));
            const bool inkOfRotate = isInk(CMachineScreen::pixel(*rotate, x, y));
            rotateInk += inkOfRotate ? 1 : 0;
            apart += inkOfMove != inkOfRotate ? 1 : 0;
        }
    }
    ASSERT_GT(rotateInk, 40) << "the rotate page's crumb shows no icon";
    EXPECT_GT(apart, rotateInk / 2) << "the rotate page's crumb shows the move page's icon: " << apart << " of "
                                    << rotateInk << " pixels of ink apart";
}

}  // namespace
}  // namespace hostlinkbb
