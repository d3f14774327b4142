// Clickables and buttons: press, click on press or release, auto-repeat, long press, value stepping, enabling, signals.
#include "WidgetFixture.h"

#include "UIF/CUIFPanel.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFValueButton.h"

#include <functional>

namespace widgettest {
namespace {

using UIF::CUIFActionButton;
using UIF::CUIFClickable;
using UIF::CUIFColor;
using UIF::CUIFDefaultValueModel;
using UIF::CUIFValueButton;

// Drives buttons through the fixture's press, tick and release, then checks three results: the
// shared value model, the runs counted by click actions, and the button's state. Most tests build
// a widget, give it a face so that it takes the finger, show it and touch it at screen positions
// inside its rectangle. The value model belongs to the fixture and outlives the buttons that step
// it, so its limits of 0 and 99 hold in every test. Time passes only through tick, which the
// repeat test counts as 50 ms. Later tests nest buttons and panels to settle which widget gets a
// touch.
class WidgetButtons : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_value = new CUIFDefaultValueModel;
        // The fixture holds its own reference, so the model stays valid when a test deletes a
        // button that uses it.
        m_value->retain();
        m_value->setMinimum(0.0f);
        m_value->setMaximum(99.0f);
    }
    void TearDown() override
    {
        // The base teardown runs first and the model is released after it, so widgets still shown
        // at the end of a test don't outlast the model they point to.
        WidgetFixture::TearDown();
        m_value->release();
    }
    // Places the button at x 100 to 159 and y 100 to 139, which is why tests using it touch (120,
    // 120). It is already shown on return, so later setters act on a live button.
    CUIFValueButton* valueButton(float step, bool wrap = false)
    {
        auto* button = new CUIFValueButton(100, 100, 60, 40, m_value);
        button->setStep(step);
        button->setWrapAround(wrap);
        button->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 4));
        return show(button);
    }

    // A button that draws a grey face, so it takes the finger.
    template <typename B> static B* faced(B* button)
    {
        // The face belongs to state 0, the one a button at rest draws; the nesting tests below
        // show that a button without one can lose the touch to its parent.
        button->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 4));
        return button;
    }

    CUIFDefaultValueModel* m_value{nullptr};
};

// Each pass of the loop stands for 50 ms and looks at the counter before ticking, so a click made
// by the ninth tick is noted at 450. The click at 0 comes from the press itself, before time has
// passed.
TEST_F(WidgetButtons, autoRepeatHeldTwoSeconds_clicksAtTheRepeatTimes_andSteps)
{
    CUIFValueButton* plus = valueButton(1.0f);
    plus->setPressMode(CUIFClickable::kModeRepeat);
    std::vector<int> clickedAt;
    auto* clicks = new CCountingAction;
    plus->addClickAction(clicks);
    press(120, 120);
    int seen = 0;
    for (int ms = 0; ms <= 2000; ms += 50) {
        if (clicks->runs != seen) {
            seen = clicks->runs;
            clickedAt.push_back(ms);
        }
        tick();
    }
    release(120, 120);
    // The first repeat comes after 450 ms, the others 350 ms apart: 450, 800, 1150, 1500, 1850.
    // The next would fall at 2200, beyond the loop.
    EXPECT_EQ(clickedAt, (std::vector<int>{0, 450, 800, 1150, 1500, 1850}));
    // The value is checked apart from the click count because they differ: six clicks with a step
    // of 1 end at 12.
    EXPECT_EQ(m_value->value(), 12.0f);
    EXPECT_EQ(clicks->runs, 6);
    // Another second without a finger must add no click, which shows that the release stopped the
    // repeat.
    tick(20);
    EXPECT_EQ(clicks->runs, 6);
}

