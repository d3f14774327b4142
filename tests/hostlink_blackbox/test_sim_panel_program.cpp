// The simulator panel in the running program: the 1124 x 735 window with the machine model's background around the
// machine screen, the model's decks, the foot control, keys, LEDs, the speed slider and the close button, as a host
// sees and drives them.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "SandboxArchive.h"

#include "kit/PegPng.h"
#include "support/ScriptText.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

using testsupport::element;

constexpr int kPanelWidth = 1124;
constexpr int kPanelHeight = 735;

std::string encodeText(const std::string& text)
{
    return hostlink::encodeText(text).value_or(std::string());
}

// A script command broadcasting the machine model (parameter 256).
std::string machineModel(int model)
{
    return testsupport::broadcast("VXK_MODEL", 2, std::to_string(model), "0", "1000");
}

// Script commands that write "<text><raw counts of the input>." as an Error line.
std::string traceInput(const std::string& input, const std::string& text)
{
    return element("CCmdIOPAnalogInputToVariable", "<Name>" + input + "</Name><Variable>raw</Variable>") +
           element("CCmdTraceVariable",
                   "<Variable>raw</Variable><Level>Error</Level><Text>" + text + "</Text><TextAfter>.</TextAfter>");
}

// A part of the window: x, y, width, height.
struct SArea {
    int x;
    int y;
    int width;
    int height;
};

