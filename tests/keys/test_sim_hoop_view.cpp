// The fabric area in Embroidery: the hoop named by the hoop status, the stitches made at the hoop's positions while
// the needle goes down, and when the area shows the hoop instead of the sewn track.
#include "KeyInputFixture.h"

#include "EBYI/CMsgEBYHoopStatus.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "UICSim/CSimFabricObserver.h"
#include "UICSim/CSimHoopView.h"
#include "UIF/CUIFModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using UICSim::CSimFabricObserver;
using UICSim::CSimHoopView;
using SPoint = CSimHoopView::SPoint;

constexpr std::uint16_t kSquareHoop = 13;
constexpr std::uint16_t kTallHoop = 5;

// Two hoops: a square of 100 mm and a tall one of 100 x 240 mm.
bool twoHoops(std::uint16_t hoopId, CSimHoopView::SHoopShape& shape)
{
    if (hoopId == kSquareHoop) {
        shape.width = 1000;
        shape.height = 1000;
        shape.outline = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
        return true;
    }
    if (hoopId == kTallHoop) {
        shape.width = 1000;
        shape.height = 2400;
        shape.outline = {{0, 0}, {1000, 0}, {1000, 2400}, {0, 2400}};
        return true;
    }
    return false;
}

class CWholeChanges : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++whole; }
    void modelChangedIn(const UIF::IUIFChangedArea& /*area*/) override { ++parts; }
    int whole{0};
    int parts{0};
};

class SimHoopViewTest : public keystest::KeyInputFixture {
protected:
    void SetUp() override
    {
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        KeyInputFixture::SetUp();
        m_fabric = makeOn<CSimFabricObserver>(m_thread, CSimHoopView::HoopLookup(twoHoops));
        runOn(m_thread, [this] { m_fabric->fabricModel()->addObserver(&m_changes); });
    }
    void TearDown() override
    {
        runOn(m_thread, [this] { m_fabric->fabricModel()->removeObserver(&m_changes); });
        destroyOn(m_thread, m_fabric);
        KeyInputFixture::TearDown();
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    }
    void runMode(std::int32_t mode)
    {
        m_modes.sendMsgMACSystemModeChanged(mode, 0);
        settle();
    }
    void hoopAt(std::uint16_t hoop, std::int32_t x, std::int32_t y)
    {
        m_hoop.sendMsgEBYHoopStatus(hoop, 0, x, y);
        settle();
    }
    // One turn of the shaft: the needle down and up again.
    void stitch()
    {
        m_reporter.sendMsgPFEItemValueChanged("NeedleBar", 0.0);
        settle();
        m_reporter.sendMsgPFEItemValueChanged("NeedleBar", 1.0);
        settle();
    }
    std::vector<SPoint> stitches() const
    {
        const auto& made = m_fabric->hoopView().stitches();
        return {made.begin(), made.end()};
    }

    std::unique_ptr<CSimFabricObserver> m_fabric;
    CWholeChanges m_changes;
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender m_modes;
    EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender m_hoop;
    PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender m_reporter;
};

TEST_F(SimHoopViewTest, inEmbroidery_eachNeedleDownIsAStitchWhereTheHoopStands)
{
    runMode(CSimFabricObserver::kRunModeEmbroidery);
    hoopAt(kSquareHoop, 500, 500);
    ASSERT_TRUE(m_fabric->showsHoop());
    EXPECT_EQ(m_fabric->hoopView().shape().width, 1000);
    stitch();
    hoopAt(kSquareHoop, 520, 500);
    stitch();
    // A move without a turn makes no stitch; a turn without a move stitches in place.
    hoopAt(kSquareHoop, 600, 300);
    hoopAt(kSquareHoop, 640, 310);
    stitch();
    stitch();
    EXPECT_EQ(stitches(), (std::vector<SPoint>{{500, 500}, {520, 500}, {640, 310}, {640, 310}}));
    EXPECT_EQ(m_fabric->hoopView().needleAt(), (SPoint{640, 310}));
    // The needle going up adds nothing.
    m_reporter.sendMsgPFEItemValueChanged("NeedleBar", 0.9);
    settle();
    EXPECT_EQ(stitches().size(), 4U);
}

// Each row: the run mode and the hoop the status names; whether the area shows the hoop and keeps stitches.
struct SShowCase {
    const char* name;
    std::int32_t runMode;
    std::uint16_t hoop;
    bool shows;
};

