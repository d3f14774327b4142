// The stitch-regulator screen in the running program: attaching the regulator's foot switches to its run mode and
// the channel-85 picture shows the regulator's window on the wallpaper; removing the foot returns to sewing. A host
// taps the middle panel's mode switch and beep key and hears what they ask of the machine.
#include "HostLinkProgramTest.h"
#include "ScreenProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hostlinkbb {
namespace {

// The sewing pattern's seam in the stitch view and the status cells beside it: what the regulator's screen shows
// of them depends on when the sewing pattern's snapshot reaches it, so the pictures leave them out.
const std::vector<SScreenArea> kSewnPattern = {{60, 60, 90, 155}};

class ZrgScreenProgram : public ScreenProgramTest {
protected:
    static bool attach(hostlink::CHostLinkClient& host, bool attached)
    {
        return inject(host, "CMsgPFEChangeItemValue",
                      std::string("<itemId>\"ZrgFootSensor\"</itemId><value>") + (attached ? "1 " : "0 ") + "</value>");
    }
    // From the sewing screen on: the foot attached, the regulator's screen shown, and the host publishing the
    // needles 80, 90 and 100 and the plates "ZZ90", "ZZ0" and "CUT" (the shipped data has no owner of them), with
    // `needle` and `plate` the current ones.
    static ::testing::AssertionResult showWithNeedlesAndPlates(hostlink::CHostLinkClient& host, CMachineScreen& screen,
                                                               const char* needle, const char* plate)
    {
        ::testing::AssertionResult shown = screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png");
        if (!shown) {
            return shown;
        }
        if (!attach(host, true)) {
            return ::testing::AssertionFailure() << "the foot was not attached";
        }
        shown = screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern);
        if (!shown) {
            return shown;
        }
        if (!publishTexts(host, 533, {"80", "90", "100"}, true) || !publishTexts(host, 534, {needle}, false) ||
            !publishTexts(host, 211, {"ZZ90", "ZZ0", "CUT"}, true) || !publishTexts(host, 525, {plate}, false)) {
            return ::testing::AssertionFailure() << "the needles and plates were not published";
        }
        return ::testing::AssertionSuccess();
    }

    // The next forwarded message of `className` (channel 5, kept while the
    // screen is pictured and tapped) as "<RunMode> <SubMode>", empty for a
    // message without them; the other classes' messages wait for their turn.
    std::optional<std::string> awaitForwarded(hostlink::CHostLinkClient& host, const std::string& className)
    {
        const std::string type = "\"" + className + "\"";
        for (;;) {
            for (auto it = m_forwarded.begin(); it != m_forwarded.end(); ++it) {
                if (it->find(type) != std::string::npos) {
                    const std::string modes = field(*it, "RunMode") + " " + field(*it, "SubMode");
                    m_forwarded.erase(it);
                    return modes == " " ? std::string() : modes;
                }
            }
            std::optional<std::string> received = host.receiveMessageOn(5, CMachineScreen::kWaitMs);
            if (!received.has_value()) {
                return std::nullopt;
            }
            m_forwarded.push_back(std::move(*received));
        }
    }
    // Whether the parameter notice `text` ("4 <id> <value>", channel 1) came.
    static bool awaitNotice(hostlink::CHostLinkClient& host, const std::string& text)
    {
        for (;;) {
            const std::optional<std::string> received = host.receiveMessageOn(1, CMachineScreen::kWaitMs);
            if (!received.has_value()) {
                return false;
            }
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                if (notice == text) {
                    return true;
                }
            }
        }
    }
    // A host's broadcast of text parameter `id` (`values` one: a text;
    // several: a list), as the owner of a parameter announces it.
    static bool publishTexts(hostlink::CHostLinkClient& host, int id, const std::vector<std::string>& values, bool list)
    {
        std::string text;
        for (const std::string& value : values) {
            text += (text.empty() ? "\"" : " \"") + value + "\"";
        }
        const std::string type = list ? "7" : "4";
        const auto variant = [&](const std::string& tag, const std::string& value, std::size_t size) {
            return "<" + tag + " TYPE=\"VARIANT\"><VARIANT_TYPE>" + type + " </VARIANT_TYPE><VARIANT_VALUE" +
                   (list ? " SIZE=\"" + std::to_string(size) + "\"" : std::string()) + ">" + value +
                   "</VARIANT_VALUE></" + tag + ">";
        };
        const std::string none = list ? "" : "\"\"";
        return inject(host, "CMsgPARParameterChanged",
                      "<Parameter TYPE=\"Parameter\"><PARAM_ID>" + std::to_string(id) + " </PARAM_ID>" +
                          variant("MIN_VALUE", none, 0) + variant("VALUE", text, values.size()) +
                          variant("MAX_VALUE", none, 0) + "</Parameter>");
    }
    // An encoder turn of `delta` detents, four to the turn.
    static bool turnEncoder(hostlink::CHostLinkClient& host, int encoder, int delta)
    {
        return inject(host, "CMsgMIEEncoderValueChanged",
                      "<EncoderCode>" + std::to_string(encoder) + " </EncoderCode><Delta>" + std::to_string(delta) +
                          " </Delta><TicksPerRotation>4 </TicksPerRotation>");
    }
    static std::string field(const std::string& text, const std::string& name)
    {
        std::smatch match;
        return std::regex_search(text, match, std::regex("<" + name + ">\\s*([^< ]*)")) ? match[1].str() : "";
    }

    std::vector<std::string> m_forwarded;
};