class SimPanelProgram : public HostLinkProgramTest {
protected:
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
            EXPECT_EQ(line.find("is FULL"), std::string::npos) << line;
        }
    }

    bool startAndConnect()
    {
        m_link.run().writeTraceLevels("SYM=4");
        if (!m_link.start()) {
            ADD_FAILURE() << "the program did not start";
            return false;
        }
        m_host = m_link.connectHost();
        if (m_host == nullptr) {
            ADD_FAILURE() << "no host link";
            return false;
        }
        if (!awaitChannels(*m_host, {1, 2, 5, 6, 85})) {
            ADD_FAILURE() << "the machine's channels were not announced";
            return false;
        }
        m_host->keepMessagesOf(1);
        m_host->keepMessagesOf(5);
        // The panel and the machine's screen are up once the sewing area shows.
        if (const ::testing::AssertionResult shown =
                CMachineScreen(*m_host).waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png");
            !shown) {
            ADD_FAILURE() << "the sewing area did not show: " << shown.message();
            return false;
        }
        return true;
    }

    std::optional<hostlink::SSnapshot> snapshot()
    {
        if (!m_host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeSnapshotRequest())) {
            return std::nullopt;
        }
        const std::optional<std::string> reply = m_host->receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs);
        std::string error;
        return reply.has_value() ? hostlink::decodeSnapshot(*reply, error) : std::nullopt;
    }

    static std::vector<PegColor> pixelsOf(const hostlink::SSnapshot& shot, const SArea& area)
    {
        std::vector<PegColor> pixels;
        pixels.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * shot.width + static_cast<std::size_t>(x)) * 4;
                pixels.push_back(static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at])) |
                                 (static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at + 1])) << 8) |
                                 (static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at + 2])) << 16));
            }
        }
        return pixels;
    }

    // Takes pictures until `area` of the window equals the reference picture
    // `name`. While the references are refreshed (UPDATE_REFS=1) a wait that
    // does not match writes the area as it last stood beside the reference.
    ::testing::AssertionResult waitForArea(const std::string& name, const SArea& area)
    {
        const std::string path = std::string(VXK_PROGRAM_REF_DIR) + "/" + name;
        const std::optional<PegPicture> reference = pegReadPictureFile(path);
        const bool usable = reference.has_value() && reference->width == area.width && reference->height == area.height;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(CMachineScreen::kWaitMs);
        std::optional<hostlink::SSnapshot> shot;
        const auto writeNew = [&](const std::string& newPath) {
            if (!shot.has_value()) {
                return false;
            }
            const std::vector<PegColor> pixels = pixelsOf(*shot, area);
            return pegWritePngFile(newPath, pixels.data(), area.width, area.height, area.width);
        };
        while (std::chrono::steady_clock::now() < until) {
            shot = snapshot();
            if (!shot.has_value() || shot->width != kPanelWidth || shot->height < kPanelHeight) {
                return ::testing::AssertionFailure() << "no picture of the panel";
            }
            if (usable) {
                const std::vector<PegColor> pixels = pixelsOf(*shot, area);
                bool same = true;
                for (std::size_t at = 0; at < pixels.size() && same; ++at) {
                    same = pixels[at] == (reference->pixels[at] & 0xFFFFFFu);
                }
                if (same) {
                    return testsupport::referenceVerdict(path, true, "", writeNew);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return testsupport::referenceVerdict(path, false, "the window differs from " + name, writeNew);
    }

    // A tap at (x, y) of the window, and a moment for the window thread to take it.
    bool tap(int x, int y) { return tapWindow(*m_host, x, y); }

    bool inject(const std::string& type, const std::string& attributes)
    {
        return m_host->sendMessage(6, encodeText("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"" + type +
                                                 "\">" + attributes + "</Message></CMessageSender>")) &&
               m_host->receiveMessageOn(6, kReplyLimitMs).has_value();
    }

    bool subscribe(const std::string& className) { return HostLinkProgramTest::subscribe(*m_host, className); }

    std::string run(const std::string& name, const std::string& commands) { return runFile(*m_host, name, commands); }

    // The raw counts of an analog input the emulator derives from a panel
    // item, as a script reads them; -1 when no line came.
    int rawCounts(const std::string& input)
    {
        static int reads = 0;
        const std::string tag = "Raw " + input + " " + std::to_string(++reads) + ": ";
        if (run("read" + std::to_string(reads) + ".xml", traceInput(input, tag)) != "onCmdExecuterSuccessful") {
            return -1;
        }
        if (!m_link.run().waitForLine(tag)) {
            return -1;
        }
        for (const std::string& line : m_link.run().lines()) {
            const std::size_t at = line.find(tag);
            if (at != std::string::npos) {
                return std::atoi(line.c_str() + at + tag.size());
            }
        }
        return -1;
    }

    // Reads the input until it shows `counts` or up to `most` (the emulator
    // answers the panel a moment later).
    bool awaitCounts(const std::string& input, int counts, int most = -1)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int read = rawCounts(input);
            if (read == counts || (read > counts && read <= most)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // The values the emulator reported for `item` (its output item's value messages in the program's output),
    // from output line `from` on.
    std::vector<double> reportedValues(const std::string& item, std::size_t from)
    {
        std::vector<double> values;
        const std::vector<std::string> lines = m_link.run().lines();
        const std::string id = "itemId=\"" + item + "\"";
        for (std::size_t at = from; at < lines.size(); ++at) {
            const std::string& line = lines[at];
            const std::size_t value = line.find("value=");
            if (line.find("CMsgPFEItemValueChanged") != std::string::npos && line.find(id) != std::string::npos &&
                value != std::string::npos) {
                values.push_back(std::atof(line.c_str() + value + 6));
            }
        }
        return values;
    }

    // Waits until the emulator has reported `item` at `value` since output line `from`.
    bool awaitReported(const std::string& item, double value, std::size_t from)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < until) {
            for (const double reported : reportedValues(item, from)) {
                if (std::abs(reported - value) < 1e-4) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(SimPanelProgram, headlessStart_showsThePanelOfModel20_theMachineScreenAt327And74)
{
    ASSERT_TRUE(startAndConnect());
    const std::optional<hostlink::SSnapshot> shot = snapshot();
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, kPanelWidth);
    EXPECT_GE(shot->height, kPanelHeight);
    CMachineScreen screen(*m_host);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    EXPECT_TRUE(waitForArea("sim_panel_model20.png", {0, 0, kPanelWidth, kPanelHeight}));
}

// German chosen at the first start: the panel's pictures with words on them speak German from then on (the pillar's
// knob and start-up key labels, the work table's labels, the pedal's picture), the machine screen as before.
TEST_F(SimPanelProgram, germanChosenAtTheFirstStart_thePanelsLabelsAreGerman)
{
    ASSERT_TRUE(m_link.run().restoreUnchosenLanguage());
    ASSERT_TRUE(m_link.start());
    m_host = m_link.connectHost();
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6, 85}));
    m_host->keepMessagesOf(1);
    m_host->keepMessagesOf(5);
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "msgbox_initial_user_setup.png"));
    // "Deutsch": the choice ends the question.
    ASSERT_TRUE(screen.tap(188, 80));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The pillar: "STICHBREITE", "STICHLÄNGE", "STARTTASTEN"; the work table with the pedal: "NÄHFÜSSE",
    // "FUSSANLASSER", "Losgelassen".
    EXPECT_TRUE(waitForArea("sim_panel_german_pillar.png", {975, 130, 149, 340}));
    EXPECT_TRUE(waitForArea("sim_panel_german_table.png", {0, 460, 520, 275}));
}