// A step lands on a multiple of the step size, not just at start plus step: 3 with step 5 gives
// 10, not 8. At a limit the result is still a multiple, so 97 with step 5 goes back to 95 rather
// than up to 99. With wrap-around, 99 goes to 0 and 0 goes to 99.
TEST_F(WidgetButtons, stepping_roundsWholeSteps_wrapsOrStopsAtTheLimits)
{
    struct SCase {
        float step;
        bool wrap;
        float from;
        float expected;
    };
    const SCase cases[] = {
        {5.0f, false, 3.0f, 10.0f},  {0.5f, false, 3.0f, 3.5f},  {1.0f, true, 99.0f, 0.0f},
        {1.0f, false, 99.0f, 99.0f}, {-1.0f, true, 0.0f, 99.0f}, {-1.0f, false, 0.0f, 0.0f},
        {5.0f, false, 97.0f, 95.0f}, {-5.0f, false, 3.0f, 0.0f},
    };
    for (const SCase& c : cases) {
        CUIFValueButton* button = valueButton(c.step, c.wrap);
        m_value->setValue(c.from);
        // Calling click directly leaves touch handling and timing out of the stepping check.
        button->click(0);
        EXPECT_EQ(m_value->value(), c.expected) << c.step << " from " << c.from;
        // The button is taken out of the tree before it is deleted, so the root keeps no pointer
        // to it and the next case starts with an empty place.
        m_root->remove(button);
        delete button;
    }
}

TEST_F(WidgetButtons, atTheMaximumWithoutWrapAround_isDisabled_andAPressDoesNothing)
{
    CUIFValueButton* plus = valueButton(1.0f);
    m_value->setValue(99.0f);
    EXPECT_FALSE(plus->isEnabled());
    // A button stopped by its limit reports state 3, while the one disabled through its enabling
    // model further down reports 1, so the two are told apart.
    EXPECT_EQ(plus->stateNumber(), 3);
    tap(120, 120);
    EXPECT_EQ(m_value->value(), 99.0f);
    // Wrap-around gives the button at 99 somewhere to go again, so it is enabled at once without a
    // change of the value.
    plus->setWrapAround(true);
    EXPECT_TRUE(plus->isEnabled());
}

// The long press is due on the tenth tick, 500 ms after the press: nine ticks leave 42 in place
// and one more resets it to 0. It ends the press by itself, and neither it nor the later release
// runs the click actions.
TEST_F(WidgetButtons, longPress_firesOnceAfterHalfASecond_notOnRelease)
{
    CUIFValueButton* reset = valueButton(1.0f);
    reset->setMode(CUIFValueButton::kModeReset);
    reset->setPressMode(CUIFClickable::kModeLongPress);
    // Without pressed feedback the button clicks on release instead of on press; otherwise the
    // press would already reset the value before the long press is due.
    reset->clearPressedFeedback();
    auto* clicks = new CCountingAction;
    reset->addClickAction(clicks);
    m_value->setValue(42.0f);
    press(120, 120);
    tick(9);
    EXPECT_EQ(m_value->value(), 42.0f);
    tick(1);
    EXPECT_EQ(m_value->value(), 0.0f);
    EXPECT_FALSE(reset->isBeingPressed());
    tick(20);
    release(120, 120);
    EXPECT_EQ(clicks->runs, 0);
    // A short tap of the reset button clicks on release.
    m_value->setValue(5.0f);
    tap(120, 120);
    EXPECT_EQ(clicks->runs, 1);
    EXPECT_EQ(m_value->value(), 0.0f);
}

TEST_F(WidgetButtons, fixedValueMode_setsTheValue_selectedWhileItHoldsIt)
{
    CUIFValueButton* button = valueButton(1.0f);
    button->setFixedValue(7.0f);
    EXPECT_FALSE(button->isSelected());
    tap(120, 120);
    EXPECT_EQ(m_value->value(), 7.0f);
    EXPECT_TRUE(button->isSelected());
    // 120 lies above the model's maximum of 99, so the button could never set it and is disabled.
    button->setFixedValue(120.0f);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(WidgetButtons, optionBitOne_keepsAHiddenButtonDrawnAndDisabled)
{
    auto* button = show(new CUIFActionButton(10, 10, 60, 40));
    button->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 4));
    // With this option, hiding through the button's own model turns into disabling: the button
    // stays visible and keeps its rectangle.
    button->setPressModeFlags(CUIFClickable::kOptionDisableInsteadOfHide, true);
    button->model()->setVisible(false);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    // The corners are inclusive: 10 + 60 - 1 = 69 and 10 + 40 - 1 = 49.
    EXPECT_EQ(button->getRect(), PegRect(10, 10, 69, 49));
    // The widget's visible model still hides it.
    auto* visible = new UIF::CUIFDefaultPresentationModel;
    // This second model acts on the widget itself, so the option doesn't soften it: the button
    // becomes invisible and its rectangle empty.
    button->setVisibleModel(visible);
    visible->setVisible(false);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(button->getRect().isEmpty());
}

