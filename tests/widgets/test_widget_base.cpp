// The widget base: model changes and the dirty rectangle, feedback look, visibility, aspects, action lists, destruction.
#include "WidgetFixture.h"

#include "UIF/CUIFPanel.h"

#include <span>
#include <vector>

namespace widgettest {
namespace {

using UIF::CUIFColor;
using UIF::CUIFPanel;
using UIF::CUIFWidget;

// Checks the behaviour common to all widgets, using plain panels on the headless kit. A model
// change on a shown widget adds to a dirty region that is static in CUIFWidget and thus shared by
// all widgets; idle() draws that region in one pass and empties it. Tests therefore look at the
// region before they call idle(), pump() or tick(), which all redraw. Actions and aspects are
// reference counted, and many tests hold a reference of their own so that they can read counters
// after the widget has let go.
class WidgetBase : public WidgetFixture {
protected:
    // The panel belongs to the caller, who either shows it, which hands it to the root, or deletes
    // it. It has an aspect for state 0 only, so other looks must be derived or fall back.
    CUIFPanel* grey(int x, int y, int w, int h)
    {
        auto* panel = new CUIFPanel(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                    static_cast<std::int16_t>(w), static_cast<std::int16_t>(h));
        panel->addVisualAspect(makeAspect(0, CUIFColor(128, 128, 128, 0), 1));
        return panel;
    }
};

TEST_F(WidgetBase, modelChange_onWidgetNotShown_doesNothing)
{
    CUIFPanel* panel = grey(10, 10, 50, 50);
    // A panel outside the displayed tree has no pixels to refresh, so its change must leave the
    // shared region empty.
    panel->model()->setEnabled(false);
    EXPECT_FALSE(CUIFWidget::hasDirtyRect());
    delete panel;
}

TEST_F(WidgetBase, thousandModelChangesInOneLoopTurn_drawOnePass)
{
    CUIFPanel* a = show(grey(10, 10, 50, 50));
    CUIFPanel* b = show(grey(100, 40, 20, 20));
    // show() has already drawn, so passes are counted from here.
    const int before = m_screen.passes;
    // Even turns go to a, odd ones to b, and i % 4 < 2 flips the flag at each visit: a gets true
    // at 0, false at 2, true at 4. So no call is a repeat of the value already set.
    for (int i = 0; i < 1000; ++i) {
        (i % 2 == 0 ? a : b)->model()->setSelected(i % 4 < 2);
    }
    // Two widgets' refreshes make one bounding box.
    EXPECT_EQ(CUIFWidget::dirtyRect(), PegRect(10, 10, 119, 59));
    idle();
    EXPECT_EQ(m_screen.passes, before + 1);
    EXPECT_FALSE(CUIFWidget::hasDirtyRect());
}

// Each row: rectangles added in order; the dirty rectangles that wait then.
struct SDirtyCase {
    const char* name;
    std::vector<PegRect> added;
    std::vector<PegRect> waiting;
};

// Corners are inclusive, so (10, 10, 19, 19) is 100 pixels. Two neighbours of 100 join into 20 x
// 10 = 200, which costs nothing extra. The far pair would need 410 x 210 = 86100 pixels instead of
// 2900 and stays apart. In the last row all four places are taken, so the fifth must join at a
// cost: the bottom-right one grows from 100 to 20 x 22 = 440, less than any other would.
TEST_F(WidgetBase, dirtyRectangles_joinOnlyWhereJoiningCostsNoMorePixels)
{
    const std::vector<SDirtyCase> cases{
        {"far apart stay apart",
         {PegRect(10, 10, 59, 59), PegRect(400, 200, 419, 219)},
         {PegRect(10, 10, 59, 59), PegRect(400, 200, 419, 219)}},
        {"one inside another is taken in",
         {PegRect(10, 10, 59, 59), PegRect(20, 20, 29, 29)},
         {PegRect(10, 10, 59, 59)}},
        {"neighbours join", {PegRect(10, 10, 19, 19), PegRect(20, 10, 29, 19)}, {PegRect(10, 10, 29, 19)}},
        {"the joined one takes in a third it now reaches",
         {PegRect(0, 0, 9, 9), PegRect(20, 0, 29, 9), PegRect(10, 0, 19, 9)},
         {PegRect(0, 0, 29, 9)}},
        {"an empty one adds nothing", {PegRect(10, 10, 19, 19), PegRect(50, 50, 49, 49)}, {PegRect(10, 10, 19, 19)}},
        {"with every place taken the one that grows least takes the next",
         {PegRect(0, 0, 9, 9), PegRect(470, 0, 479, 9), PegRect(0, 262, 9, 271), PegRect(470, 262, 479, 271),
          PegRect(460, 250, 465, 255)},
         {PegRect(0, 0, 9, 9), PegRect(470, 0, 479, 9), PegRect(0, 262, 9, 271), PegRect(460, 250, 479, 271)}},
    };
    for (const SDirtyCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (const PegRect& rect : row.added) {
            CUIFWidget::addDirtyRect(rect);
        }
        const std::span<const PegRect> waiting = CUIFWidget::dirtyRects();
        EXPECT_EQ(std::vector<PegRect>(waiting.begin(), waiting.end()), row.waiting);
        // Built from the rectangles added, not from those waiting, so the bounding box is shown
        // not to depend on how they were joined.
        PegRect around;
        for (const PegRect& rect : row.added) {
            around = around.unite(rect);
        }
        EXPECT_EQ(CUIFWidget::dirtyRect(), around);
        // The region is static, so it must be emptied here or the next row would start with this
        // row's rectangles.
        CUIFWidget::redrawDirtyRegion();
        EXPECT_TRUE(CUIFWidget::dirtyRects().empty());
    }
}

TEST_F(WidgetBase, farApartChanges_drawOnePass_andLeaveWhatLiesBetween)
{
    CUIFPanel* a = show(grey(10, 10, 50, 50));
    CUIFPanel* b = show(grey(300, 200, 20, 20));
    // A pixel between the two that no redraw of theirs may touch.
    m_screen.setPixel(200, 100, pegRgb(255, 0, 0));
    const int before = m_screen.passes;
    a->model()->setSelected(true);
    b->model()->setSelected(true);
    // One joined rectangle would span (10, 10) to (319, 219) and paint over the red pixel at (200,
    // 100).
    EXPECT_EQ(CUIFWidget::dirtyRects().size(), 2u);
    idle();
    EXPECT_EQ(m_screen.passes, before + 1);
    EXPECT_EQ(m_screen.getPixel(200, 100), pegRgb(255, 0, 0));
    // Both were drawn: their fill is there.
    EXPECT_EQ(m_screen.getPixel(30, 30), m_screen.getPixel(310, 210));
    EXPECT_NE(m_screen.getPixel(30, 30), pegRgb(255, 0, 0));
}

// A model change that touched one fixed rectangle of the screen.
class CFixedArea : public UIF::IUIFChangedArea {
public:
    explicit CFixedArea(const PegRect& rect) : m_rect(rect) {}
    // The same area is reported for any widget, even where it reaches outside it; cutting it to
    // the visible part is left to the receiver.
    PegRect changedIn(const CUIFWidget& /*widget*/) const override { return m_rect; }

private:
    PegRect m_rect;
};

TEST_F(WidgetBase, partialModelChange_addsTheAreaInsideTheClip_orTheWholeWidgetWhenItMayFlash)
{
    CUIFPanel* panel = show(grey(10, 10, 50, 50));
    // The panel ends at 59, so the area's right edge is cut from 100 to 59 while its other edges
    // stay.
    panel->model()->notifyObserversIn(CFixedArea(PegRect(40, 40, 100, 45)));
    EXPECT_EQ(CUIFWidget::dirtyRect(), PegRect(40, 40, 59, 45));
    idle();

    // The pressed look after a change covers the widget.
    panel->setFeedbackTime(100);
    // With a feedback time set the whole look may change, so an area of 2 x 2 pixels still
    // refreshes all of the panel.
    panel->model()->notifyObserversIn(CFixedArea(PegRect(20, 20, 21, 21)));
    EXPECT_EQ(CUIFWidget::dirtyRect(), PegRect(10, 10, 59, 59));
    idle();

    CUIFPanel* hidden = grey(100, 10, 50, 50);
    // The area lies on the screen, but the panel was not added to the tree, so nothing becomes
    // dirty.
    hidden->model()->notifyObserversIn(CFixedArea(PegRect(100, 10, 110, 20)));
    EXPECT_FALSE(CUIFWidget::hasDirtyRect());
    delete hidden;
}

TEST_F(WidgetBase, feedbackTime_showsThePressedStateForFourTicks)
{
    CUIFPanel* panel = show(grey(10, 10, 50, 50));
    // 200 ms at 50 ms a tick makes four ticks of the pressed look.
    panel->setFeedbackTime(200);
    EXPECT_EQ(panel->stateNumber(), 0);
    panel->model()->setSelected(true);
    std::vector<int> states;
    for (int i = 0; i < 5; ++i) {
        // Sampled before each tick: samples one to four see state 4, and the fifth, after four
        // ticks, sees the selected state 2.
        states.push_back(panel->stateNumber());
        tick();
    }
    EXPECT_EQ(states, (std::vector<int>{4, 4, 4, 4, 2}));
    EXPECT_EQ(panel->feedbackTime(), 200);
    // Disabling is a model change too and starts the feedback again, so the state is 5, pressed
    // and disabled together, rather than plain disabled.
    panel->model()->setEnabled(false);
    EXPECT_EQ(panel->stateNumber(), 5);
}

TEST_F(WidgetBase, visibleModelHiding_collapsesRunsHideActionsOnce_andShowingRestores)
{
    CUIFPanel* panel = show(grey(10, 20, 50, 40));
    auto* hideAction = new CCountingAction;
    auto* showAction = new CCountingAction;
    hideAction->retain();
    showAction->retain();
    panel->addHideAction(hideAction);
    panel->addShowAction(showAction);
    // A second model that governs visibility, apart from the panel's own model.
    auto* visible = new UIF::CUIFDefaultPresentationModel;
    panel->setVisibleModel(visible);

    visible->setVisible(false);
    EXPECT_TRUE(panel->getRect().isEmpty());
    // Collapsed means right and bottom lie one before left and top; the corner is kept.
    EXPECT_EQ(panel->getRect(), PegRect(10, 20, 9, 19));
    EXPECT_EQ(hideAction->runs, 1);
    // The dirty area is the place held before the collapse, so that what lies beneath gets drawn
    // there.
    EXPECT_EQ(CUIFWidget::dirtyRect(), PegRect(10, 20, 59, 59));
    // A notice without a change of visibility must not run the hide actions again.
    visible->notifyObservers();
    EXPECT_EQ(hideAction->runs, 1);
    EXPECT_EQ(m_assertions.count("CUIFWidget", 2), 0u);

    visible->setVisible(true);
    EXPECT_EQ(panel->getRect(), PegRect(10, 20, 59, 59));
    EXPECT_EQ(showAction->runs, 1);
    hideAction->release();
    showAction->release();
}

TEST_F(WidgetBase, shownWhileItsModelHidesIt_staysCollapsedWithoutActions)
{
    CUIFPanel* panel = grey(10, 20, 50, 40);
    auto* hideAction = new CCountingAction;
    hideAction->retain();
    panel->addHideAction(hideAction);
    // Hidden before it is shown: there is no step from visible to hidden, so the hide action must
    // not run.
    panel->model()->setVisible(false);
    show(panel);
    EXPECT_TRUE(panel->getRect().isEmpty());
    EXPECT_TRUE(panel->isHiddenByVisibility());
    EXPECT_EQ(hideAction->runs, 0);
    panel->model()->setVisible(true);
    EXPECT_EQ(panel->getRect(), PegRect(10, 20, 59, 59));
    hideAction->release();
}

TEST_F(WidgetBase, disabledAspect_derivesFromNormal_withoutFillAndGreyed_once)
{
    CUIFPanel* panel = grey(0, 0, 10, 10);
    UIF::CUIFVisualAspect* normal = panel->findVisualAspect(0);
    normal->setFrameStyle(4);
    // The normal look has a background (placed at the left) and no foreground.
    UIF::CUIFPlacement left;
    left.set(0, 3, 1, 0, false);
    // Even without a provider this call gives the normal look a background slot, which the derived
    // look has to copy.
    normal->backgroundBitmap()->setProvider(nullptr, left);
    // visualAspect() makes the missing aspect and keeps it, so the second call further down
    // returns the same object; findVisualAspect() just looks it up.
    UIF::CUIFVisualAspect* disabled = panel->visualAspect(1);
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(disabled->stateNumber(), 1u);
    EXPECT_FALSE(disabled->fillColor().isUsed());
    EXPECT_TRUE(disabled->frameColor().isUsed());
    EXPECT_EQ(disabled->frameStyle(), 5u);
    // The copied background is dimmed; the slot the normal look leaves empty
    // stays empty, so no model picture is drawn there.
    ASSERT_NE(disabled->findBackgroundBitmap(), nullptr);
    // The slot must be a copy: dimming sets draw mode 2 on it, and a shared slot would dim the
    // normal look as well.
    EXPECT_NE(disabled->findBackgroundBitmap(), normal->findBackgroundBitmap());
    EXPECT_EQ(disabled->findBackgroundBitmap()->drawMode(), 2);
    EXPECT_EQ(disabled->findBackgroundBitmap()->placement().horizontalOffset(), 3);
    EXPECT_EQ(normal->findBackgroundBitmap()->drawMode(), 0);
    EXPECT_EQ(disabled->findForegroundBitmap(), nullptr);
    EXPECT_EQ(panel->visualAspect(1), disabled);
    EXPECT_TRUE(panel->findVisualAspect(0)->fillColor().isUsed());
    delete panel;
}

TEST_F(WidgetBase, derivedAspects_followTheirBases)
{
    // `empty` means the aspect draws nothing at all, which differs from having no fill: {0} asked
    // for 5 loses its fill but still draws its frame.
    struct SCase {
        std::vector<std::uint32_t> present;
        std::int32_t asked;
        bool fillUsed;
        bool empty;
    };
    const SCase cases[] = {
        {{0, 2}, 3, true, false},  // selected and disabled: from selected, fill kept
        {{0}, 3, false, true},     // no selected aspect: an empty one
        {{0, 4}, 5, true, false},  // pressed and disabled: from pressed
        {{0, 1}, 5, true, false},  // else the disabled one itself
        {{0}, 5, false, false},    // else derived as the disabled one
        {{0}, 7, false, true},     // other numbers: empty
    };
    for (const SCase& c : cases) {
        // A new panel for each row, because an aspect derived for one row would be kept and change
        // the outcome of the next.
        CUIFPanel panel(0, 0, 10, 10);
        for (std::uint32_t state : c.present) {
            panel.addVisualAspect(makeAspect(state, CUIFColor(1, 2, 3, 0), 1));
        }
        UIF::CUIFVisualAspect* aspect = panel.visualAspect(c.asked);
        ASSERT_NE(aspect, nullptr);
        EXPECT_EQ(aspect->fillColor().isUsed(), c.fillUsed) << c.asked;
        EXPECT_EQ(!aspect->drawsSomething(), c.empty) << c.asked;
    }
}

TEST_F(WidgetBase, currentAspect_fallsBackToSelectedThenNormal)
{
    CUIFPanel panel(0, 0, 10, 10);
    panel.addVisualAspect(makeAspect(0, CUIFColor(1, 1, 1, 0), 1));
    panel.model()->setSelected(true);
    EXPECT_EQ(panel.currentVisualAspect(), panel.findVisualAspect(0));
    panel.addVisualAspect(makeAspect(2, CUIFColor(2, 2, 2, 0), 1));
    EXPECT_EQ(panel.currentVisualAspect(), panel.findVisualAspect(2));
    // The model is still selected, yet pressed takes precedence in the state number. With no
    // aspect for 4, the look drops to the selected one, not straight to normal.
    panel.model()->setPressed(true);
    EXPECT_EQ(panel.stateNumber(), 4);
    EXPECT_EQ(panel.currentVisualAspect(), panel.findVisualAspect(2));
}

TEST_F(WidgetBase, addVisualAspect_replacesTheSameStateAndReleasesTheOld)
{
    CUIFPanel panel(0, 0, 10, 10);
    auto* first = makeAspect(0, CUIFColor(1, 1, 1, 0), 1);
    first->retain();
    panel.addVisualAspect(first);
    // Adding the aspect already in place must leave the count at 2: one for the test, one for the
    // panel.
    panel.addVisualAspect(first);
    EXPECT_EQ(first->referenceCount(), 2);
    panel.addVisualAspect(makeAspect(0, CUIFColor(2, 2, 2, 0), 1));
    EXPECT_EQ(first->referenceCount(), 1);
    EXPECT_NE(panel.findVisualAspect(0), first);
    first->release();
}

TEST_F(WidgetBase, actionLists_holdAnActionOnce_andReleaseItOnce)
{
    auto* action = new CCountingAction;
    action->retain();
    {
        // The inner block ends the panel's life while the test's own reference keeps the action
        // readable.
        CUIFPanel panel(0, 0, 10, 10);
        panel.addClickAction(action);
        panel.addClickAction(action);
        panel.addClickAction(nullptr);
        panel.removeClickAction(nullptr);
        EXPECT_EQ(action->referenceCount(), 2);
        panel.runClickActions();
        EXPECT_EQ(action->runs, 1);
        EXPECT_EQ(action->widgets, (std::vector<CUIFWidget*>{&panel}));
        panel.removeClickAction(action);
        // The second removal finds nothing and must not release again, or the test's reference
        // would be lost.
        panel.removeClickAction(action);
        EXPECT_EQ(action->referenceCount(), 1);
        panel.addShowAction(action);
        panel.addHideAction(action);
        // The show and hide lists each hold a reference: 1 + 2 = 3.
        EXPECT_EQ(action->referenceCount(), 3);
    }
    // The widget's end releases every list.
    EXPECT_EQ(action->referenceCount(), 1);
    action->release();
}

TEST_F(WidgetBase, clickListeners_noDuplicates_releasedOnRemoval)
{
    auto* listener = new CCountingAction;
    listener->retain();
    CUIFWidget::addClickListener(listener);
    CUIFWidget::addClickListener(listener);
    EXPECT_EQ(listener->referenceCount(), 2);
    CUIFPanel panel(0, 0, 10, 10);
    CUIFWidget::notifyClickListeners(&panel);
    EXPECT_EQ(listener->runs, 1);
    // The listener list belongs to the class and not to a widget, so a listener left in it would
    // outlast this test.
    CUIFWidget::removeClickListener(listener);
    EXPECT_EQ(listener->referenceCount(), 1);
    listener->release();
}

TEST_F(WidgetBase, timedAction_runsAfterItsDelayThenEveryPeriod_untilStopped)
{
    CUIFPanel* panel = show(grey(0, 0, 10, 10));
    auto* action = new CCountingAction;
    // Times are turned into whole ticks of 50 ms, with the rest dropped: 120 ms gives 2, as does
    // 100 ms.
    CUIFWidget::CActionTimed* timed = panel->setTimedAction(120, 100, action);
    EXPECT_EQ(timed->delayTicks(), 2);
    EXPECT_EQ(timed->periodTicks(), 2);
    panel->addPressAction(timed);
    panel->addReleaseAction(CUIFWidget::CActionStopTimed::create(panel));
    panel->runPressActions(1, 1);
    tick(1);
    EXPECT_EQ(action->runs, 0);
    tick(1);
    EXPECT_EQ(action->runs, 1);
    // The first run came at tick 2; four more ticks bring the runs at 4 and 6, three in total.
    tick(4);
    EXPECT_EQ(action->runs, 3);
    // A timed run has no widget to pass, so an action used this way must cope with null.
    EXPECT_EQ(action->widgets.back(), nullptr);
    panel->runReleaseActions(1, 1);
    tick(6);
    EXPECT_EQ(action->runs, 3);
}

TEST_F(WidgetBase, timedActionWithoutAction_isAnAssertion)
{
    CUIFPanel panel(0, 0, 10, 10);
    panel.setTimedAction(50, 0, nullptr);
    // A null action is reported once as assertion 1 of CUIFWidget, which the fixture's recorder
    // collects.
    EXPECT_EQ(m_assertions.count("CUIFWidget", 1), 1u);
}

TEST_F(WidgetBase, childPlace_isRelativeToTheParentsClientArea)
{
    CUIFPanel* outer = grey(100, 50, 200, 100);
    CUIFPanel* inner = grey(10, 20, 30, 40);
    outer->add(inner);
    show(outer);
    // Left is 100 + 10 and top 50 + 20; the outer panel's frame does not shift the child.
    EXPECT_EQ(inner->getRect(), PegRect(110, 70, 139, 109));
    EXPECT_TRUE(inner->isShown());
    m_root->remove(outer);
    EXPECT_FALSE(inner->isShown());
    // Removal hands the outer panel back to the test, which deletes it; the inner one goes with
    // its parent.
    delete outer;
}

TEST_F(WidgetBase, postDestroy_deletesTheWidgetAfterTheMessage_andRunsItsHideActions)
{
    CUIFPanel* panel = show(grey(0, 0, 10, 10));
    auto* hidden = new CCountingAction;
    hidden->retain();
    panel->addHideAction(hidden);
    panel->postDestroy();
    // The request is only queued, so the panel stays in the tree until the message is dispatched
    // by pump().
    EXPECT_EQ(m_root->getFirstChild(), panel);
    pump();
    EXPECT_EQ(m_root->getFirstChild(), nullptr);
    EXPECT_EQ(hidden->runs, 1);
    EXPECT_EQ(hidden->referenceCount(), 1);
    hidden->release();
}

TEST_F(WidgetBase, clone_copiesPlaceAspectsClickActionsAndChildWidgets)
{
    CUIFPanel* original = grey(5, 6, 70, 80);
    original->setUserValue(2.5f);
    auto* click = new CCountingAction;
    original->addClickAction(click);
    original->addShowAction(new CCountingAction);
    original->add(grey(1, 2, 3, 4));
    CUIFWidget* copy = original->clone();
    EXPECT_EQ(copy->position(), original->position());
    EXPECT_EQ(copy->width(), 70);
    EXPECT_EQ(copy->userValue(), 2.5f);
    // Aspects are shared between original and copy, whereas child widgets are cloned, as the
    // differing child pointers show.
    EXPECT_EQ(copy->findVisualAspect(0), original->findVisualAspect(0));
    // The test holds no reference here, so the two are the click lists of original and copy.
    EXPECT_EQ(click->referenceCount(), 2);
    ASSERT_NE(copy->getFirstChild(), nullptr);
    EXPECT_NE(copy->getFirstChild(), original->getFirstChild());
    EXPECT_EQ(CUIFWidget::asWidget(copy->getFirstChild())->width(), 3);
    delete copy;
    delete original;
}

TEST_F(WidgetBase, simulateClick_pressesAndReleasesAnEnabledVisibleWidget)
{
    auto* button = show(new UIF::CUIFActionButton(20, 20, 40, 40));
    button->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 4));
    auto* clicked = new CCountingAction;
    button->addClickAction(clicked);
    CUIFWidget::simulateClick(button);
    // The click takes effect through the kit's queue, so it has to be pumped before the count is
    // read.
    pump();
    EXPECT_EQ(clicked->runs, 1);
    EXPECT_FALSE(button->isBeingPressed());
    button->model()->setEnabled(false);
    CUIFWidget::simulateClick(button);
    pump();
    EXPECT_EQ(clicked->runs, 1);
}

