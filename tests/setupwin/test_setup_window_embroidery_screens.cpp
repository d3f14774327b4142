// The embroidery-settings area's fabric-thickness page and the reference-point calibration's dialog drawn over the built data directory's pictures and fonts, against reference pictures in ref/.
#include "SetupParams.h"
#include "SetupWinFixture.h"
#include "WelcomeFixture.h"

#include "EBYI/CMsgEBYHoopStatus.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "UICEby/CModelSensorDetected.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UIF/CUIFCardDeck.h"
#include "UIM43/setup/CUISubAppSetup.h"
#include "UIM43/setup/CUIWinSetup.h"

#include <gtest/gtest.h>

namespace setupwintest {
namespace {

class SetupEmbroideryScreens : public uiapptest::WelcomeFixture {
protected:
    void SetUp() override
    {
        WelcomeFixture::SetUp();
        m_store = makeOn<CParameterStore>(m_peerThread);
        // Every choice within the limits (the disabled one is checked by its state).
        m_store->define(104, EKind::kFloat, 7.5f, 2.0f, 12.0f);
        m_store->define(133, EKind::kLong, 0.0f, -500.0f, 500.0f);
        m_store->define(134, EKind::kLong, 0.0f, -500.0f, 500.0f);
        settle();
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_store);
        WelcomeFixture::TearDown();
        m_components.reset();
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    }
    UIM43::CUIWinSetup& window() const { return *m_app->setup()->window(); }
    void announce(std::int32_t subMode)
    {
        m_modes.sendMsgMACSystemModeChanged(3, subMode);
        settle();
        pump();
    }
    // The embroidery area's `card` on screen with both components, every
    // fader at rest.
    void show(int card)
    {
        announce(1);
        m_components = std::make_unique<CComponents>(std::set<std::string>{"EBY", "SWC"});
        enter(3, 1);
        m_store->announceAll();
        settle();
        rest();
        runOn(m_thread, [&] { window().pageDeck()->selector()->setValue(2.0f); });
        pump();
        runOn(m_thread, [&] { window().embroideryDeck()->selector()->setValue(static_cast<float>(card)); });
        pump();
        rest();
    }
    // Kit ticks until the faders are done, then the whole screen drawn again.
    void rest()
    {
        for (int i = 0; i < 14; ++i) {
            runOn(m_thread, [&] { m_queue.timerTick(); });
            pump();
        }
        settle();
        runOn(m_thread, [&] { m_root->invalidate(); });
        pump();
    }

    std::unique_ptr<CComponents> m_components;
    std::unique_ptr<CParameterStore> m_store;
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender m_modes;
};

TEST_F(SetupEmbroideryScreens, theFabricThickness_atAValueNoChoiceOffers)
{
    show(4);
    m_store->publish(104, 5.0f);
    settle();
    pump();
    rest();
    EXPECT_TRUE(expectScreen("setup_fabric_thickness.png"));
}

TEST_F(SetupEmbroideryScreens, theCalibrationDialog_withTheHoopOfHardwareIdNine)
{
    show(5);
    announce(148);
    EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender().sendMsgEBYHoopStatus(9, 1, 0, 0);
    settle();
    pump();
    // The hoop model is told the hardware id at once, as its detection would.
    runOn(m_thread, [&] { UICEby::CUICEbyModelHoop::instance()->getModelDetectedHoop()->setDetectedHoop(9); });
    pump();
    rest();
    EXPECT_TRUE(expectScreen("setup_calibration_grandor.png"));
}

}  // namespace
}  // namespace setupwintest