TEST_F(WidgetButtons, actOnPress_clicksOnPress_otherwiseOnRelease)
{
    auto* button = show(faced(new CUIFActionButton(10, 10, 60, 40)));
    auto* clicks = new CCountingAction;
    button->addClickAction(clicks);
    press(20, 20);
    EXPECT_EQ(clicks->runs, 1);
    EXPECT_TRUE(button->isBeingPressed());
    EXPECT_TRUE(button->hasCapture());
    // The release lies outside the button, yet it has to reach it through the capture taken on
    // press, or the capture would stay. The click already ran on press, so the count stays at 1.
    release(200, 200);
    EXPECT_EQ(clicks->runs, 1);
    EXPECT_FALSE(button->hasCapture());
    // From here the same button clicks on release: the count stays at 1 during the press and
    // becomes 2 when the finger lifts.
    button->clearPressedFeedback();
    press(20, 20);
    EXPECT_EQ(clicks->runs, 1);
    release(20, 20);
    EXPECT_EQ(clicks->runs, 2);
    button->model()->setEnabled(false);
    tap(20, 20);
    EXPECT_EQ(clicks->runs, 2);
}

TEST_F(WidgetButtons, pressAndReleaseActions_getThePointerPositions)
{
    auto* button = show(faced(new CUIFActionButton(10, 10, 60, 40)));
    // Records x, y and the pressed flag of each call; one object serves both the press and the
    // release list, so the order of the calls is checked too.
    struct CPositions : UIF::IUIFActionPosCB {
        void execute(UIF::CUIFWidget*, const UIF::SUIFPointerRecord& record) override
        {
            seen.push_back({record.x, record.y, record.pressed});
        }
        std::vector<std::array<int, 3>> seen;
    };
    auto* positions = new CPositions;
    // The test reads the positions after the touches and so holds a reference of its own until the
    // end.
    positions->retain();
    button->addPressPositionAction(positions);
    button->addReleasePositionAction(positions);
    press(21, 22);
    release(23, 24);
    // The positions are those of the screen: a press at (21, 22) on a button at (10, 10) is
    // reported as (21, 22), not (11, 12).
    EXPECT_EQ(positions->seen, (std::vector<std::array<int, 3>>{{21, 22, 1}, {23, 24, 0}}));
    positions->release();
}

TEST_F(WidgetButtons, clickWithAnId_signalsTheParent)
{
    // Keeps messages of type 128 and above, where the signals lie, and answers them itself;
    // everything else must go on to the panel, or touches and drawing would stop working.
    struct CSignalPanel : UIF::CUIFPanel {
        CSignalPanel() : CUIFPanel(0, 0, 200, 200) {}
        int message(const PegMessage& message) override
        {
            if (message.type >= 128) {
                signals.push_back(message.type);
                return 1;
            }
            return CUIFPanel::message(message);
        }
        std::vector<int> signals;
    };
    auto* panel = new CSignalPanel;
    panel->add(faced(new CUIFActionButton(10, 10, 60, 40, std::uint16_t{3})));
    // The id is typed because the constructor also takes a model pointer in this place, and a
    // plain 0 could mean either. A button with id 0 clicks but sends no signal.
    panel->add(faced(new CUIFActionButton(100, 10, 60, 40, std::uint16_t{0})));
    show(panel);
    tap(20, 20);
    tap(110, 20);
    // Only the button with id 3 signals: 128 + 3 * 16 + 8 = 184.
    EXPECT_EQ(panel->signals, (std::vector<int>{128 + 3 * 16 + 8}));
}

