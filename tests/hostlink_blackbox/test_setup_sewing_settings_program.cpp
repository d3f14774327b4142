// The setup window's sewing settings in the running program on the shipped data: every page shows its controls with the shipped owner's value, a tap on them changes the setting at its owner, and what was set is there again after a restart.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "ScreenProgramTest.h"
#include "SetupSewingSettings.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace setupsewing;

// One page of the sewing settings: how it is reached from the sewing-settings
// menu, its picture, and a tap on one of its controls with the value the
// parameter then has.
struct SPage {
    const char* name;
    std::vector<SPoint> path;
    const char* reference;
    std::int32_t id;
    SPoint control;
    double changed;
};

const std::vector<SPage>& pages()
{
    static const std::vector<SPage> all = {
        // The value dials: the tension's plus, the speed's minus.
        {"thread tension", {kTensionEntry}, "setup_sewing_tension.png", 15, kDialPlus, 0.025},
        {"speed limit", {kSpeedEntry}, "setup_sewing_speed.png", 307, kDialMinus, 990.0},
        // The tie-up switch on the menu itself.
        {"tie-up stitches", {}, "setup_sewing_menu.png", 403, kTieUpSwitch, 1.0},
        // The hover: plus at (411, 131), 46 x 46, in steps of 0.1 mm.
        {"presser-foot hover", {kButtonsEntry, kHoverButton}, "setup_sewing_hover.png", 407, {411 + 23, 131 + 23}, 0.1},
        // The securing selectors: the thread cutter's on the position (2),
        // its in-line button in the third column of the row at (174, 74)
        // + (92, 58); the pattern end's off (0), its switch-on button at
        // (172, 72) + (2, 37) gives 4, on the position.
        {"thread cutter",
         {kButtonsEntry, kThreadCutterButton},
         "setup_sewing_thread_cutter.png",
         398,
         {174 + 92 + 22, 74 + 58 + 22},
         1.0},
        {"pattern end",
         {kButtonsEntry, kPatternEndButton},
         "setup_sewing_pattern_end.png",
         58,
         {172 + 2 + 22, 72 + 37 + 22},
         4.0},
        // The quick reverse's mode 1 at (220, 132); the needle stop's
        // position 2 at (362, 210), 90 x 44.
        {"quick reverse",
         {kButtonsEntry, kQuickReverseButton},
         "setup_sewing_quick_reverse.png",
         573,
         {220 + 22, 132 + 22},
         1.0},
        {"needle stop",
         {kButtonsEntry, kNeedleStopButton},
         "setup_sewing_needle_stop.png",
         432,
         {362 + 45, 210 + 22},
         2.0},
        // The back kick's custom half of the toggle bar at (18, 51) + (25, 143) + (48, 0).
        {"back kick", {kBackKickEntry}, "setup_sewing_back_kick.png", 625, {18 + 25 + 48 + 24, 51 + 143 + 26}, 2.0},
    };
    return all;
}

class SetupSewingSettingsProgram : public ScreenProgramTest {
protected:
    // The value of the next notice of `id` on channel 1 ("4 <id> <value>").
    static std::optional<double> awaitValue(hostlink::CHostLinkClient& host, std::int32_t id)
    {
        const std::string prefix = "4 " + std::to_string(id) + " ";
        while (const std::optional<std::string> received = host.receiveMessageOn(1, CMachineScreen::kWaitMs)) {
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                if (notice.rfind(prefix, 0) == 0) {
                    return std::stod(notice.substr(prefix.size()));
                }
            }
        }
        return std::nullopt;
    }
    // Starts the program (or, with `again`, starts it anew on what the last
    // run left), the host listening to `ids`, each of which must have a
    // value; the sewing window shown on `m_screen` (at the first start as it
    // shows on the shipped data).
    std::unique_ptr<hostlink::CHostLinkClient> startListening(const std::vector<std::int32_t>& ids, bool again = false)
    {
        std::unique_ptr<hostlink::CHostLinkClient> host;
        if (again) {
            if (!m_link.restart() || (host = m_link.connectHost()) == nullptr ||
                !CHostLinkRun::waitForChannel(*host, 85)) {
                ADD_FAILURE() << "the program did not start again";
                return nullptr;
            }
            host->keepMessagesOf(1);
        } else {
            host = startAndConnect({1, 5, 6, 85}, {1});
        }
        if (host == nullptr) {
            return nullptr;
        }
        m_screen = std::make_unique<CMachineScreen>(*host);
        bool listening = false;
        [&] {
            // Once restarted the window shows the changed settings (the
            // status bar, for one, shows the tension's offset).
            if (!again) {
                ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
            }
            for (const std::int32_t id : ids) {
                ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, id})));
                const std::optional<double> value = awaitValue(*host, id);
                ASSERT_TRUE(value.has_value()) << id << " has no value";
                m_values[id] = *value;
            }
            listening = true;
        }();
        return listening ? std::move(host) : nullptr;
    }
    ::testing::AssertionResult showSewingSettings(hostlink::CHostLinkClient& host)
    {
        return setupsewing::showSewingSettings(
            *m_screen, [&] { return changeMode(host, 3, 1); },
            [&](const std::string& subMode) { return settle(host, "Setup", subMode); });
    }
    ::testing::AssertionResult openPage(const SPage& page)
    {
        return setupsewing::openPage(*m_screen, page.path, page.reference);
    }
    ::testing::AssertionResult closePage(hostlink::CHostLinkClient& host)
    {
        return setupsewing::closePage(*m_screen,
                                      [&](const std::string& subMode) { return settle(host, "Setup", subMode); });
    }
    static const SPage& page(std::int32_t id)
    {
        for (const SPage& page : pages()) {
            if (page.id == id) {
                return page;
            }
        }
        throw std::out_of_range("no page of the parameter");
    }

    std::map<std::int32_t, double> m_values;
    std::unique_ptr<CMachineScreen> m_screen;
};

