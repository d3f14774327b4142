// The test screen in the running program: its snapshot on channel 85, a remote tap on "+", a scripted click on ">", the list, scroll and slider pages, the help page with its link, script link and context help.
#include "HostLinkProgramTest.h"
#include "SnapshotPicture.h"

#include "kit/PegPng.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// Operates the program's test screen from a host and compares what it shows, pixel by pixel, with
// reference pictures. startAndConnect brings up the program and waits for channel 85, which then
// carries both snapshots and taps, while scripts and their replies go over channel 2.
// waitForScreen keeps taking snapshots until the picture fits, so it also serves as the pause
// between one input and the next. Files and settings that a test needs are written before the
// program is started.
constexpr int kScreenRows = 272;
// Limits the polling in waitForScreen as well as the wait for a script's reply on channel 2.
constexpr int kWaitMs = 10000;

std::string element(const std::string& className, const std::string& body)
{
    return "<Element TYPE=\"" + className + "\">" + body + "</Element>";
}

std::string modeChange(const std::string& runMode)
{
    return element("CCmdMACChangeSystemMode", "<RunMode>" + runMode + "</RunMode><SubMode></SubMode>");
}

std::string clickScript(int x, int y)
{
    // The command list is written with size 1, matching the single click in it. The position is in
    // screen pixels, as for a tap: 456, 18 hits the ">" button either way.
    return "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\">" +
           element("CCmdPDCClick", "<Button>1</Button><PositionX>" + std::to_string(x) + "</PositionX><PositionY>" +
                                       std::to_string(y) + "</PositionY>") +
           "</Commands></CCmdComposite></OBJECT>";
}

class WidgetsProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        if (!m_link.start()) {
            // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot
            // stand in a function that returns a pointer. The test itself stops at its check for
            // null.
            ADD_FAILURE() << "the program did not start";
            return nullptr;
        }
        std::unique_ptr<hostlink::CHostLinkClient> host = m_link.connectHost();
        // The null test comes first, since waitForChannel needs a host to work on.
        if (host == nullptr || !CHostLinkRun::waitForChannel(*host, 85)) {
            ADD_FAILURE() << "channel 85 was not announced";
            return nullptr;
        }
        return host;
    }

    static std::optional<hostlink::SSnapshot> snapshot(hostlink::CHostLinkClient& host)
    {
        // Tap replies arrive on this channel too. Each one must be read before a snapshot is asked
        // for, or it would be taken for the picture.
        if (!host.sendMessage(85, hostlink::encodeLongs({0}))) {
            return std::nullopt;
        }
        const std::optional<std::string> reply = host.receiveMessageOn(85, kReplyLimitMs);
        std::string error;
        // A time-out and a reply that cannot be decoded both give no snapshot; the decoder's error
        // text is not passed on.
        return reply.has_value() ? hostlink::decodeSnapshot(*reply, error) : std::nullopt;
    }

    // The first row in `rows` where the snapshot differs from the reference
    // picture, or -1 when they are equal there.
    static int firstDifferentRow(const hostlink::SSnapshot& shot, const PegPicture& reference, int rows)
    {
        // The caller makes sure that both pictures are equally wide and that the snapshot has at
        // least this many rows; nothing is checked here.
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < reference.width; ++x) {
                // The snapshot has four bytes to a pixel. In a picture 480 wide, row 2, column 3
                // starts at byte (2 * 480 + 3) * 4 = 3852.
                const std::size_t at = (static_cast<std::size_t>(y) * shot.width + x) * 4;
                // The first byte becomes the lowest: bytes 0x10, 0x20, 0x30 give 0x302010. The
                // step through uint8_t matters where char is signed, since 0xFF would otherwise
                // turn into -1 and overwrite the other colours' bits.
                const auto pixel = static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at])) |
                                   (static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at + 1])) << 8) |
                                   (static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at + 2])) << 16);
                // Only the three colour bytes count: the snapshot's fourth byte is not read, and
                // the mask removes the reference's top byte.
                if (pixel != (reference.pixels[static_cast<std::size_t>(y) * reference.width + x] & 0xFFFFFFu)) {
                    return y;
                }
            }
        }
        return -1;
    }

    // Takes snapshots until the top `rows` rows equal the reference (the
    // screen is drawn once the user interface has started).
    ::testing::AssertionResult waitForScreen(hostlink::CHostLinkClient& host, const std::string& name,
                                             int rows = kScreenRows)
    {
        // Read once before the polling, so a missing reference fails at once and not after the
        // whole wait.
        const std::optional<PegPicture> reference = pegReadPictureFile(std::string(VXK_WIDGETS_REF_DIR) + "/" + name);
        if (!reference.has_value()) {
            return ::testing::AssertionFailure() << "no reference " << name;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        // Stands for "nothing compared yet", apart from -1 for equal and 0 or more for a row.
        int differs = -2;
        std::vector<PegColor> last;
        while (std::chrono::steady_clock::now() < until) {
            const std::optional<hostlink::SSnapshot> shot = snapshot(host);
            // These cases end the wait at once; only a picture with other content is tried again.
            // The widths must agree because both pictures are indexed by the same columns, while
            // the snapshot may have more rows than are compared.
            if (!shot.has_value() || shot->width != reference->width || shot->height < rows) {
                return ::testing::AssertionFailure() << "no snapshot of the screen";
            }
            differs = firstDifferentRow(*shot, *reference, rows);
            if (differs < 0) {
                return ::testing::AssertionSuccess();
            }
            // Keeps the whole snapshot, including rows that were not compared, so that the written
            // picture is complete.
            last.assign(static_cast<std::size_t>(shot->width) * shot->height, 0);
            for (std::size_t i = 0; i < last.size(); ++i) {
                last[i] = static_cast<PegColor>(static_cast<std::uint8_t>(shot->pixels[i * 4])) |
                          (static_cast<PegColor>(static_cast<std::uint8_t>(shot->pixels[i * 4 + 1])) << 8) |
                          (static_cast<PegColor>(static_cast<std::uint8_t>(shot->pixels[i * 4 + 2])) << 16);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // The program's last picture, to compare with the reference by eye.
        const std::string written = ::testing::TempDir() + "program_" + name;
        // The height follows from the pixel count, as the widths are known to be equal: 130560
        // pixels at width 480 make 272 rows.
        pegWritePngFile(written, last.data(), reference->width, static_cast<int>(last.size()) / reference->width,
                        reference->width);
        return ::testing::AssertionFailure()
               << name << " differs from row " << differs << " (written: " << written << ")";
    }
};

TEST_F(WidgetsProgram, snapshot_showsTheButtonsPage_andARemoteTapOnPlusCountsOne)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForScreen(*host, "testscreen_buttons.png"));
    ASSERT_TRUE(host->sendMessage(85, hostlink::encodeTapRequest(190, 156)));
    // The tap's reply has to be taken off channel 85 before waitForScreen asks for its first
    // snapshot there.
    const std::optional<std::string> tapped = host->receiveMessageOn(85, kReplyLimitMs);
    ASSERT_TRUE(tapped.has_value());
    EXPECT_EQ(hostlink::toHex(*tapped), "00000000");
    EXPECT_TRUE(waitForScreen(*host, "testscreen_buttons_one.png"));
}