// A button that draws nothing in its state inside a button is part of that
// button's face: the touch reaches the button it lies in.
TEST_F(WidgetButtons, aButtonThatDrawsNothing_insideAButton_leavesTheTouchToIt)
{
    const CUIFColor none(false);
    // One look for the inner button, with whether it should take the touch; the text names the
    // case when a check fails.
    struct Case {
        const char* look;
        std::function<void(CUIFActionButton*)> shape;
        bool takes;
    };
    const Case cases[] = {
        {"no look at all", [](CUIFActionButton*) {}, false},
        {"a face only while pressed",
         [](CUIFActionButton* b) { b->addVisualAspect(makeAspect(4, CUIFColor(0, 0, 255, 0), 4)); }, false},
        {"a frame style without colours", [none](CUIFActionButton* b) { b->addVisualAspect(makeAspect(0, none, 0)); },
         false},
        {"a model text over a model without text or number",
         [none](CUIFActionButton* b) { b->addVisualAspect(makeAspect(0, none, 0, nullptr, true)); }, false},
        {"a fill", [](CUIFActionButton* b) { b->addVisualAspect(makeAspect(0, CUIFColor(9, 9, 9, 0), 0)); }, true},
        {"a frame", [none](CUIFActionButton* b) { b->addVisualAspect(makeAspect(0, none, 4)); }, true},
        {"a label", [none](CUIFActionButton* b) { b->addVisualAspect(makeAspect(0, none, 0, "A")); }, true},
        {"the model's number",
         [none](CUIFActionButton* b) {
             // The look is the same as in the case of a model without text or number; here the
             // registered model supplies 7, so there is something to draw and the button takes the
             // touch.
             b->addVisualAspect(makeAspect(0, none, 0, nullptr, true));
             b->registerModel(new CNumberModel(7.0f));
         },
         true},
    };
    for (const Case& c : cases) {
        auto* below = show(faced(new CUIFActionButton(10, 10, 100, 60)));
        auto* belowClicks = new CCountingAction;
        below->addClickAction(belowClicks);
        auto* over = new CUIFActionButton(10, 10, 40, 30);
        c.shape(over);
        auto* overClicks = new CCountingAction;
        over->addClickAction(overClicks);
        below->add(over);
        EXPECT_EQ(over->drawsNothing(), !c.takes) << c.look;
        // The inner button covers x 20 to 59 and y 20 to 49 on the screen, so (30, 30) lies in
        // both buttons and exactly one of them must click.
        tap(30, 30);
        EXPECT_EQ(overClicks->runs, c.takes ? 1 : 0) << c.look;
        EXPECT_EQ(belowClicks->runs, c.takes ? 0 : 1) << c.look;
        // A pointer owner left after the tap would point to a button that is deleted just below.
        EXPECT_EQ(m_root->getPointerOwner(), nullptr) << c.look;
        m_root->remove(below);
        delete below;
    }
}

// A key whose face the button below it paints (the clear cross on the
// panel's fabric) takes the touch at its place, and only there; without its
// option bit the same key leaves the touch to the button below.
TEST_F(WidgetButtons, aKeyOfItsParentsPicture_insideAButton_takesTheTouchAtItsPlace)
{
    for (const bool keyOfPicture : {true, false}) {
        auto* below = show(faced(new CUIFActionButton(10, 10, 100, 60)));
        auto* belowClicks = new CCountingAction;
        below->addClickAction(belowClicks);
        auto* key = new CUIFActionButton(70, 0, 30, 30);
        key->addVisualAspect(makeAspect(0, CUIFColor(false), 0));
        key->setPressModeFlags(CUIFClickable::kOptionKeyOfParentsPicture, keyOfPicture);
        auto* keyClicks = new CCountingAction;
        key->addClickAction(keyClicks);
        below->add(key);
        // The option doesn't count as drawing: the key draws nothing in both rounds, and only the
        // way the touch goes differs.
        EXPECT_TRUE(key->drawsNothing());
        // The key covers x 80 to 109 and y 10 to 39, so this tap is on it, while (30, 50) further
        // down is beside it and goes to the button below in both rounds.
        tap(95, 20);
        EXPECT_EQ(keyClicks->runs, keyOfPicture ? 1 : 0) << keyOfPicture;
        EXPECT_EQ(belowClicks->runs, keyOfPicture ? 0 : 1) << keyOfPicture;
        tap(30, 50);
        EXPECT_EQ(keyClicks->runs, keyOfPicture ? 1 : 0) << keyOfPicture;
        EXPECT_EQ(belowClicks->runs, keyOfPicture ? 1 : 2) << keyOfPicture;
        EXPECT_EQ(m_root->getPointerOwner(), nullptr) << keyOfPicture;
        m_root->remove(below);
        delete below;
    }
}