TEST_F(SimPanelProgram, aPanelPictureWhoseChunkClaims2GB_isRefusedWithAnErrorLine_andTheProgramGoesOn)
{
    // A 1 x 1 PNG whose image data chunk claims 1.85 GB (a fuzzing find) in place of the panel's background.
    const std::string damaged =
        testsupport::readFile(std::string(VXK_FUZZ_CORPUS_DIR) + "/bitmap_stream/damaged_chunk_length.png");
    ASSERT_EQ(damaged.size(), 69U);
    ASSERT_TRUE(
        putIntoArchive(m_link.run().dataDirectory(), "ui_graphics.zip", "SIMULATORSCREENBACKGROUNDQV18.png", damaged));
    ASSERT_TRUE(startAndConnect());
    EXPECT_TRUE(m_link.run().waitForLine("its data is shorter than it claims (1 x 1, 69 bytes)"));
    // The program goes on: the machine's screen answers a tap (the placeholder itself is the unit tests').
    EXPECT_TRUE(tap(10, 10));
    EXPECT_TRUE(CMachineScreen(*m_host).waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

TEST_F(SimPanelProgram, machineModel_22ShowsItsBackgroundAndThe5mmLabel_99ShowsUnknownMachine)
{
    ASSERT_TRUE(startAndConnect());
    // The left part of the window, with the light button, the foot types and the "5 mm" label.
    const SArea left{0, 350, 520, 385};
    EXPECT_TRUE(waitForArea("sim_panel_left_model20.png", left));
    ASSERT_EQ(run("model22.xml", machineModel(22)), "onCmdExecuterSuccessful");
    EXPECT_TRUE(waitForArea("sim_panel_left_model22.png", left));
    ASSERT_EQ(run("model99.xml", machineModel(99)), "onCmdExecuterSuccessful");
    // The red text in the middle of the window, below the machine screen.
    EXPECT_TRUE(waitForArea("sim_panel_unknown.png", {400, 350, 330, 40}));
}

// What a row of the work table holds across a column of buttons: a light label of the table, a button, or only the
// table's brown.
enum class ERowHolds { kTable, kLabel, kButton };

ERowHolds rowHolds(const std::vector<PegColor>& row)
{
    bool button = false;
    for (const PegColor pixel : row) {
        const int red = static_cast<int>((pixel >> 16) & 0xFFu);
        const int blue = static_cast<int>(pixel & 0xFFu);
        // The labels are a warm near-white; the table a darker brown; the buttons bluish grey (their focus frame
        // orange).
        if (red >= 0xA8 && red > blue + 8 && red < blue + 0x30) {
            return ERowHolds::kLabel;
        }
        button = button || !(red < 0xA8 && red > blue + 8);
    }
    return button ? ERowHolds::kButton : ERowHolds::kTable;
}

struct SRowRun {
    ERowHolds holds;
    int rows;
};

// The column of the stitch regulator and the presser feet, from above the "STITCH REGULATOR" label to inside the
// first foot's button: each label stands apart from the button above and below it, as the table's other labels do.
TEST_F(SimPanelProgram, theStitchRegulatorAndPresserFeetLabels_standClearOfTheButtonsAroundThem)
{
    ASSERT_TRUE(startAndConnect());
    // Inside the buttons' rounded corners, from a clear strip of table above the first label to foot code 0.
    const SArea column{276, 452, 90, 88};
    const std::vector<ERowHolds> expected{ERowHolds::kTable, ERowHolds::kLabel, ERowHolds::kTable, ERowHolds::kButton,
                                          ERowHolds::kTable, ERowHolds::kLabel, ERowHolds::kTable, ERowHolds::kButton};
    // Rows of table between a label and a button: the table's labels keep four to their button below.
    constexpr int kLeastGap = 4;
    std::vector<SRowRun> runs;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(CMachineScreen::kWaitMs);
    while (std::chrono::steady_clock::now() < until) {
        const std::optional<hostlink::SSnapshot> shot = snapshot();
        ASSERT_TRUE(shot.has_value() && shot->width == kPanelWidth && shot->height >= kPanelHeight);
        runs.clear();
        for (int y = column.y; y < column.y + column.height; ++y) {
            const ERowHolds holds = rowHolds(pixelsOf(*shot, {column.x, y, column.width, 1}));
            if (runs.empty() || runs.back().holds != holds) {
                runs.push_back({holds, 0});
            }
            ++runs.back().rows;
        }
        if (runs.size() == expected.size()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(runs.size(), expected.size()) << "the column does not hold two labels, each over its button";
    for (std::size_t at = 0; at < runs.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(runs[at].holds, expected[at]);
        // The table between a label and a button, the strips above the first label and after the last button aside.
        if (at > 0 && at + 1 < runs.size() && runs[at].holds == ERowHolds::kTable) {
            EXPECT_GE(runs[at].rows, kLeastGap);
        }
    }
}

TEST_F(SimPanelProgram, footControl_tapPressesTheFoot_secondTapReleases_backKickAtPressedReleases)
{
    ASSERT_TRUE(startAndConnect());
    const SArea foot{117, 625, 207, 110};
    ASSERT_TRUE(awaitCounts("aiFootControl", 0));
    ASSERT_TRUE(tap(150, 650));
    EXPECT_TRUE(awaitCounts("aiFootControl", 818));
    EXPECT_TRUE(waitForArea("sim_panel_foot_pressed.png", foot));
    ASSERT_TRUE(tap(150, 650));
    EXPECT_TRUE(awaitCounts("aiFootControl", 0));
    EXPECT_TRUE(waitForArea("sim_panel_foot_released.png", foot));
    // 0.8 + 0.3 lies beyond the back-kick button's 0.3: it wraps to 0.
    ASSERT_TRUE(tap(150, 650));
    ASSERT_TRUE(awaitCounts("aiFootControl", 818));
    ASSERT_TRUE(tap(140, 700));
    EXPECT_TRUE(awaitCounts("aiFootControl", 0));
}

// The context help card follows the pointer off the screen onto the panel: over each operating element it shows that
// element's own page, not the page of the screen's widget or of the element it came from. Neighbouring rows name
// different pages, so an element without a page (the card keeps the last one) or with another's fails.
TEST_F(SimPanelProgram, contextHelp_overEachOperatingElement_showsItsOwnPage_notTheLastOnes)
{
    ASSERT_TRUE(startAndConnect());
    const SArea page{511 + 8, 532 + 3, 462, 180};
    // Pointer moves (no press) in the window's pixels; the help follows the last one within 600 ms.
    const auto pointAt = [this](int x, int y) {
        return inject("CMsgPDCPointingStateChanged", "<Action>2 </Action><Button>1 </Button><PositionX>" +
                                                         std::to_string(x) + " </PositionX><PositionY>" +
                                                         std::to_string(y) + " </PositionY>");
    };
    ASSERT_TRUE(tap(999 + 50, 530 + 20));
    std::optional<hostlink::SSnapshot> shot = snapshot();
    ASSERT_TRUE(shot.has_value());
    const std::vector<PegColor> before = pixelsOf(*shot, page);
    // A widget of the sewing screen: its page replaces whatever the card showed.
    ASSERT_TRUE(pointAt(327 + 24, 74 + 22));
    std::vector<PegColor> screenPage = before;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(CMachineScreen::kWaitMs);
    while (screenPage == before && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = snapshot();
        ASSERT_TRUE(shot.has_value());
        screenPage = pixelsOf(*shot, page);
    }
    ASSERT_NE(screenPage, before) << "the card shows no page of the sewing screen";

    struct SElement {
        const char* name;
        int x;
        int y;
        const char* picture;
    };
    const SElement elements[] = {
        {"stitch width knob, minus", 1040, 200, "sim_panel_help_stitch_width_knob.png"},
        {"stitch length knob, plus", 1092, 335, "sim_panel_help_stitch_length_knob.png"},
        {"stitch width knob, plus", 1092, 200, "sim_panel_help_stitch_width_knob.png"},
        {"calibration key", 1031, 452, "sim_panel_help_calibration_key.png"},
        {"service key", 1090, 452, "sim_panel_help_service_key.png"},
        {"speed slider, minus", 13, 451, "sim_panel_help_speed_slider.png"},
        {"stop at end key", 36, 375, "sim_panel_help_stop_at_end.png"},
        {"speed slider, gauge", 66, 451, "sim_panel_help_speed_slider.png"},
        {"favourite key", 97, 375, "sim_panel_help_favourite.png"},
        {"speed slider, plus", 118, 451, "sim_panel_help_speed_slider.png"},
        {"foot control, plate", 150, 650, "sim_panel_help_foot_control.png"},
        {"foot control, back kick", 157, 710, "sim_panel_help_back_kick.png"},
        {"presser foot lever", 41, 700, "sim_panel_help_presser_foot_lever.png"},
        {"presser foot, code 0", 321, 550, "sim_panel_help_presser_feet.png"},
        {"fabric", 443, 640, "sim_panel_help_fabric.png"},
        {"presser foot, code 6", 205, 600, "sim_panel_help_presser_feet.png"},
        {"fabric, its clear cross", 385 + 100, 530 + 16, "sim_panel_help_fabric.png"},
        {"presser foot, code 2", 321, 700, "sim_panel_help_presser_feet.png"},
        {"help card key", 1049, 550, "sim_panel_help_help_card.png"},
        {"bobbin winder", 1049, 600, "sim_panel_help_bobbin_winder.png"},
        {"module and hoops key", 1049, 650, "sim_panel_help_module_and_hoops.png"},
        {"stitch regulator foot", 321, 492, "sim_panel_help_regulator_foot.png"},
        {"feed dog key", 1049, 700, "sim_panel_help_feed_dog.png"},
        {"needle up and down key", 37, 507, "sim_panel_help_needle_key.png"},
        {"reverse key", 37, 635, "sim_panel_help_reverse.png"},
    };
    for (const SElement& element : elements) {
        SCOPED_TRACE(element.name);
        ASSERT_TRUE(pointAt(element.x, element.y));
        EXPECT_TRUE(waitForArea(element.picture, page));
    }
}

TEST_F(SimPanelProgram, embroideryKey_sendsPressAndRelease_andShowsTheEmbroideryArea_led3GlowsRed)
{
    ASSERT_TRUE(startAndConnect());
    ASSERT_TRUE(subscribe("CMsgUICSimKeyStateChanged"));
    ASSERT_TRUE(tap(860, 115));
    std::vector<std::string> keys;
    for (int message = 0; message < 10 && keys.size() < 2; ++message) {
        const std::optional<std::string> forwarded = m_host->receiveMessageOn(5, kReplyLimitMs);
        if (!forwarded.has_value()) {
            break;
        }
        if (forwarded->find("<KeyCode>800") != std::string::npos) {
            keys.push_back(forwarded->find("<PressedState>1") != std::string::npos ||
                                   forwarded->find("<PressedState>true") != std::string::npos
                               ? "pressed"
                               : "released");
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"pressed", "released"}));
    CMachineScreen screen(*m_host);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "embroidery_window.png"));

    // The shaft control's ready LED (4, green) is lit while the machine may start; LED 3 glows red over it.
    const SArea led{54, 539, 40, 25};
    EXPECT_TRUE(waitForArea("sim_panel_led_ready.png", led));
    ASSERT_TRUE(inject("CMsgKICActivateLED", "<LEDID>3 </LEDID><Activate>1 </Activate>"));
    EXPECT_TRUE(waitForArea("sim_panel_led_red.png", led));
}

// The panel's three area keys, clicked as the user does, take the machine to their areas from each of the others;
// the setup key, pressed again in the setup area, goes back to the area it came from.
TEST_F(SimPanelProgram, theAreaKeys_takeTheMachineToTheirAreas_fromEachOfTheOthers)
{
    ASSERT_TRUE(startAndConnect());
    struct SStep {
        const char* key;
        int x;
        int y;
        const char* shown;
    };
    constexpr SStep kEmbroidery{"Embroidery", 860, 115, "embroidery_window.png"};
    constexpr SStep kSewing{"Sewing", 860, 200, "sewing_window.png"};
    constexpr SStep kSetup{"Setup", 860, 300, "setup_home.png"};
    constexpr SStep kSetupAgain{"Setup again", 860, 300, "embroidery_window.png"};
    CMachineScreen screen(*m_host);
    for (const SStep& step :
         {kSetup, kSewing, kEmbroidery, kSewing, kSetup, kEmbroidery, kSetup, kSetupAgain, kSewing}) {
        SCOPED_TRACE(step.key);
        ASSERT_TRUE(tap(step.x, step.y));
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, step.shown));
    }
}