TEST_F(ZrgScreenProgram, theAttachedFoot_showsTheRegulatorsScreen_andItsRemovalReturnsToSewing)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(attach(*host, true));
    // The screen panel's wallpaper with the side bar and the right-hand
    // deck's home page; the middle panel waits for single-pattern sewing,
    // which nothing announces here.
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(attach(*host, false));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

// The middle panel's controls on the machine screen: the mode switch (75, 221, 49, 45) and the toggle bar's beep
// key (139, 135, 49, 42), the panel at x 44.
constexpr int kSwitchX = 44 + 75 + 24, kSwitchY = 221 + 22;
constexpr int kBeepX = 44 + 139 + 24, kBeepY = 135 + 21;

TEST_F(ZrgScreenProgram, theModeSwitch_asksForFreeHandSewing_andTurnsOnlyWithTheReportedMode_theBeepKeyWrapsAndSaves)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1, 5});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    for (const char* name : {"CMsgMACChangeSystemMode", "CMsgMACSystemModeChanged", "CMsgMACRequestedSystemModeNotSet",
                             "CMsgPARSaveParameterSettings"}) {
        ASSERT_TRUE(subscribe(*host, name));
    }
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, 101})));
    ASSERT_TRUE(attach(*host, true));
    std::optional<std::string> mode;
    do {
        mode = awaitForwarded(*host, "CMsgMACSystemModeChanged");
    } while (mode.has_value() && *mode != "6 6");
    ASSERT_EQ(mode, "6 6");
    // What the entry itself asked for is forwarded before its announcement.
    m_forwarded.clear();
    // Sub mode 6: the switch drawn pressed.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern));
    // The beep type ships at its upper limit (0 to 1).
    ASSERT_TRUE(awaitNotice(*host, "4 101 1"));

    // The machine refuses the request while the mode is locked: the switch stays.
    ASSERT_TRUE(inject(*host, "CMsgMACLockSystemMode", "<Lock>1 </Lock>"));
    ASSERT_TRUE(screen.tap(kSwitchX, kSwitchY));
    EXPECT_EQ(awaitForwarded(*host, "CMsgMACChangeSystemMode"), "6 5");
    EXPECT_EQ(awaitForwarded(*host, "CMsgMACRequestedSystemModeNotSet"), "6 5");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern));

    // Unlocked, the same press changes the mode, and the switch follows the report.
    ASSERT_TRUE(inject(*host, "CMsgMACLockSystemMode", "<Lock>0 </Lock>"));
    ASSERT_TRUE(screen.tap(kSwitchX, kSwitchY));
    EXPECT_EQ(awaitForwarded(*host, "CMsgMACChangeSystemMode"), "6 5");
    EXPECT_EQ(awaitForwarded(*host, "CMsgMACSystemModeChanged"), "6 5");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_free_hand.png", CMachineScreen::kHeight, kSewnPattern));

    // At its upper limit the beep type wraps to the lowest, and the settings are still saved.
    ASSERT_TRUE(screen.tap(kBeepX, kBeepY));
    EXPECT_TRUE(awaitNotice(*host, "4 101 0"));
    EXPECT_EQ(awaitForwarded(*host, "CMsgPARSaveParameterSettings"), "");
}

