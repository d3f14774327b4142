// The service screen's drawings: the direction dials and the thread-tension calibration chart with its tracks, line and labels.
#include "ServiceFixture.h"

#include "UICSrc/CUICSrcModelTTACalibration.h"
#include "UICSrc/CUICSrcModelZRGDirection.h"

#include "support/screen/ScreenCompare.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CNullableValue.h"
#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "UICI/CUIParameters.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <gtest/gtest.h>

namespace uiservicetest {
namespace {

// Checks the chart model and the direction dials in two ways: by the notices and values they give,
// and by comparing what they draw with a stored picture. The models are made, called and ended on
// m_thread, while messages go out from the test body and are followed by settle() before a result
// is read. The drawing test stores its parameters before it builds the models, then paints into
// the fixture's own screen, whose buffer expectScreen compares.
class CNotices : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    int changes{0};
};

class UiServiceCharts : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        // PegThing is handed the address of a fixture member, so TearDown has to set it back to
        // null before the screen is destroyed.
        PegThing::setScreen(&m_screen);
    }
    void TearDown() override
    {
        PegThing::setScreen(nullptr);
        ServiceFixture::TearDown();
    }
    // The chart model, built as by its first draw.
    std::unique_ptr<UICSrc::CUICSrcModelTTACalibration> makeChart()
    {
        auto chart = makeOn<UICSrc::CUICSrcModelTTACalibration>(m_thread);
        runOn(m_thread, [&] {
            // This reference is given back in endChart, so a chart made here has to be ended
            // there.
            chart->retain();
            EXPECT_TRUE(chart->isReady());
            chart->setAuxiliaryState(nullptr);
        });
        return chart;
    }
    void endChart(std::unique_ptr<UICSrc::CUICSrcModelTTACalibration>& chart)
    {
        runOn(m_thread, [&] {
            chart->terminate();
            // The inner release() empties the unique_ptr so that its destructor does not delete
            // the chart as well; the outer one gives back the reference taken in makeChart.
            chart.release()->release();
        });
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_UISERVICE_REF_DIR, name, m_screen.getDisplayBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }

    L32Screen m_screen{PegRect(0, 0, 479, 271)};
};

TEST_F(UiServiceCharts, chartModel_listsTheTwoTracks_andSettingAValueTogglesATrack)
{
    auto chart = makeChart();
    ASSERT_EQ(chart->trackCount(), 2u);
    EXPECT_EQ(chart->maximum(), 1.0f);
    // With a maximum of 1 the tracks sit at 0 and 1; a value one step outside either end gives
    // null, not the nearest track.
    EXPECT_EQ(chart->itemModel(-1.0f), nullptr);
    EXPECT_EQ(chart->itemModel(2.0f), nullptr);
    UIF::CUIFPresentationModel* factory = chart->itemModel(0.0f);
    ASSERT_NE(factory, nullptr);
    EXPECT_STREQ(factory->textProvider()->text(), "TR_TTA_FACTORY");
    EXPECT_TRUE(factory->isSelected());
    const auto* const second = chart->track(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->colour().value(), UIF::CUIFColor(255, 0, 0, 0).value());
    CNotices notices;
    runOn(m_thread, [&] {
        chart->addObserver(&notices);
        chart->setValue(0.0f);
        // The two calls together give two notices. 7 lies above the maximum of 1, and it does not
        // switch track 0 back on.
        chart->setValue(7.0f);
    });
    EXPECT_EQ(notices.changes, 2);
    EXPECT_FALSE(factory->isSelected());
    // A switched-off track no longer reports its parameter; the other does.
    for (const std::uint16_t id : {627, 628}) {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(PARI::CVariant::DoubleVector{1.0, 2.0}))));
    }
    settle();
    // Two messages went out but the count rises by one, from 2 to 3.
    EXPECT_EQ(notices.changes, 3);
    // The tension stepper's state becomes the line's position text.
    TTAI::CMsgTTAStepperStateChanged::CMsgTTAStepperStateChangedSender().sendMsgTTAStepperStateChanged(
        PARI::CNullableValue<std::int32_t>(120), 0, 400, 30);
    settle();
    EXPECT_EQ(notices.changes, 4);
    // The text comes from the last argument of the message, 30, not from the 120 in the nullable
    // value.
    EXPECT_EQ(chart->line()->positionText(), "30");
    EXPECT_STREQ(chart->line()->textProvider()->text(), "VXK_THREAD_TENSION");
    runOn(m_thread, [&] { chart->removeObserver(&notices); });
    endChart(chart);
}

TEST_F(UiServiceCharts, dialsAndChart_drawAsTheReferenceShows)
{
    storeCurrent(new PARI::CParameter(247, new PARI::CVariant(-90.0f)));
    // 450 degrees is a full turn plus 90, so this hand points straight up.
    storeCurrent(new PARI::CParameter(680, new PARI::CVariant(450.0f)));
    storeCurrent(new PARI::CParameter(627, new PARI::CVariant(PARI::CVariant::DoubleVector{0.0, 0.5, 1.5, 0.8})));
    // One value only: no curve, but its label line stays empty.
    storeCurrent(new PARI::CParameter(628, new PARI::CVariant(PARI::CVariant::DoubleVector{0.3})));
    storeCurrent(new PARI::CParameter(300, new PARI::CVariant(0.25f)));
    auto parameters = makeOn<UICI::CUIParameters>(m_thread);
    auto down = makeOn<UICSrc::CUICSrcModelZRGDirection>(m_thread, parameters.get(), 0);
    auto up = makeOn<UICSrc::CUICSrcModelZRGDirection>(m_thread, parameters.get(), 1);
    auto chart = makeChart();
    runOn(m_thread, [&] {
        down->retain();
        up->retain();
        down->isReady();
        up->isReady();
        PegThing downArea(PegRect(10, 10, 109, 109));
        PegThing upArea(PegRect(10, 140, 109, 239));
        m_screen.beginDraw();
        m_screen.invalidate(m_screen.getRect());
        // The whole screen is painted white first, so the comparison does not depend on what the
        // buffer held before.
        PegBrush white;
        white.lineColor = pegRgb(255, 255, 255);
        white.fillColor = white.lineColor;
        white.flags = PegBrush::kFill;
        m_screen.rectangle(m_screen.getRect(), white);
        down->bitmapProvider()->drawWithoutBitmap(&downArea);
        up->bitmapProvider()->drawWithoutBitmap(&upArea);
        chart->drawChart(PegRect(130, 10, 469, 261));
        m_screen.endDraw();
        down->terminate();
        up->terminate();
        down.release()->release();
        up.release()->release();
    });
    EXPECT_TRUE(expectScreen("service_dials_chart.png"));
    endChart(chart);
    // The dials were built with a pointer to these parameters, so the parameters go last.
    destroyOn(m_thread, parameters);
}

}  // namespace
}  // namespace uiservicetest