TEST_F(SimPanelProgram, speedSlider_heldFasterButtonRaisesTo085AndStops)
{
    ASSERT_TRUE(startAndConnect());
    // The slider starts at 0.5; each tap adds 0.1 and the last stops at 0.85.
    for (int tapCount = 0; tapCount < 6; ++tapCount) {
        ASSERT_TRUE(tap(118, 450));
    }
    // 0.85 of 1023 counts.
    EXPECT_TRUE(awaitCounts("aiSsuSlider", 869, 870));
}

// The close button is the user's at the window: a host's tap on it is
// refused, and the program runs on (a host ends it with its own means).
TEST_F(SimPanelProgram, closeButton_aHostTapIsRefused_theProgramRunsOn)
{
    ASSERT_TRUE(startAndConnect());
    ASSERT_TRUE(tap(1097, 27));
    EXPECT_TRUE(m_link.run().waitForLine("Touch from outside the window refused: (1097, 27)"));
    // The refusal is the tap's handling; after it the program still serves
    // a picture of its window and the link's round trip.
    EXPECT_TRUE(snapshot().has_value());
    EXPECT_TRUE(m_link.run().isRunning());
    EXPECT_TRUE(CHostLinkRun::checkLink(*m_host));
}

// Every operating element of the panel, clicked where the panel's front shows it (through the window's input, as
// a user's mouse), sets its emulator item as its binding says: toggles between their two values, fixed-value
// buttons to their value, the speed buttons by a tenth. Each row is clicked in turn, so a row's value is the one
// the item takes from the rows before it.
struct SControl {
    const char* name;
    int x;
    int y;
    const char* item;
    double value;
};