// The side bar's presser-foot pressure entry (third from the top, below the shipped straight stitch's thread tension
// and the presser foot, as the main view's picture shows them) opens the pressure view; its close key (389, 3, 39, 39
// on the content panel at x 48) returns the main view.
constexpr int kPressureEntryX = 27, kPressureEntryY = 122;
constexpr int kViewCloseX = 48 + 389 + 19, kViewCloseY = 3 + 19;

TEST_F(ZrgScreenProgram, thePressureView_showsItsHelpPage_theEncodersScrollItToItsEnd_andItsCloseKeyReturns)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(attach(*host, true));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(screen.tap(kPressureEntryX, kPressureEntryY));
    // The main view's right-hand deck slides out, then the view slides in: a
    // tap lands on the close key once the view is at its place.
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_pressure_view.png", CMachineScreen::kHeight, kSewnPattern));
    // Encoder 1 a detent: the page moves 160 pixels up; encoder 2 far on:
    // the page's last line at the holder's bottom, and no further.
    ASSERT_TRUE(turnEncoder(*host, 1, 1));
    EXPECT_TRUE(
        screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_pressure_view_scrolled.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(turnEncoder(*host, 2, 40));
    EXPECT_TRUE(
        screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_pressure_view_end.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(screen.tap(kViewCloseX, kViewCloseY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern));
}

// The side bar's lower-bobbin entry (its bottom entry, from y 230, below the feed dog's) opens the bobbin view with its
// short help page at the top of its holder; the view's close key returns the main view, and the entry opens the view
// again.
constexpr int kBobbinEntryX = 25, kBobbinEntryY = 250;

TEST_F(ZrgScreenProgram, theBobbinEntry_opensItsViewWithItsPage_andTheViewsCloseKeyReturns)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(attach(*host, true));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(screen.tap(kBobbinEntryX, kBobbinEntryY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_bobbin_view.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(screen.tap(kViewCloseX, kViewCloseY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(screen.tap(kBobbinEntryX, kBobbinEntryY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_bobbin_view.png", CMachineScreen::kHeight, kSewnPattern));
}

// View 4 while a host publishes the needles and plates (the shipped data has no owner of them): the side bar's needle
// entry (fourth from the top) opens it, "W5035" (349, 50, 61, 64) its needle-type page, whose back area (0, 8, 51, 29)
// and close key (378, 3, 39, 39) each have the settings saved as they leave it.
constexpr int kNeedleEntryX = 27, kNeedleEntryY = 180;
constexpr int kNeedleTypesX = 48 + 349 + 30, kNeedleTypesY = 50 + 32;
constexpr int kTypesBackX = 48 + 25, kTypesBackY = 8 + 14;
constexpr int kTypesCloseX = 48 + 378 + 19, kTypesCloseY = 3 + 19;

TEST_F(ZrgScreenProgram, theNeedleTypePage_leftByItsBackAreaOrItsCloseKey_hasTheSettingsSavedEachTime)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgPARSaveParameterSettings"));
    ASSERT_TRUE(attach(*host, true));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(publishTexts(*host, 533, {"80", "90", "100"}, true));
    ASSERT_TRUE(publishTexts(*host, 534, {"90"}, false));
    ASSERT_TRUE(publishTexts(*host, 211, {"ZZ90", "ZZ0", "CUT"}, true));
    ASSERT_TRUE(publishTexts(*host, 525, {"ZZ0"}, false));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window_needle.png", CMachineScreen::kHeight, kSewnPattern));

    ASSERT_TRUE(screen.tap(kNeedleEntryX, kNeedleEntryY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_needle_view.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(screen.tap(kNeedleTypesX, kNeedleTypesY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_needle_type_page.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(screen.tap(kTypesBackX, kTypesBackY));
    EXPECT_EQ(awaitForwarded(*host, "CMsgPARSaveParameterSettings"), "");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_needle_view.png", CMachineScreen::kHeight, kSewnPattern));

    // A second visit, left by the close key: the main view, and again one save.
    ASSERT_TRUE(screen.tap(kNeedleTypesX, kNeedleTypesY));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_needle_type_page.png", CMachineScreen::kHeight, kSewnPattern));
    ASSERT_TRUE(screen.tap(kTypesCloseX, kTypesCloseY));
    EXPECT_EQ(awaitForwarded(*host, "CMsgPARSaveParameterSettings"), "");
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window_needle.png", CMachineScreen::kHeight, kSewnPattern));
    EXPECT_TRUE(m_forwarded.empty());
}

// View 4 with the first needle the current one: the first needle key carries the green mark with its check in its
// corner, the other keys the plain mark, and no mark shows a copy of its key's needle.
TEST_F(ZrgScreenProgram, theNeedleView_withTheFirstNeedleCurrent_marksItsKeyAlone)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(showWithNeedlesAndPlates(*host, screen, "80", "ZZ90"));
    ASSERT_TRUE(screen.tap(kNeedleEntryX, kNeedleEntryY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_needle_view_first_current.png", CMachineScreen::kHeight,
                               kSewnPattern));
}

// The needle entry of the side bar (0..53 across) in `shot`: the box of the plate label's yellow pixels and of the
// plate alert's amber ones right of the needle's picture. A box that found nothing stays empty
// (`right` below `left`).
struct SBox {
    int left{CMachineScreen::kWidth};
    int top{CMachineScreen::kHeight};
    int right{-1};
    int bottom{-1};
    void add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool found() const { return right >= left; }
};
constexpr int kNeedleEntryTop = 140;
constexpr int kNeedleEntryBottom = 198;
constexpr int kSideBarWidth = 54;
constexpr int kMarkLeftmost = 30;

std::pair<SBox, SBox> plateLabelAndAlert(const hostlink::SSnapshot& shot)
{
    SBox label;
    SBox mark;
    for (int y = kNeedleEntryTop; y < kNeedleEntryBottom; ++y) {
        for (int x = 0; x < kSideBarWidth; ++x) {
            const std::uint32_t rgb = CMachineScreen::pixel(shot, x, y);
            const int red = static_cast<int>(rgb >> 16);
            const int green = static_cast<int>((rgb >> 8) & 0xFF);
            const int blue = static_cast<int>(rgb & 0xFF);
            if (rgb == 0xFFFF00u) {
                label.add(x, y);
            } else if (x >= kMarkLeftmost && red > 200 && green > 100 && green < 200 && blue < 100) {
                mark.add(x, y);
            }
        }
    }
    return {label, mark};
}

// Both needle views (the needles and plates, and the needle types) with the straight-stitch plate current and too
// narrow for the stitch: the side bar's "0mm" and the alert mark in its corner both show, two pixels apart at least.
TEST_F(ZrgScreenProgram, theNeedleViews_showThePlatesAlertBesideItsLabel_notOverIt)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(showWithNeedlesAndPlates(*host, screen, "90", "ZZ0"));
    constexpr int kGap = 2;
    const auto expectApart = [&](const char* view) {
        SCOPED_TRACE(view);
        // The view slides in: the entry is read once both show.
        std::pair<SBox, SBox> boxes;
        for (int attempt = 0; attempt < 50; ++attempt) {
            const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
            ASSERT_TRUE(shot.has_value());
            boxes = plateLabelAndAlert(*shot);
            if (boxes.first.found() && boxes.second.found()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const auto& [label, mark] = boxes;
        ASSERT_TRUE(label.found());
        ASSERT_TRUE(mark.found());
        const bool apartAcross = mark.left - label.right > kGap || label.left - mark.right > kGap;
        const bool apartDown = mark.top - label.bottom > kGap || label.top - mark.bottom > kGap;
        EXPECT_TRUE(apartAcross || apartDown)
            << "label " << label.left << "," << label.top << ".." << label.right << "," << label.bottom << " mark "
            << mark.left << "," << mark.top << ".." << mark.right << "," << mark.bottom;
    };
    ASSERT_TRUE(screen.tap(kNeedleEntryX, kNeedleEntryY));
    expectApart("needles and plates");
    ASSERT_TRUE(screen.tap(kNeedleTypesX, kNeedleTypesY));
    expectApart("needle types");
}

}  // namespace
}  // namespace hostlinkbb
