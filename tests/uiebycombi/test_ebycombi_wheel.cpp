// The colour wheel over a combined design: the angle's range, the hue turn and the brightness of the layers (all of
// them, or the selected design's), one undo record per apply and none for nothing, cancel restoring the colours, the
// integer HLS conversions, and the pointer turning the wheel.
#include "CombinedDesignFixture.h"
#include "EbyLayerFixtures.h"

#include "UICEby/CCmdChangeColorWheel.h"
#include "UICEby/CUICEbyColorWheel.h"
#include "UICEby/CUICEbyThreadBrand.h"
#include "UICEby/CUndoRedoControl.h"

#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFBitmapProvider.h"
#include "kit/L32Screen.h"
#include "kit/PegBitmap.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CUICEbyColorWheel;

class ColorWheel : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
        ui([&] {
            m_brand = std::make_unique<UICEby::CUICEbyThreadBrand>(m_design);
            m_wheel = new CUICEbyColorWheel(m_design, m_brand.get());
            m_wheel->retain();
        });
    }
    void TearDown() override
    {
        ui([&] {
            m_wheel->release();
            m_brand.reset();
        });
        CombinedDesignFixture::TearDown();
    }
    static SLayer coloured(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        SLayer made = plainLayer(lineOf(3));
        made.red = r;
        made.green = g;
        made.blue = b;
        return made;
    }
    Lines colours()
    {
        Lines lines;
        ui([&] {
            for (std::int32_t i = 0; i < m_design->getStopLayerCount(); ++i) {
                const UEPI::IThreadData* const thread = m_design->getStopLayer(i)->getThreadData();
                lines.push_back(std::to_string(thread->getRed()) + "," + std::to_string(thread->getGreen()) + "," +
                                std::to_string(thread->getBlue()));
            }
        });
        return lines;
    }
    std::size_t undoCount()
    {
        std::size_t count = 0;
        ui([&] { count = static_cast<std::size_t>(m_design->getUndoRedoControl()->getUndoCount()); });
        return count;
    }
    void run(std::int32_t code)
    {
        ui([&] { m_wheel->runAction(code); });
    }
    void turn(float angle)
    {
        ui([&] { m_wheel->setValue(angle); });
    }

    std::unique_ptr<UICEby::CUICEbyThreadBrand> m_brand;
    CUICEbyColorWheel* m_wheel{nullptr};
};

TEST(ColorWheelHls, theIntegerConversions_roundTripPrimaries_andGreysHaveNoSaturation)
{
    struct SRow {
        std::int32_t r, g, b;
        std::int32_t h, l, s;
        std::uint32_t back;
    };
    // The 0..252 scale loses a step on some greys: 128 comes back as 127.
    const std::vector<SRow> rows = {
        {255, 0, 0, 0, 126, 252, 0xFF0000},     {0, 255, 0, 84, 126, 252, 0x00FF00},
        {0, 0, 255, 168, 126, 252, 0x0000FF},   {128, 128, 128, 168, 126, 0, 0x7F7F7F},
        {255, 255, 255, 168, 252, 0, 0xFFFFFF}, {0, 0, 0, 168, 0, 0, 0x000000},
    };
    for (const SRow& row : rows) {
        const CUICEbyColorWheel::SHls hls = CUICEbyColorWheel::toHls(row.r, row.g, row.b);
        EXPECT_EQ(hls.hue, row.h) << row.r << "," << row.g << "," << row.b;
        EXPECT_EQ(hls.lightness, row.l) << row.r << "," << row.g << "," << row.b;
        EXPECT_EQ(hls.saturation, row.s) << row.r << "," << row.g << "," << row.b;
        EXPECT_EQ(CUICEbyColorWheel::toRgb(hls), row.back) << row.r << "," << row.g << "," << row.b;
    }
}

TEST_F(ColorWheel, theAngle_isBroughtIntoOneTurn_andTheSameAngleAgainChangesNothing)
{
    ui([&] { addLayers(*m_design, {coloured(255, 0, 0)}); });
    run(CUICEbyColorWheel::kBegin);
    struct SRow {
        float set;
        float stored;
    };
    for (const SRow& row : std::vector<SRow>{{370.0f, 10.0f}, {-30.0f, 330.0f}, {720.0f, 0.0f}, {359.5f, 359.5f}}) {
        turn(row.set);
        ui([&] { EXPECT_EQ(m_wheel->value(), row.stored) << row.set; });
    }
    m_log.take();
    const Lines before = colours();
    turn(359.5f);
    EXPECT_EQ(m_log.take(), Lines{});
    EXPECT_EQ(colours(), before);
}