TEST_F(WidgetButtons, aButtonThatDrawsNothing_stillPassesTouchesToItsChildren_andItsParentTakesTheRest)
{
    auto* parent = show(faced(new CUIFActionButton(10, 10, 200, 100)));
    auto* parentClicks = new CCountingAction;
    parent->addClickAction(parentClicks);
    // A holder whose look draws nothing itself, with a drawn child (as a view
    // with its gauge).
    auto* holder = new CUIFActionButton(10, 10, 100, 50);
    holder->addVisualAspect(makeAspect(0, CUIFColor(false), 0));
    auto* holderClicks = new CCountingAction;
    holder->addClickAction(holderClicks);
    auto* child = faced(new CUIFActionButton(0, 0, 20, 20));
    auto* childClicks = new CCountingAction;
    child->addClickAction(childClicks);
    holder->add(child, false);
    auto* empty = new CUIFActionButton(150, 10, 40, 40);
    auto* emptyClicks = new CCountingAction;
    empty->addClickAction(emptyClicks);
    parent->add(holder);
    parent->add(empty);
    // Places add up from parent to child: 10 + 10 + 0 puts the child at (20, 20) to (39, 39), so
    // this tap hits it.
    tap(25, 25);
    EXPECT_EQ(childClicks->runs, 1);
    // The holder has a child, so it is drawn and takes the touch beside it.
    tap(80, 50);
    EXPECT_EQ(holderClicks->runs, 1);
    // The empty button has neither look nor child, so the tap inside it clicks the parent.
    tap(170, 30);
    EXPECT_EQ(emptyClicks->runs, 0);
    EXPECT_EQ(parentClicks->runs, 1);
}

// Over a panel or over the buttons beside it, a button that draws nothing
// keeps the touch: the keys of a bar whose panel draws their pictures, and a
// cover laid over painted tabs to catch every touch there, are such buttons.
TEST_F(WidgetButtons, aButtonThatDrawsNothing_overAPanelOrOverButtons_keepsTheTouch)
{
    auto* bar = show(new UIF::CUIFPanel(10, 10, 60, 200));
    bar->addVisualAspect(makeAspect(0, CUIFColor(30, 30, 30, 0), 0));
    // A plain panel below the second key, as a picture laid under it.
    auto* picture = new UIF::CUIFPanel(0, 100, 60, 50);
    picture->addVisualAspect(makeAspect(0, CUIFColor(90, 90, 90, 0), 0));
    bar->add(picture, false);
    std::vector<CCountingAction*> clicks;
    for (const int top : {0, 100}) {
        auto* key = new CUIFActionButton(0, static_cast<std::int16_t>(top), 60, 50);
        key->addVisualAspect(makeAspect(0, CUIFColor(false), 0));
        clicks.push_back(new CCountingAction);
        key->addClickAction(clicks.back());
        bar->add(key);
    }
    tap(40, 30);
    tap(40, 130);
    EXPECT_EQ(clicks[0]->runs, 1);
    EXPECT_EQ(clicks[1]->runs, 1);
    auto* cover = new CUIFActionButton(0, 0, 60, 200);
    cover->addVisualAspect(makeAspect(0, CUIFColor(false), 0));
    auto* covered = new CCountingAction;
    cover->addClickAction(covered);
    // Added last, the cover lies over both keys. It takes both taps, so the counts of the keys
    // stay at 1.
    bar->add(cover);
    tap(40, 30);
    tap(40, 130);
    EXPECT_EQ(covered->runs, 2);
    EXPECT_EQ(clicks[0]->runs, 1);
    EXPECT_EQ(clicks[1]->runs, 1);
}