TEST_F(SimPanelProgram, everyOperatingElement_clickedOnThePanel_setsItsItemAsItsBindingSays)
{
    m_link.run().writeTraceLevels("SYM=4 CMsgPFEItemValueChanged=4");
    ASSERT_TRUE(m_link.start());
    m_host = m_link.connectHost();
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6, 85}));
    ASSERT_TRUE(CMachineScreen(*m_host).waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    const SControl controls[] = {
        {"pedal pressed", 150, 650, "FootControlSensor", 0.8},
        {"pedal released", 150, 650, "FootControlSensor", 0.0},
        {"back kick", 140, 700, "FootControlSensor", 0.3},
        {"back kick released", 140, 700, "FootControlSensor", 0.0},
        {"presser foot lowered", 41, 700, "PresserfootSensor", 1.0},
        {"presser foot raised", 41, 700, "PresserfootSensor", 0.0},
        {"speed faster", 118, 450, "StartStopUnitSensor", 0.6},
        {"speed slower", 13, 450, "StartStopUnitSensor", 0.5},
        {"bobbin winder on", 1049, 600, "BobbinWinderSwitch", 1.0},
        {"bobbin winder off", 1049, 600, "BobbinWinderSwitch", 0.0},
        {"feed dog lowered", 1050, 700, "FeeddogSensor", 0.0},
        {"feed dog raised", 1050, 700, "FeeddogSensor", 1.0},
        {"foot code 1", 321, 600, "AttachedPresserFootType", 1.0},
        {"foot code 3", 321, 650, "AttachedPresserFootType", 3.0},
        {"foot code 2", 321, 700, "AttachedPresserFootType", 2.0},
        {"foot code 6", 205, 600, "AttachedPresserFootType", 6.0},
        {"foot code 0", 321, 550, "AttachedPresserFootType", 0.0},
        // The module and hoops card: shown, it attaches the module; its switch takes it off and puts it on.
        {"module and hoops card", 1049, 650, "EmbroideryModule", 1.0},
        {"module switched off", 561, 565, "EmbroideryModule", 0.0},
        {"module switched on", 561, 565, "EmbroideryModule", 1.0},
        {"hoop 13", 562, 645, "EmbroideryHoopType", 13.0},
        {"hoop 5", 637, 645, "EmbroideryHoopType", 5.0},
        {"hoop 15", 711, 645, "EmbroideryHoopType", 15.0},
        {"hoop 2", 787, 645, "EmbroideryHoopType", 2.0},
        {"three-position hoop, upper", 861, 574, "EmbroideryHoopType", 11.0},
        {"three-position hoop, middle", 861, 676, "EmbroideryHoopType", 9.0},
        {"three-position hoop, lower", 937, 625, "EmbroideryHoopType", 7.0},
        {"no hoop", 637, 565, "EmbroideryHoopType", 0.0},
        // Last: the machine changes to the regulator's mode and back.
        {"regulator foot attached", 321, 500, "ZrgFootSensor", 1.0},
        {"regulator foot removed", 321, 500, "ZrgFootSensor", 0.0},
    };
    for (const SControl& control : controls) {
        SCOPED_TRACE(control.name);
        const std::size_t from = m_link.run().lines().size();
        ASSERT_TRUE(tap(control.x, control.y));
        EXPECT_TRUE(awaitReported(control.item, control.value, from))
            << control.item << " was not reported at " << control.value << "; reported "
            << ::testing::PrintToString(reportedValues(control.item, from));
    }
}