TEST_F(SimHoopViewTest, theHoopShowsOnlyInEmbroidery_withAHoopTheMachineKnows)
{
    const SShowCase cases[] = {
        {"embroidery, known hoop", 1, kSquareHoop, true},           {"sewing, known hoop", 0, kSquareHoop, false},
        {"stitch regulator, known hoop", 6, kSquareHoop, false},    {"embroidery, no hoop", 1, 0, false},
        {"embroidery, a hoop id no description has", 1, 77, false},
    };
    for (const SShowCase& item : cases) {
        runMode(item.runMode);
        hoopAt(item.hoop, 100, 200);
        const std::size_t before = stitches().size();
        stitch();
        EXPECT_EQ(m_fabric->showsHoop(), item.shows) << item.name;
        EXPECT_EQ(stitches().size(), before + (item.shows ? 1 : 0)) << item.name;
    }
}

TEST_F(SimHoopViewTest, anotherHoopOrTheClearButton_emptiesTheStitches_andRedrawsTheWholeArea)
{
    runMode(CSimFabricObserver::kRunModeEmbroidery);
    hoopAt(kSquareHoop, 10, 10);
    stitch();
    stitch();
    ASSERT_EQ(stitches().size(), 2U);
    // The same hoop again keeps them; another hoop starts empty.
    hoopAt(kSquareHoop, 20, 10);
    EXPECT_EQ(stitches().size(), 2U);
    const int wholeBefore = m_changes.whole;
    hoopAt(kTallHoop, 20, 10);
    EXPECT_TRUE(stitches().empty());
    EXPECT_EQ(m_fabric->hoopView().shape().height, 2400);
    EXPECT_GT(m_changes.whole, wholeBefore);
    stitch();
    ASSERT_EQ(stitches().size(), 1U);
    runOn(m_thread, [this] { m_fabric->fabricModel()->setValue(1.0f); });
    EXPECT_TRUE(stitches().empty());
    EXPECT_TRUE(m_fabric->showsHoop());
}

TEST_F(SimHoopViewTest, leavingEmbroideryShowsTheTrackAgain_andAStitchThereChangesOnlyPartOfTheArea)
{
    runMode(CSimFabricObserver::kRunModeEmbroidery);
    hoopAt(kSquareHoop, 300, 300);
    const int parts = m_changes.parts;
    stitch();
    // The needle's marks and the thread to the new stitch: parts, no whole redraw.
    EXPECT_GT(m_changes.parts, parts);
    const int whole = m_changes.whole;
    runMode(0);
    EXPECT_FALSE(m_fabric->showsHoop());
    EXPECT_EQ(m_changes.whole, whole + 1);
    // The stitches stay in the hoop for the next time Embroidery shows it.
    runMode(CSimFabricObserver::kRunModeEmbroidery);
    EXPECT_TRUE(m_fabric->showsHoop());
    EXPECT_EQ(stitches().size(), 1U);
}

TEST(SimHoopView, keepsTheNewestStitchesUpToItsBound)
{
    CSimHoopView view(twoHoops);
    ASSERT_TRUE(view.setHoop(kSquareHoop));
    for (std::size_t i = 0; i < CSimHoopView::kMaxStitches + 3; ++i) {
        view.setNeedleAt(SPoint{static_cast<std::int32_t>(i % 1000), static_cast<std::int32_t>(i / 1000)});
        view.addStitch();
    }
    ASSERT_EQ(view.stitches().size(), CSimHoopView::kMaxStitches);
    EXPECT_EQ(view.stitches().front(), (SPoint{3, 0}));
}

// The hoop fills the area but for its rim's margin, its centre on the area's middle pixel, its y upwards.
TEST(SimHoopView, framesTheHoopCentredInTheArea_yUpwards)
{
    CSimHoopView::SHoopShape square;
    ASSERT_TRUE(twoHoops(kSquareHoop, square));
    // 116 x 190 at (385, 530): the width limits, 104 pixels for 1000 units.
    const CSimHoopView::SFrame frame(PegRect(385, 530, 500, 719), square);
    EXPECT_FLOAT_EQ(frame.scale, 0.104f);
    EXPECT_EQ(frame.pixelX(0), 390);
    EXPECT_EQ(frame.pixelX(1000), 494);
    EXPECT_EQ(frame.pixelY(1000), 572);
    EXPECT_EQ(frame.pixelY(0), 676);
    CSimHoopView::SHoopShape tall;
    ASSERT_TRUE(twoHoops(kTallHoop, tall));
    // The height limits: 178 pixels for 2400 units.
    const CSimHoopView::SFrame tallFrame(PegRect(385, 530, 500, 719), tall);
    EXPECT_FLOAT_EQ(tallFrame.scale, 178.0f / 2400.0f);
    EXPECT_EQ(tallFrame.pixelY(2400), 535);
    EXPECT_EQ(tallFrame.pixelY(0), 713);
}

}  // namespace