TEST_F(WidgetsProgram, scriptedClickOnNext_showsTheDeckPage)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForScreen(*host, "testscreen_buttons.png"));
    ASSERT_TRUE(host->sendMessage(2, hostlink::frameScript(clickScript(456, 18))));
    // The reply is awaited before the screen is looked at, so the polling starts with the script
    // answered.
    const std::optional<std::string> response = host->receiveMessageOn(2, kWaitMs);
    ASSERT_TRUE(response.has_value());
    // The bar and the page's title; the cards below change every second.
    EXPECT_TRUE(waitForScreen(*host, "testscreen_deck.png", 70));
}

TEST_F(WidgetsProgram, toolkitPages_listSteps_scrollAndSliderShow_aTapSetsTheSlider)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForScreen(*host, "testscreen_buttons.png"));
    // A failed ASSERT leaves only this lambda, not the test; the screen comparison that follows
    // then shows that the tap had no effect.
    auto tapAt = [&host](int x, int y) {
        ASSERT_TRUE(host->sendMessage(85, hostlink::encodeTapRequest(x, y)));
        ASSERT_TRUE(host->receiveMessageOn(85, kReplyLimitMs).has_value());
    };
    // ">" three times: "Deck", "Parameters", then "List", which slides in.
    tapAt(456, 18);
    tapAt(456, 18);
    tapAt(456, 18);
    // The next tap is meant for a page that has come to rest, so the comparison also waits for the
    // slide to end.
    EXPECT_TRUE(waitForScreen(*host, "testscreen_list.png"));
    tapAt(400, 166);
    EXPECT_TRUE(waitForScreen(*host, "testscreen_list_two.png"));
    tapAt(456, 18);
    EXPECT_TRUE(waitForScreen(*host, "testscreen_scroll.png"));
    tapAt(456, 18);
    EXPECT_TRUE(waitForScreen(*host, "testscreen_slider.png"));
    // A quarter of the slider's length.
    tapAt(140, 108);
    EXPECT_TRUE(waitForScreen(*host, "testscreen_slider_25.png"));
}