// The module switch on the hoops card shows where it stands: its knob (the light disc on its track) lies in the
// track's right half while the module is attached and in its left half once the switch has removed it, and back at
// the right when it attaches it again.
TEST_F(SimPanelProgram, theModuleSwitch_showsItsKnobAtTheRightWhileAttached_andAtTheLeftWhileRemoved)
{
    m_link.run().writeTraceLevels("SYM=4 CMsgPFEItemValueChanged=4");
    ASSERT_TRUE(m_link.start());
    m_host = m_link.connectHost();
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6, 85}));
    ASSERT_TRUE(CMachineScreen(*m_host).waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The switch's track on the card at (511, 532): the button at (15, 13), its track 9 and 8 pixels in.
    const SArea track{511 + 15 + 9, 532 + 13 + 8, 24, 14};
    // The mean column of the knob's pixels in the track, -1 without any: the knob is near white, lighter than the
    // card and its buttons.
    const auto knobColumn = [&](const hostlink::SSnapshot& shot) {
        const std::vector<PegColor> pixels = pixelsOf(shot, track);
        double sum = 0.0;
        int count = 0;
        for (std::size_t at = 0; at < pixels.size(); ++at) {
            const PegColor pixel = pixels[at];
            if ((pixel & 0xFFu) >= 249 && ((pixel >> 8) & 0xFFu) >= 249 && ((pixel >> 16) & 0xFFu) >= 249) {
                sum += static_cast<double>(at % static_cast<std::size_t>(track.width));
                ++count;
            }
        }
        return count > 0 ? sum / count : -1.0;
    };
    struct SStep {
        const char* name;
        int x;
        int y;
        double module;
        bool knobAtTheRight;
    };
    for (const SStep& step : {SStep{"the card shown attaches the module", 1049, 650, 1.0, true},
                              SStep{"switched off", 561, 565, 0.0, false}, SStep{"switched on", 561, 565, 1.0, true}}) {
        SCOPED_TRACE(step.name);
        const std::size_t from = m_link.run().lines().size();
        ASSERT_TRUE(tap(step.x, step.y));
        ASSERT_TRUE(awaitReported("EmbroideryModule", step.module, from));
        // The panel draws the change a moment after the item took it.
        double column = -1.0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(CMachineScreen::kWaitMs);
        do {
            const std::optional<hostlink::SSnapshot> shot = snapshot();
            ASSERT_TRUE(shot.has_value());
            column = knobColumn(*shot);
        } while ((column < 0.0 || (column > track.width / 2.0) != step.knobAtTheRight) &&
                 std::chrono::steady_clock::now() < until);
        ASSERT_GE(column, 0.0) << "no knob in the track";
        EXPECT_EQ(column > track.width / 2.0, step.knobAtTheRight) << "the knob's mean column " << column;
    }
}

