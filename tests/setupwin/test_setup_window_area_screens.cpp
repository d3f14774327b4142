// The settings areas' pages drawn over the built data directory's pictures and fonts, against reference pictures in ref/: the sewing menu, the thread-tension dial, the pattern end's three selector cards, the thread monitor, the embroidery menu, the machine-settings menu, the sound page, the display-and-light page, the buttonhole calibration page, the reset menu and a reset dialog.
#include "SetupParams.h"

#include "support/screen/WidgetAs.h"
#include "SetupWinFixture.h"
#include "WelcomeFixture.h"

#include "SRCI/CMsgSRCTestResponse.h"
#include "UIF/CUIFCardDeck.h"
#include "UIM43/setup/CUISubAppSetup.h"
#include "UIM43/setup/CUIWinSetup.h"

#include <gtest/gtest.h>

namespace setupwintest {
namespace {

class SetupAreaScreens : public uiapptest::WelcomeFixture {
protected:
    void SetUp() override
    {
        WelcomeFixture::SetUp();
        m_store = makeOn<CParameterStore>(m_peerThread);
        m_store->define(15, EKind::kFloat, 0.0f, -1.0f, 1.0f);
        m_store->define(307, EKind::kLong, 1000.0f, 200.0f, 1100.0f);
        m_store->define(403, EKind::kBool, 1.0f, 0.0f, 1.0f);
        m_store->define(58, EKind::kLong, 0.0f, 0.0f, 5.0f);
        m_store->define(295, EKind::kLong, 3.0f, 1.0f, 9.0f);
        m_store->define(296, EKind::kLong, 2.0f, 1.0f, 9.0f);
        m_store->define(297, EKind::kBool, 1.0f, 0.0f, 1.0f);
        m_store->define(298, EKind::kBool, 0.0f, 0.0f, 1.0f);
        m_store->define(90, EKind::kBool, 1.0f, 0.0f, 1.0f);
        // Sound, display and sewing light.
        m_store->define(84, EKind::kBool, 1.0f, 0.0f, 1.0f);
        m_store->define(85, EKind::kLong, 2.0f, 0.0f, 10.0f);
        m_store->define(86, EKind::kLong, 0.0f, 0.0f, 10.0f);
        m_store->define(101, EKind::kLong, 1.0f, 0.0f, 1.0f);
        m_store->define(75, EKind::kLong, 80.0f, 10.0f, 100.0f);
        m_store->define(321, EKind::kLong, 80.0f, 10.0f, 100.0f);
        m_store->define(322, EKind::kBool, 1.0f, 0.0f, 1.0f);
        // The buttonhole sensor's sensitivities.
        m_store->define(268, EKind::kLong, 118.0f, 0.0f, 1000.0f);
        m_store->define(269, EKind::kLong, 97.0f, 0.0f, 1000.0f);
        settle();
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_store);
        WelcomeFixture::TearDown();
        m_components.reset();
    }
    UIM43::CUIWinSetup& window() const { return *m_app->setup()->window(); }
    // The setup pages with the machine's components; `page` of the page deck
    // and `card` of its area deck shown, every fader at rest.
    void show(std::set<std::string> names, int page, int card = -1)
    {
        m_components = std::make_unique<CComponents>(std::move(names));
        enter(3, 1);
        m_store->announceAll();
        settle();
        // The hourglass gone, the content shown.
        rest();
        runOn(m_thread, [&] { window().pageDeck()->selector()->setValue(static_cast<float>(page)); });
        pump();
        // Once the area is shown (its deck back on the menu), its card.
        if (card >= 0) {
            runOn(m_thread, [&] {
                UIF::CUIFWidget* const area = testsupport::cardAs(window().pageDeck(), page, "the area's page");
                auto* deck = testsupport::childAs<UIF::CUIFCardDeck>(area, 0, "the area's deck");
                ASSERT_NE(deck, nullptr);
                deck->selector()->setValue(static_cast<float>(card));
            });
        }
        pump();
        rest();
    }
    void publish(std::int32_t id, float value)
    {
        m_store->publish(id, value);
        settle();
        pump();
        rest();
    }
    // Kit ticks until the faders and the window deck's animation are done.
    void rest()
    {
        for (int i = 0; i < 14; ++i) {
            runOn(m_thread, [&] { m_queue.timerTick(); });
            pump();
        }
        settle();
        pump();
    }