TEST_F(WidgetsProgram, helpPage_showsToolkitHtm_followsItsLink_runsItsScriptLink_andHelpOnPlusShowsItsPage)
{
    // The stream is a temporary: it is closed at the end of this statement, so the script is
    // completely on disk before the program starts.
    std::ofstream(m_link.run().dataDirectory() / "toolkit_script.xml")
        << "<root><CCmdComposite><Commands><Element v=\"CCmdTrace\"><Level>Error</Level>"
           "<Text>help page script ran</Text></Element></Commands></CCmdComposite></root>";
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForScreen(*host, "testscreen_buttons.png"));
    auto tapAt = [&host](int x, int y) {
        ASSERT_TRUE(host->sendMessage(85, hostlink::encodeTapRequest(x, y)));
        ASSERT_TRUE(host->receiveMessageOn(85, kReplyLimitMs).has_value());
    };
    // ">" six times: the last page, "Help" (a tap while "List" slides in may be lost: it is waited for).
    tapAt(456, 18);
    tapAt(456, 18);
    tapAt(456, 18);
    // ASSERT and not EXPECT on the way to the help page: the same spot is tapped on each page, so
    // after one wrong page the later taps would lead somewhere else.
    ASSERT_TRUE(waitForScreen(*host, "testscreen_list.png"));
    tapAt(456, 18);
    ASSERT_TRUE(waitForScreen(*host, "testscreen_scroll.png"));
    tapAt(456, 18);
    ASSERT_TRUE(waitForScreen(*host, "testscreen_slider.png"));
    tapAt(456, 18);
    ASSERT_TRUE(waitForScreen(*host, "testscreen_help.png"));
    // "the second page", and on it "Back to the toolkit page".
    tapAt(186, 146);
    EXPECT_TRUE(waitForScreen(*host, "testscreen_help_links.png"));
    tapAt(85, 140);
    EXPECT_TRUE(waitForScreen(*host, "testscreen_help.png"));
    // "run the script": the page stays.
    tapAt(182, 162);
    // The line carries the text from the script file written above, which proves that the link ran
    // it. Waiting for it first means that the next comparison sees the screen after the script.
    EXPECT_TRUE(m_link.run().waitForLine("CCmdTrace: help page script ran"));
    EXPECT_TRUE(waitForScreen(*host, "testscreen_help.png"));
    // "?", then "+": the help window shows the page "+" names.
    tapAt(440, 96);
    tapAt(440, 156);
    EXPECT_TRUE(waitForScreen(*host, "testscreen_help_plus.png"));
}

TEST_F(WidgetsProgram, setupAndBack_parksSewingUnderSetup_andTitlesTheScreenAgain)
{
    os::CSettingsStore settings(m_link.run().settingsFile().string());
    // Written before the start, so that the program comes up with this trace level; the UICI lines
    // checked below are the evidence of the mode changes.
    settings.writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "UICI=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitForScreen(*host, "testscreen_buttons.png"));
    // Both mode changes travel in one command list of size 2, so a single reply on channel 2
    // answers for the pair.
    const std::string script = "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"2\">" +
                               modeChange("Setup") + modeChange("Sewing") + "</Commands></CCmdComposite></OBJECT>";
    ASSERT_TRUE(host->sendMessage(2, hostlink::frameScript(script)));
    ASSERT_TRUE(host->receiveMessageOn(2, kWaitMs).has_value());
    for (const char* line : {"UICI/Info/Default> Sewing onLeave", "UICI/Info/Default> Setup onRunModeChanged",
                             "UICI/Info/Default> Setup deinitializeStep", "UICI/Info/Default> Sewing onEnter"}) {
        EXPECT_TRUE(m_link.run().waitForLine(line)) << line;
    }
    EXPECT_TRUE(waitForScreen(*host, "testscreen_buttons.png"));
    // Looked at last, when the lines of the round trip were found and the first page is back.
    // Setup is deinitialized on leaving, but Sewing must not be: it was only left and entered
    // again.
    for (const std::string& line : m_link.run().lines()) {
        EXPECT_EQ(line.find("Sewing deinitializeStep"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace hostlinkbb