TEST_F(WidgetButtons, enablingModel_disablesTheClickable)
{
    auto* button = show(new CUIFActionButton(10, 10, 60, 40));
    auto* enabling = new UIF::CUIFDefaultPresentationModel;
    // The model is set as the value model, yet its enabled flag decides whether the button can be
    // used.
    button->setValueModel(enabling);
    EXPECT_TRUE(button->isEnabled());
    enabling->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->stateNumber(), 1);
}

TEST_F(WidgetButtons, hideOrPointerExit_endsThePress)
{
    auto* button = show(faced(new CUIFActionButton(10, 10, 60, 40)));
    button->setPressMode(CUIFClickable::kModeRepeat);
    press(20, 20);
    EXPECT_TRUE(button->isBeingPressed());
    // The exit message ends the press while the finger is still down, so the release that follows
    // finds no press to finish.
    button->message(PegMessage(PegMsg::kPointerExit, button));
    EXPECT_FALSE(button->isBeingPressed());
    release(20, 20);
    press(20, 20);
    // The button is removed in the middle of a press with auto-repeat on. Its timer must go with
    // it, or it would fire for a button that is deleted two lines later.
    m_root->remove(button);
    EXPECT_FALSE(button->isBeingPressed());
    EXPECT_EQ(m_queue.getTimerCount(), 0u);
    delete button;
}

TEST_F(WidgetButtons, actionActions_runTheClickActionsOfTheirTarget)
{
    auto* parent = show(new CUIFActionButton(10, 10, 100, 100));
    auto* child = new CUIFActionButton(10, 10, 20, 20);
    parent->add(child);
    auto* clicks = new CCountingAction;
    parent->addClickAction(clicks);
    // This action is given no target: it runs the click actions of the parent of the widget that
    // runs it, so the child must have been added first. The other kind, created below, is bound to
    // one widget from the start.
    child->addClickAction(new CUIFClickable::CParentActionAction);
    UIF::CUIFPanel other(0, 0, 10, 10);
    other.addClickAction(CUIFClickable::CActionAction::create(parent));
    other.runClickActions();
    EXPECT_EQ(clicks->runs, 1);
    child->runClickActions();
    EXPECT_EQ(clicks->runs, 2);
}

TEST_F(WidgetButtons, selectValueAction_setsItsValue)
{
    auto* action = new UIF::CUIFActionSelectValue(m_value, 12.5f);
    action->retain();
    // The action needs no widget to set its value, so it can run with null.
    action->execute(nullptr);
    EXPECT_EQ(m_value->value(), 12.5f);
    action->release();
}

TEST_F(WidgetButtons, buttonsAndPanels_comeFromTheirPools_andCloneThere)
{
    auto* button = new CUIFValueButton(0, 0, 10, 10, m_value);
    button->setStep(4.0f);
    // The clone takes over the step and the model: its click moves the shared value from 0 to 4.
    auto* copy = static_cast<CUIFValueButton*>(button->clone());
    m_value->setValue(0.0f);
    copy->click(0);
    EXPECT_EQ(m_value->value(), 4.0f);
    delete copy;
    delete button;
    auto* panel = new UIF::CUIFPanel(0, 0, 10, 10);
    delete panel->clone();
    delete panel;
    // The assertions are counted after the deletes, so giving the objects and their clones back is
    // covered as well as creating them.
    EXPECT_EQ(m_assertions.count("CUIFPanel", 1), 0u);
    EXPECT_EQ(m_assertions.count("CUIFValueButton", 1), 0u);
}

}  // namespace
}  // namespace widgettest