    std::unique_ptr<CComponents> m_components;
    std::unique_ptr<CParameterStore> m_store;
};

TEST_F(SetupAreaScreens, theSewingSettingsMenu)
{
    show({}, 1, 0);
    EXPECT_TRUE(expectScreen("setup_sewing_menu.png"));
}

TEST_F(SetupAreaScreens, theThreadTensionDial_atOneStepOfFour)
{
    show({}, 1, 1);
    publish(15, 0.1f);
    EXPECT_TRUE(expectScreen("setup_thread_tension.png"));
}

TEST_F(SetupAreaScreens, thePatternEnd_offOnThePositionAndInLine)
{
    const struct {
        float mode;
        const char* picture;
    } cards[] = {{0.0f, "setup_pattern_end_off.png"},
                 {4.0f, "setup_pattern_end_on_position.png"},
                 {5.0f, "setup_pattern_end_in_line.png"}};
    show({}, 1, 7);
    for (const auto& card : cards) {
        publish(58, card.mode);
        EXPECT_TRUE(expectScreen(card.picture)) << card.picture;
    }
}

TEST_F(SetupAreaScreens, theUpperThreadMonitor_on)
{
    show({"SWC"}, 3);
    EXPECT_TRUE(expectScreen("setup_thread_monitor.png"));
}

TEST_F(SetupAreaScreens, theEmbroiderySettingsMenu)
{
    show({"EBY", "SWC"}, 2, 0);
    EXPECT_TRUE(expectScreen("setup_embroidery_menu.png"));
}

TEST_F(SetupAreaScreens, theMachineSettingsMenu)
{
    show({}, 6, 0);
    EXPECT_TRUE(expectScreen("setup_machine_settings_menu.png"));
}

TEST_F(SetupAreaScreens, theSoundPage_offAndOn)
{
    const struct {
        float sound;
        const char* picture;
    } cards[] = {{0.0f, "setup_sound_off.png"}, {1.0f, "setup_sound_on.png"}};
    show({"SWC", "ASL"}, 4);
    for (const auto& card : cards) {
        publish(84, card.sound);
        EXPECT_TRUE(expectScreen(card.picture)) << card.picture;
    }
}

TEST_F(SetupAreaScreens, theDisplayAndLightPage_lightOffAndOn)
{
    const struct {
        float light;
        const char* picture;
    } cards[] = {{0.0f, "setup_display_light_off.png"}, {1.0f, "setup_display_light_on.png"}};
    show({}, 6, 2);
    publish(75, 55.0f);
    for (const auto& card : cards) {
        publish(322, card.light);
        EXPECT_TRUE(expectScreen(card.picture)) << card.picture;
    }
}

// The calibration's answers, as the length-measurement component sends them.
class CCalibration : public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender {};

TEST_F(SetupAreaScreens, theButtonholeCalibrationPage_emptyThenDone)
{
    show({}, 6, 4);
    runOn(m_thread, [&] { window().serviceDeck()->selector()->setValue(2.0f); });
    pump();
    rest();
    EXPECT_TRUE(expectScreen("setup_buttonhole_calibration.png"));
    auto calibration = makeOn<CCalibration>(m_peerThread);
    runOn(m_peerThread, [&] { calibration->sendMsgSRCTestResponse(3); });
    destroyOn(m_peerThread, calibration);
    settle();
    pump();
    rest();
    EXPECT_TRUE(expectScreen("setup_buttonhole_calibration_done.png"));
}

TEST_F(SetupAreaScreens, theResetMenu_withBothComponents_andTheSewingResetsDialog)
{
    show({"EBY", "SWC"}, 6, 5);
    EXPECT_TRUE(expectScreen("setup_reset_menu.png"));
    runOn(m_thread, [&] { window().resetDeck()->selector()->setValue(4.0f); });
    pump();
    rest();
    EXPECT_TRUE(expectScreen("setup_reset_dialog.png"));
}

}  // namespace
}  // namespace setupwintest