TEST_F(WidgetBase, gestures_runGestureActions_andHoldTheCaptureUntilTheirEnd)
{
    CUIFPanel* panel = show(grey(0, 0, 100, 100));
    struct CGesture : UIF::IUIFActionGestureCB {
        void execute(CUIFWidget*, const UIF::SUIFGestureRecord& record) override { kinds.push_back(record.kind); }
        std::vector<std::int32_t> kinds;
    };
    auto* gesture = new CGesture;
    gesture->retain();
    panel->addGestureAction(gesture);
    for (std::uint16_t type : {PegMsg::kPanBegin, PegMsg::kPanChange}) {
        PegMessage message(type);
        message.point = PegPoint{50, 50};
        // Dispatched straight to the root instead of being posted, one message at a time, so the
        // capture can be checked between the change and the end.
        m_root->dispatch(message);
    }
    EXPECT_TRUE(panel->hasCapture());
    PegMessage end(PegMsg::kPanEnd);
    end.point = PegPoint{50, 50};
    m_root->dispatch(end);
    EXPECT_FALSE(panel->hasCapture());
    // The record kinds 7, 8 and 9 stand for begin, change and end of the pan, in that order and
    // once each.
    EXPECT_EQ(gesture->kinds, (std::vector<std::int32_t>{7, 8, 9}));
    gesture->release();
}

}  // namespace
}  // namespace widgettest