// The keys and the knobs, clicked on the panel: a key holds the key-sense item while it is pressed (keys 0 to 10
// but the needle key 8) and tells the key input its code pressed and released; a knob's half tells its encoder five steps down or up.
TEST_F(SimPanelProgram, everyKeyAndKnob_clickedOnThePanel_reachesTheKeyInputAndTheEncoders)
{
    m_link.run().writeTraceLevels("SYM=4 CMsgPFEItemValueChanged=4");
    ASSERT_TRUE(m_link.start());
    m_host = m_link.connectHost();
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6, 85}));
    m_host->keepMessagesOf(5);
    ASSERT_TRUE(CMachineScreen(*m_host).waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe("CMsgUICSimKeyStateChanged"));
    ASSERT_TRUE(subscribe("CMsgUICSimEncoderValueChanged"));
    struct SKey {
        int code;
        int x;
        int y;
    };
    // The start-up keys (5, 2) count only while the machine starts; later they change nothing else. The needle (8)
    // and start/stop (4) keys lie under the speed slider.
    const SKey keys[] = {{7, 36, 375}, {3, 97, 375},  {6, 74, 551},   {0, 60, 579},   {9, 47, 606},    {1, 37, 635},
                         {8, 37, 507}, {4, 103, 507}, {5, 1031, 452}, {2, 1090, 452}, {521, 860, 215}, {507, 860, 300}};
    for (const SKey& key : keys) {
        SCOPED_TRACE("key " + std::to_string(key.code));
        const std::size_t from = m_link.run().lines().size();
        ASSERT_TRUE(tap(key.x, key.y));
        std::vector<std::string> states;
        for (int message = 0; message < 20 && states.size() < 2; ++message) {
            const std::optional<std::string> forwarded = m_host->receiveMessageOn(5, kReplyLimitMs);
            if (!forwarded.has_value()) {
                break;
            }
            if (forwarded->find("CMsgUICSimKeyStateChanged") != std::string::npos &&
                forwarded->find("<KeyCode>" + std::to_string(key.code) + " ") != std::string::npos) {
                states.push_back(forwarded->find("<PressedState>1") != std::string::npos ||
                                         forwarded->find("<PressedState>true") != std::string::npos
                                     ? "pressed"
                                     : "released");
            }
        }
        EXPECT_EQ(states, (std::vector<std::string>{"pressed", "released"}));
        // The needle key is no machine key of the safety circuit.
        if (key.code <= 10 && key.code != 8) {
            EXPECT_TRUE(awaitReported("SCKeySenseActive", 1.0, from));
            EXPECT_TRUE(awaitReported("SCKeySenseActive", 0.0, from));
        }
    }
    struct SKnob {
        int encoder;
        int delta;
        int x;
        int y;
    };
    const SKnob knobs[] = {{1, -5, 1040, 200}, {1, 5, 1092, 200}, {2, -5, 1040, 325}, {2, 5, 1092, 325}};
    for (const SKnob& knob : knobs) {
        SCOPED_TRACE("knob " + std::to_string(knob.encoder) + " " + std::to_string(knob.delta));
        ASSERT_TRUE(tap(knob.x, knob.y));
        bool told = false;
        for (int message = 0; message < 20 && !told; ++message) {
            const std::optional<std::string> forwarded = m_host->receiveMessageOn(5, kReplyLimitMs);
            if (!forwarded.has_value()) {
                break;
            }
            told = forwarded->find("CMsgUICSimEncoderValueChanged") != std::string::npos &&
                   forwarded->find("<Code>" + std::to_string(knob.encoder) + " ") != std::string::npos &&
                   forwarded->find("<Value>" + std::to_string(knob.delta) + " ") != std::string::npos;
        }
        EXPECT_TRUE(told);
    }
}