TEST_F(ColorWheel, aTurn_rotatesTheHueOfEveryLayer_greysStayGrey_andCancelRestoresThem)
{
    ui([&] { addLayers(*m_design, {coloured(255, 0, 0), coloured(0, 255, 0), coloured(90, 90, 90)}); });
    run(CUICEbyColorWheel::kBegin);
    // Hue runs the other way from the angle: red (0) turned by 120 degrees
    // becomes hue 240, blue.
    turn(120.0f);
    EXPECT_EQ(colours(), (Lines{"0,0,255", "255,0,0", "90,90,90"}));
    turn(240.0f);
    EXPECT_EQ(colours(), (Lines{"0,255,0", "0,0,255", "90,90,90"}));
    run(CUICEbyColorWheel::kCancel);
    EXPECT_EQ(colours(), (Lines{"255,0,0", "0,255,0", "90,90,90"}));
    EXPECT_EQ(undoCount(), 0U);
}

TEST_F(ColorWheel, brightness_movesLightnessTowardsWhiteOrBlack_byItsShareOfTheWayLeft)
{
    // Lightness 100 at full saturation.
    const CUICEbyColorWheel::SHls start{0, 100, 252};
    const std::uint32_t rgb = CUICEbyColorWheel::toRgb(start);
    ui([&] {
        addLayers(*m_design, {coloured(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                       static_cast<std::uint8_t>(rgb))});
    });
    ASSERT_EQ(
        CUICEbyColorWheel::toHls(static_cast<std::int32_t>(rgb >> 16), static_cast<std::int32_t>((rgb >> 8) & 0xFF),
                                 static_cast<std::int32_t>(rgb & 0xFF))
            .lightness,
        100);
    run(CUICEbyColorWheel::kBegin);
    struct SRow {
        float brightness;
        std::int32_t lightness;
    };
    for (const SRow& row : std::vector<SRow>{{0.4f, 160}, {-0.4f, 60}, {0.0f, 100}}) {
        ui([&] { m_wheel->getModelBrightness()->setValue(row.brightness); });
        std::int32_t lightness = -1;
        ui([&] {
            const UEPI::IThreadData* const thread = m_design->getStopLayer(0)->getThreadData();
            lightness = CUICEbyColorWheel::toHls(thread->getRed(), thread->getGreen(), thread->getBlue()).lightness;
        });
        // The integer conversions may land one step off.
        EXPECT_NEAR(lightness, row.lightness, 1) << row.brightness;
    }
}

TEST_F(ColorWheel, withTwoDesignsAndTheSecondSelected_onlyItsLayersTurn_withOneOrNoneSelected_all)
{
    ui([&] {
        addLayers(*m_design, {coloured(255, 0, 0), coloured(0, 255, 0)});
        addLayers(*m_design, {coloured(255, 0, 0)});
    });
    struct SRow {
        std::int32_t selected;
        Lines turned;
    };
    const std::vector<SRow> rows = {
        {1, {"255,0,0", "0,255,0", "0,0,255"}},
        {0, {"0,0,255", "255,0,0", "255,0,0"}},
        {-1, {"0,0,255", "255,0,0", "0,0,255"}},
    };
    for (const SRow& row : rows) {
        ui([&] { m_design->selectDesign(row.selected); });
        run(CUICEbyColorWheel::kBegin);
        turn(120.0f);
        EXPECT_EQ(colours(), row.turned) << row.selected;
        run(CUICEbyColorWheel::kCancel);
    }
}

TEST_F(ColorWheel, applyAtRest_recordsNothing_afterATurn_oneCommandOverEveryLayer_whoseUndoRestoresThemAll)
{
    ui([&] { addLayers(*m_design, {coloured(255, 0, 0), coloured(0, 255, 0), coloured(10, 20, 200)}); });
    const Lines original = colours();
    run(CUICEbyColorWheel::kBegin);
    run(CUICEbyColorWheel::kApply);
    EXPECT_EQ(undoCount(), 0U);
    ui([&] { EXPECT_EQ(m_wheel->pendingCommand(), nullptr); });

    run(CUICEbyColorWheel::kBegin);
    ui([&] { EXPECT_EQ(m_wheel->pendingCommand()->getCount(), 3U); });
    turn(60.0f);
    ui([&] { m_wheel->getModelBrightness()->setValue(0.2f); });
    const Lines turned = colours();
    ASSERT_NE(turned, original);
    run(CUICEbyColorWheel::kApply);
    EXPECT_EQ(undoCount(), 1U);
    EXPECT_EQ(colours(), turned);
    ui([&] { m_design->undo(); });
    EXPECT_EQ(colours(), original);
    ui([&] { m_design->redo(); });
    EXPECT_EQ(colours(), turned);

    // Brightness alone is a change too.
    run(CUICEbyColorWheel::kBegin);
    ui([&] { m_wheel->getModelBrightness()->setValue(-0.2f); });
    run(CUICEbyColorWheel::kApply);
    EXPECT_EQ(undoCount(), 2U);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ColorWheel, thePointer_turnsTheWheelByItsAngleAroundTheWidgetsCentre_onlyWhileMoving)
{
    auto* widget = new UIF::CUIFPanel(0, 0, 101, 101);
    auto* action = new CUICEbyColorWheel::CActionTurnWheel(m_wheel);
    ui([&] { action->retain(); });
    UIF::SUIFPointerRecord record;
    // From straight right of the centre (50, 50) to straight above it: a
    // quarter turn counter-clockwise on the screen lowers the angle by 90.
    record.x = 50;
    record.y = 0;
    record.moveX = -50;
    record.moveY = -50;
    record.pressed = 0;
    ui([&] { action->execute(widget, record); });
    ui([&] { EXPECT_EQ(m_wheel->value(), 0.0f); });
    record.pressed = 1;
    ui([&] { action->execute(widget, record); });
    ui([&] { EXPECT_NEAR(m_wheel->value(), 270.0f, 0.01f); });
    ui([&] {
        action->release();
        delete widget;
    });
}

