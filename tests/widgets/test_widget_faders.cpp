// Faders: eased paths, the slide-in step by step, snapshots of wide pages, dropped fades, restarts, and the wrapper model that plays an exit fade before a card deck switches.
#include "WidgetFixture.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"

namespace widgettest {
namespace {

using UIF::CUIFColor;
using UIF::CUIFFader;
using UIF::CUIFPanel;

class FaderWidget : public WidgetFixture {
protected:
    CUIFPanel* panel(int x, int y, int width, int height)
    {
        auto* made = new CUIFPanel(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                   static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
        made->addVisualAspect(makeAspect(0, CUIFColor(60, 120, 200, 0), 1, "P"));
        return made;
    }
    CUIFFader* hold(CUIFFader* fader)
    {
        fader->retain();
        m_faders.push_back(fader);
        return fader;
    }
    // The faders go first: a kit object tells the presentation manager of
    // its end.
    void TearDown() override
    {
        for (CUIFFader* fader : m_faders) {
            fader->release();
        }
        WidgetFixture::TearDown();
    }
    std::vector<CUIFFader*> m_faders;
};

TEST_F(FaderWidget, paths_endExactlyAtTheirEndPoint)
{
    for (std::int32_t curve = 0; curve <= 13; ++curve) {
        const auto in = CUIFFader::buildPath(0, -64, 30, curve, 500);
        ASSERT_GE(in.size(), 11u) << curve;
        // Curves 12 and 13 start at 2^-10 of the way.
        EXPECT_NEAR(in.front().x, -64, 1) << curve;
        EXPECT_NEAR(in.front().y, 30, 1) << curve;
        EXPECT_EQ(in.back(), (CUIFFader::SPoint{0, 0})) << curve;
        const auto out = CUIFFader::buildPath(1, 145, 0, curve, 400);
        EXPECT_EQ(out.front(), (CUIFFader::SPoint{0, 0})) << curve;
        EXPECT_EQ(out.back(), (CUIFFader::SPoint{145, 0})) << curve;
    }
    // Ease-out: most of the way in the first steps.
    const auto easeOut = CUIFFader::buildPath(0, -64, 0, 1, 500);
    EXPECT_EQ(easeOut.size(), 11u);
    EXPECT_EQ(easeOut[1].x, -32);
    // Linear.
    const auto linear = CUIFFader::buildPath(1, 100, 0, 0, 200);
    EXPECT_EQ(linear.size(), 5u);
    EXPECT_EQ(linear[1].x, 25);
    // Under 50 ms: one step to the end; a negative time one step.
    EXPECT_EQ(CUIFFader::buildPath(1, 100, 0, 1, 30), (std::vector<CUIFFader::SPoint>{{100, 0}}));
    EXPECT_EQ(CUIFFader::buildPath(1, 100, 0, 0, -5).size(), 2u);
    // Any other direction stays at home.
    EXPECT_EQ(CUIFFader::buildPath(7, 100, 0, 1, 100).back(), (CUIFFader::SPoint{0, 0}));
}

TEST_F(FaderWidget, slideIn_firstStepAtOnceThenTenTicks_endsAtHomeWithoutSnapshot)
{
    CUIFPanel* menu = show(panel(100, 50, 120, 100));
    CUIFFader* fader = hold(new CUIFFader(menu, 0, -64, 0, 1, 500, nullptr, CUIFFader::kSnapshotAutomatic));
    ASSERT_EQ(fader->getParent(), nullptr);
    fader->execute(menu);
    pump();
    EXPECT_EQ(fader->path().size(), 11u);
    EXPECT_EQ(menu->getRect().left, 100 - 64);
    EXPECT_EQ(menu->snapshot(), nullptr);
    std::vector<int> lefts;
    for (int i = 0; i < 10; ++i) {
        tick();
        lefts.push_back(menu->getRect().left);
        EXPECT_EQ(menu->snapshot(), nullptr);
    }
    EXPECT_EQ(lefts.front(), 100 - 32);
    EXPECT_EQ(lefts.back(), 100);
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    EXPECT_FALSE(fader->isRunning());
    EXPECT_TRUE(expectScreen("fader_home.png"));
}

TEST_F(FaderWidget, widePage_isDrawnFromASnapshotWhileItMoves_droppedAtTheEnd)
{
    CUIFPanel* page = show(panel(0, 0, 480, 272));
    auto* inner = panel(10, 10, 100, 50);
    page->add(inner);
    pump();
    CUIFFader* fader = hold(new CUIFFader(page, 0, -100, 0, 0, 200, nullptr, CUIFFader::kSnapshotAutomatic));
    fader->execute(page);
    pump();
    EXPECT_NE(page->snapshot(), nullptr);
    EXPECT_EQ(page->getRect().left, -100);
    // A fade inside the snapshotted page is dropped without a move.
    CCountingAction ended;
    ended.retain();
    CUIFFader* innerFader = hold(new CUIFFader(inner, 0, 0, 40, 0, 200, &ended, CUIFFader::kSnapshotAutomatic));
    const PegRect innerBefore = inner->getRect();
    innerFader->execute(inner);
    pump();
    EXPECT_FALSE(innerFader->isRunning());
    EXPECT_EQ(inner->getRect(), innerBefore);
    EXPECT_EQ(ended.runs, 0);
    innerFader->setEndAction(nullptr);
    tick(4);
    EXPECT_EQ(page->getRect().left, 0);
    EXPECT_EQ(page->snapshot(), nullptr);
    tick();
    EXPECT_FALSE(fader->isRunning());
}

TEST_F(FaderWidget, widePage_takenForItsSnapshot_isNeverShownAtHomeBeforeItSlidesIn)
{
    // A touch aimed at a page seen at home must find it there: the drawing
    // made for the snapshot stays off the display until the page has moved.
    const auto shownAt = [&](int x, int y) { return m_screen.getDisplayBuffer()[y * m_screen.getStride() + x]; };
    const PegColor uncovered = shownAt(10, 100);
    CUIFPanel* page = panel(0, 0, 480, 272);
    m_root->add(page);
    CUIFFader* fader = hold(new CUIFFader(page, 0, 300, 0, 0, 200, nullptr, CUIFFader::kSnapshotAutomatic));
    std::vector<PegColor> seen;
    m_screen.afterFlush = [&] { seen.push_back(shownAt(10, 100)); };
    fader->execute(page);
    pump();
    m_screen.afterFlush = nullptr;
    EXPECT_EQ(page->getRect().left, 300);
    EXPECT_NE(page->snapshot(), nullptr);
    ASSERT_FALSE(seen.empty());
    for (const PegColor shown : seen) {
        EXPECT_EQ(shown, uncovered);
    }
    tick(5);
    EXPECT_EQ(page->getRect().left, 0);
    EXPECT_NE(shownAt(10, 100), uncovered);
}

TEST_F(FaderWidget, executedWhileRunning_jumpsToTheEndRunsTheOldEndActionAndStartsAgain)
{
    CUIFPanel* menu = show(panel(100, 50, 120, 100));
    CCountingAction ended;
    ended.retain();
    CUIFFader* fader = hold(new CUIFFader(menu, 0, -64, 0, 1, 500, &ended, CUIFFader::kSnapshotAutomatic));
    fader->execute(menu);
    pump();
    tick(2);
    EXPECT_LT(menu->getRect().left, 100);
    fader->execute(menu);
    EXPECT_EQ(ended.runs, 1);
    EXPECT_EQ(ended.widgets.front(), menu);
    EXPECT_EQ(menu->getRect().left, 100);
    pump();
    EXPECT_EQ(menu->getRect().left, 100 - 64);
    tick(10);
    EXPECT_EQ(ended.runs, 2);
    EXPECT_EQ(menu->getRect().left, 100);
    fader->setEndAction(nullptr);
}

TEST_F(FaderWidget, hiddenTarget_isNotMoved_andTheFadeEndsAtOnce)
{
    CUIFPanel* menu = panel(100, 50, 120, 100);
    CCountingAction ended;
    ended.retain();
    CUIFFader* fader = hold(new CUIFFader(menu, 1, -64, 0, 1, 500, &ended, CUIFFader::kSnapshotAutomatic));
    fader->execute(menu);
    pump();
    EXPECT_FALSE(fader->isRunning());
    EXPECT_EQ(ended.runs, 1);
    fader->setEndAction(nullptr);
    delete menu;
}

class CPositions : public UIF::IUIFActionPosCB {
public:
    void execute(UIF::CUIFWidget* /*widget*/, const UIF::SUIFPointerRecord& record) override
    {
        points.push_back(CUIFFader::SPoint{record.x, record.y});
    }
    std::vector<CUIFFader::SPoint> points;
};

TEST_F(FaderWidget, withoutWidget_reportsBaseAndPointToThePositionAction)
{
    auto* positions = new CPositions;
    positions->retain();
    CUIFFader* fader = hold(new CUIFFader(1, 10, 20, 100, 0, 0, 100, positions, nullptr));
    fader->execute(nullptr);
    pump();
    tick(3);
    EXPECT_EQ(positions->points, (std::vector<CUIFFader::SPoint>{{10, 20}, {60, 20}, {110, 20}}));
    positions->release();
}

TEST_F(FaderWidget, wrapperModelWithExitFader_switchesTheDeckAfterTheFade)
{
    auto* selector = new CUIFFader::CModel();
    selector->setMinimum(0.0f);
    selector->setMaximum(7.0f);
    auto* deck = new UIF::CUIFCardDeck(0, 0, 300, 200, selector);
    CUIFPanel* first = panel(0, 0, 150, 200);
    CUIFPanel* second = panel(0, 0, 150, 200);
    deck->addCard(first);
    deck->addCard(second);
    // Linear: the path ends on its last step (eased ones out add the end point).
    CUIFFader* exit = new CUIFFader(first, 1, -150, 0, 0, 500, nullptr, CUIFFader::kSnapshotAutomatic);
    first->addShowAction(new CUIFFader::CModel::CActionRegisterExitValueFader(selector, exit));
    show(deck);
    ASSERT_EQ(selector->exitFader(), exit);
    ASSERT_EQ(deck->getFirstChild(), first);

    selector->setValue(1.0f);
    pump();
    EXPECT_EQ(selector->value(), 0.0f);
    tick(9);
    EXPECT_EQ(deck->getFirstChild(), first);
    EXPECT_LT(first->getRect().left, -100);
    tick();
    EXPECT_EQ(selector->value(), 1.0f);
    EXPECT_EQ(deck->getFirstChild(), second);
}

TEST_F(FaderWidget, wrapperModel_secondChangeWhileFading_isAppliedAtOnce_theFirstNever)
{
    auto* selector = new CUIFFader::CModel();
    selector->retain();
    selector->setMaximum(7.0f);
    CUIFPanel* card = show(panel(0, 0, 150, 100));
    CUIFFader* exit = new CUIFFader(card, 1, -150, 0, 0, 500, nullptr, CUIFFader::kSnapshotAutomatic);
    selector->setExitFader(exit);
    selector->setValue(2.0f);
    pump();
    tick(2);
    EXPECT_EQ(selector->value(), 0.0f);
    selector->setValue(3.0f);
    EXPECT_EQ(selector->value(), 3.0f);
    // The fader runs once more and applies the same value again.
    pump();
    tick(10);
    EXPECT_FALSE(exit->isRunning());
    EXPECT_EQ(selector->value(), 3.0f);
    // The same value again only notifies.
    selector->setValue(3.0f);
    EXPECT_FALSE(exit->isRunning());
    selector->release();
}

}  // namespace
}  // namespace widgettest