// The hoops of the module and hoops card, each clicked on the panel with the module attached: the module reports
// the code, the machine's detection (asked for by the embroidery settings' reference-point calibration as the page
// opens) selects the shipped hoop of that hardware id and reports its id, and the calibration's dialog shows the
// hoop's picture. The three-position hoop is the middle position's code; its upper and lower positions' codes, like
// "no hoop", select none, as no presser foot's hoops hold those positions as hoops of their own.
TEST_F(SimPanelProgram, everyHoop_clickedOnThePanel_isTheHoopTheMachineDetects_andTheCalibrationShowsItsPicture)
{
    attachModule();
    m_link.run().writeTraceLevels("SYM=4 CMsgPFEItemValueChanged=4");
    ASSERT_TRUE(m_link.start());
    m_host = m_link.connectHost();
    ASSERT_NE(m_host, nullptr);
    ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6, 85}));
    m_host->keepMessagesOf(5);
    CMachineScreen screen(*m_host);
    // With the module attached the machine starts in embroidery.
    ASSERT_TRUE(m_link.run().waitForLine("******** Entering Embroidery *********"));
    ASSERT_TRUE(subscribe("CMsgEBYHoopStatus"));
    // The hoop status the detection ends with (moving status 1); -1 when none came.
    const auto detectedHoop = [this]() {
        static const std::regex status("<HoopType>\\s*(-?\\d+)\\s*</HoopType>\\s*<MovingStatus>\\s*1\\s*<");
        for (int message = 0; message < 50; ++message) {
            const std::optional<std::string> forwarded = m_host->receiveMessageOn(5, CMachineScreen::kWaitMs);
            if (!forwarded.has_value()) {
                break;
            }
            std::smatch match;
            if (forwarded->find("CMsgEBYHoopStatus") != std::string::npos &&
                std::regex_search(*forwarded, match, status)) {
                return std::atoi(match[1].str().c_str());
            }
        }
        return -1;
    };

    // The module and hoops card on the information area.
    ASSERT_TRUE(tap(1049, 650));
    // The setup window (asked for as its key does), the embroidery settings and their menu. While the start's
    // change to embroidery is still under way the machine refuses the change: it is asked again.
    bool inSetup = false;
    for (int attempt = 0; attempt < 20 && !inSetup; ++attempt) {
        const std::size_t changesUnderWay = refusalsForNow();
        ASSERT_TRUE(inject("CMsgMACChangeSystemMode", "<RunMode>3 </RunMode><SubMode>1 </SubMode>"));
        if (refusedForNow(changesUnderWay)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            continue;
        }
        inSetup = true;
    }
    ASSERT_TRUE(inSetup);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_menu.png"));
    ASSERT_TRUE(screen.tap(6 + 161 + 72, 42 + 8 + 51));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_embroidery_menu.png"));

    struct SHoop {
        const char* name;
        int x;
        int y;
        double code;
        int hoopId;
        const char* picture;
    };
    const SHoop hoops[] = {
        {"Small", 562, 645, 13.0, 13, "panel_hoop_small_calibration.png"},
        {"Medium", 637, 645, 5.0, 5, "panel_hoop_medium_calibration.png"},
        {"Oval", 711, 645, 15.0, 15, "panel_hoop_oval_calibration.png"},
        {"Medor", 787, 645, 2.0, 2, "panel_hoop_medor_calibration.png"},
        {"Grandor, middle", 861, 676, 9.0, 9, "panel_hoop_grandor_calibration.png"},
        {"Grandor, upper", 861, 574, 11.0, 0, nullptr},
        {"Grandor, lower", 937, 625, 7.0, 0, nullptr},
        {"no hoop", 637, 565, 0.0, 0, nullptr},
    };
    for (const SHoop& hoop : hoops) {
        SCOPED_TRACE(hoop.name);
        const std::size_t from = m_link.run().lines().size();
        ASSERT_TRUE(tap(hoop.x, hoop.y));
        ASSERT_TRUE(awaitReported("EmbroideryHoopType", hoop.code, from));
        // The calibration entry: the page asks the module for its hoop.
        ASSERT_TRUE(screen.tap(15 + 75, 122 + 33));
        EXPECT_EQ(detectedHoop(), hoop.hoopId);
        if (hoop.picture != nullptr) {
            EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, hoop.picture));
        }
        // Back to the menu: the dialog's close key; without a hoop the page waits, and the mode is left.
        if (hoop.picture != nullptr) {
            ASSERT_TRUE(screen.tap(392 + 19, 3 + 19));
        } else {
            ASSERT_TRUE(inject("CMsgMACChangeSystemMode", "<RunMode>3 </RunMode><SubMode>163 </SubMode>"));
        }
        ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "setup_embroidery_menu.png"));
    }
}

}  // namespace
}  // namespace hostlinkbb