// A knob picture: a black square.
class CKnobPicture : public UIF::IUIFBitmapProvider {
public:
    explicit CKnobPicture(int size) : m_picture(size, size, false)
    {
        PegBitmap& picture = m_picture.bitmap();
        for (int i = 0; i < picture.width * picture.height; ++i) {
            picture.pixels[i] = pegRgb(0, 0, 0);
        }
    }
    const PegBitmap* bitmap() override { return &m_picture.bitmap(); }

private:
    PegOwnedBitmap m_picture;
};

// The wheel's two widgets as the thread view lays them out: the ring (inner
// radius 40) drawn at the angle it has when it is first drawn, rotated
// clockwise on the screen, red at the angle; the knob (a widget with a state-8
// picture) on the circle at the angle. A new angle builds the ring again.
TEST_F(ColorWheel, theRingAndTheKnob_showTheHuesTurnedByTheAngle_andTheKnobAtIt)
{
    L32Screen screen(PegRect(0, 0, 179, 179));
    PegThing::setScreen(&screen);
    PegBrush white;
    white.fillColor = pegRgb(255, 255, 255);
    white.flags = PegBrush::kFill;
    white.width = 0;
    screen.rectangle(screen.getRect(), white);
    UIF::CUIFPanel* ring = nullptr;
    UIF::CUIFPanel* knob = nullptr;
    PegColor atZero = 0;
    PegColor atAngle = 0;
    PegColor knobCentre = 0;
    PegColor knobLeftEdge = 0;
    PegColor knobRightEdge = 0;
    PegColor beyondKnob = 0;
    ui([&] {
        ring = new UIF::CUIFPanel(20, 20, 140, 140);
        ring->setUserValue(40.0f);
        knob = new UIF::CUIFPanel(5, 5, 170, 170);
        auto* knobLook = new UIF::CUIFVisualAspect(8);
        knobLook->foregroundBitmap()->setProvider(new CKnobPicture(20), UIF::CUIFPlacement());
        knob->addVisualAspect(knobLook);
        screen.beginDraw();
        m_wheel->draw(ring);
        screen.endDraw();
        // Straight right of the ring's centre (90, 90), half way out: hue 0.
        atZero = screen.getPixel(90 + 55, 90);
        m_wheel->setValue(30.0f);
        screen.beginDraw();
        m_wheel->draw(ring);
        m_wheel->draw(knob);
        screen.endDraw();
        atAngle = screen.getPixel(90 + 48, 90 + 28);
        // The knob's widget (5 to 174, centre 89 on both axes, half side 85)
        // keeps the 20 px knob inside by half its width: 75 px out at 30
        // degrees is (+65, +38), so the knob covers columns 144 to 163 and
        // rows 117 to 136, the ring's colours left and right of it.
        knobCentre = screen.getPixel(154, 127);
        knobLeftEdge = screen.getPixel(144, 127);
        knobRightEdge = screen.getPixel(163, 127);
        beyondKnob = screen.getPixel(142, 127);
    });
    EXPECT_EQ(knobCentre & 0xFFFFFFu, pegRgb(0, 0, 0));
    EXPECT_EQ(knobLeftEdge & 0xFFFFFFu, pegRgb(0, 0, 0));
    EXPECT_EQ(knobRightEdge & 0xFFFFFFu, pegRgb(0, 0, 0));
    EXPECT_NE(beyondKnob & 0xFFFFFFu, pegRgb(0, 0, 0));
    EXPECT_EQ(atZero & 0xFFFFFFu, pegRgb(255, 4, 4));
    EXPECT_EQ(atAngle & 0xFFFFFFu, pegRgb(255, 4, 4));
    EXPECT_TRUE(testsupport::compareScreen(VXK_EBYCOMBI_REF_DIR, "eby_color_wheel.png", screen.getDrawBuffer(),
                                           screen.getWidth(), screen.getHeight(), screen.getStride()));
    ui([&] {
        delete knob;
        delete ring;
    });
    PegThing::setScreen(nullptr);
}

}  // namespace
}  // namespace ebycombitest
