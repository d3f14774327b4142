// The service window's "Calibrate" action: the service area's touch calibration, handed out without a reference;
// none for an area that made none; a tap on a button that carries it starts the three-point calibration.
#include "UiAppFixture.h"

#include "support/CStateRecorder.h"

#include "UIF/CUIFActionButton.h"
#include "UIM43/shared/CUIActionCalibrateTouch.h"
#include "UIM43/service/CUISubAppService.h"
#include "UIM43/service/CUIWinService.h"

#include "PDCI/ITouchCalibrationCB.h"
#include "PDCI/ITouchCalibrationService.h"
#include "PDCI/ITouchControlMGR.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace uiservicetest {
namespace {

using Lines = std::vector<std::string>;

// Notes the calibration's calls; never answers.
class CSilentTouchControl : public PDCI::ITouchControlMGR, public PDCI::ITouchCalibrationService {
public:
    PDCI::ITouchCalibrationService* touchCalibrationService() override { return this; }
    SYMI::ISubSystemMGR* subSystem() override { return nullptr; }
    void endCalibration() override { note("end"); }
    void beginCalibration(PDCI::ITouchCalibrationCB* callback) override
    {
        note(callback != nullptr ? "begin" : "cancel");
    }
    void setCalibrationPoint(std::int32_t x, std::int32_t y) override
    {
        note("point " + std::to_string(x) + "," + std::to_string(y));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::move(m_calls);
    }

private:
    void note(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }

    std::mutex m_mutex;
    Lines m_calls;
};

class UiServiceCalibrate : public uiapptest::UiAppFixture {
protected:
    void SetUp() override
    {
        PDCI::ITouchControlMGR::setInstance(&m_touch);
        UiAppFixture::SetUp();
        // The fixture has no message bus to activate the area's things with.
        runOn(m_thread, [&] { calibration()->activate(); });
        m_states.watch(*calibration());
        m_states.ignoreDrops();
        m_states.take();
    }
    void TearDown() override
    {
        UiAppFixture::TearDown();
        PDCI::ITouchControlMGR::removeInstance(&m_touch);
    }
    UIM43::CUIActionCalibrateTouch* calibration() const { return m_app->service()->touchCalibration(); }
    void tap(int x, int y)
    {
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            m_queue.post(message);
        }
        settle();
        pump();
        settle();
        pump();
    }

    CSilentTouchControl m_touch;
    CStateRecorder m_states;
};

TEST_F(UiServiceCalibrate, calibrateTouchAction_isTheAreasCalibration_withoutAReference_andNullForAnAreaWithout)
{
    UIM43::CUIWinService* window = m_app->service()->window();
    ASSERT_NE(window, nullptr);
    UICI::IUIAction* own = calibration();
    ASSERT_NE(own, nullptr);
    const std::int32_t held = own->referenceCount();
    EXPECT_EQ(window->calibrateTouchAction(), own);
    EXPECT_EQ(window->calibrateTouchAction(), own);
    EXPECT_EQ(own->referenceCount(), held);

    runOn(m_thread, [&] {
        // An area that has not made its things yet has no calibration.
        UIM43::CUISubAppService fresh;
        UIM43::CUIWinService freshWindow(&fresh);
        EXPECT_EQ(freshWindow.calibrateTouchAction(), nullptr);
    });
}

TEST_F(UiServiceCalibrate, aTapOnAButtonCarryingTheAction_startsTheThreePointCalibration)
{
    UIF::CUIFActionButton* button = nullptr;
    runOn(m_thread, [&] {
        button = new UIF::CUIFActionButton(87, 126, 300, 46);
        const std::int32_t held = calibration()->referenceCount();
        button->addClickAction(m_app->service()->window()->calibrateTouchAction());
        // The button holds the one more reference.
        EXPECT_EQ(calibration()->referenceCount(), held + 1);
        m_root->add(button);
    });
    pump();
    EXPECT_EQ(m_states.take(), Lines{});

    tap(87 + 150, 126 + 23);
    EXPECT_EQ(m_states.take(), (Lines{"Transition idle->point1", "Exit idle", "Enter calibrate", "Enter point1"}));
    EXPECT_EQ(m_touch.take(), (Lines{"begin", "point 40,40"}));
    runOn(m_thread, [&] {
        EXPECT_NE(calibration()->calibrationWindow(), nullptr);
        // The button goes before the area, which owns what the button holds.
        m_root->remove(button);
        delete button;
    });
    pump();
}

}  // namespace
}  // namespace uiservicetest