// Each page, opened from the menu, shows its picture, its controls and the
// shipped setting (its slider and label, its selected choice); a tap on
// a control asks the setting's owner, whose answer comes back as the new
// value. The close button returns to the setup's home screen each time.
TEST_F(SetupSewingSettingsProgram, everyPage_showsItsControls_andATapChangesItsSettingAtTheOwner)
{
    std::vector<std::int32_t> ids;
    for (const SPage& page : pages()) {
        ids.push_back(page.id);
    }
    std::unique_ptr<hostlink::CHostLinkClient> host = startListening(ids);
    ASSERT_NE(host, nullptr);
    for (const SPage& page : pages()) {
        SCOPED_TRACE(page.name);
        ASSERT_TRUE(showSewingSettings(*host));
        EXPECT_TRUE(openPage(page));
        EXPECT_NE(m_values[page.id], page.changed) << "the shipped value is the changed one";
        ASSERT_TRUE(m_screen->tap(page.control.x, page.control.y));
        const std::optional<double> changed = awaitValue(*host, page.id);
        ASSERT_TRUE(changed.has_value()) << "the owner of " << page.id << " did not answer";
        EXPECT_NEAR(*changed, page.changed, 1e-4);
        ASSERT_TRUE(closePage(*host));
    }
}

// The settings are saved when the setup window is left, and the machine
// keeps them (in its EEPROM) across a restart.
TEST_F(SetupSewingSettingsProgram, theSettingsSet_areThereAgainAfterARestart)
{
    const std::vector<std::int32_t> ids = {15, 307, 403, 625};
    std::unique_ptr<hostlink::CHostLinkClient> host = startListening(ids);
    ASSERT_NE(host, nullptr);
    std::map<std::int32_t, double> set;
    for (const std::int32_t id : ids) {
        const SPage& shown = page(id);
        SCOPED_TRACE(shown.name);
        ASSERT_TRUE(showSewingSettings(*host));
        ASSERT_TRUE(openPage(shown));
        ASSERT_TRUE(m_screen->tap(shown.control.x, shown.control.y));
        const std::optional<double> changed = awaitValue(*host, id);
        ASSERT_TRUE(changed.has_value());
        set[id] = *changed;
        ASSERT_TRUE(closePage(*host));
    }
    ASSERT_TRUE(subscribe(*host, "CMsgPARSaveParameterSettings"));
    // Back to sewing: the hidden setup window saves the settings, which may be told before the change is answered.
    host->keepMessagesOf(5);
    ASSERT_TRUE(changeMode(*host, 0, 0));
    ASSERT_TRUE(host->receiveMessageOn(5, kReplyLimitMs).has_value()) << "no save";
    // The status bar's thread-tension readout (its top cell) shows the changed tension offset in the changed colour.
    ASSERT_TRUE(m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png", CMachineScreen::kHeight, {{0, 0, 48, 45}}));
    ASSERT_TRUE(settle(*host, "Sewing", ""));
    host.reset();
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value() && status->exited);

    host = startListening(ids, true);
    ASSERT_NE(host, nullptr);
    for (const std::int32_t id : ids) {
        EXPECT_NEAR(m_values[id], set[id], 1e-4) << id;
    }
}

}  // namespace
}  // namespace hostlinkbb
