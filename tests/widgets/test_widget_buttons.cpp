// Clickables and buttons: press, click on press or release, auto-repeat, long press, value stepping, enabling, signals.
#include "WidgetFixture.h"

#include "UIF/CUIFPanel.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFValueButton.h"

namespace widgettest {
namespace {

using UIF::CUIFActionButton;
using UIF::CUIFClickable;
using UIF::CUIFColor;
using UIF::CUIFDefaultValueModel;
using UIF::CUIFValueButton;

class WidgetButtons : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_value = new CUIFDefaultValueModel;
        m_value->retain();
        m_value->setMinimum(0.0f);
        m_value->setMaximum(99.0f);
    }
    void TearDown() override
    {
        WidgetFixture::TearDown();
        m_value->release();
    }
    CUIFValueButton* valueButton(float step, bool wrap = false)
    {
        auto* button = new CUIFValueButton(100, 100, 60, 40, m_value);
        button->setStep(step);
        button->setWrapAround(wrap);
        button->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 4));
        return show(button);
    }

    CUIFDefaultValueModel* m_value{nullptr};
};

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
    EXPECT_EQ(clickedAt, (std::vector<int>{0, 450, 800, 1150, 1500, 1850}));
    EXPECT_EQ(m_value->value(), 12.0f);
    EXPECT_EQ(clicks->runs, 6);
    tick(20);
    EXPECT_EQ(clicks->runs, 6);
}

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
        button->click(0);
        EXPECT_EQ(m_value->value(), c.expected) << c.step << " from " << c.from;
        m_root->remove(button);
        delete button;
    }
}

TEST_F(WidgetButtons, atTheMaximumWithoutWrapAround_isDisabled_andAPressDoesNothing)
{
    CUIFValueButton* plus = valueButton(1.0f);
    m_value->setValue(99.0f);
    EXPECT_FALSE(plus->isEnabled());
    EXPECT_EQ(plus->stateNumber(), 3);
    tap(120, 120);
    EXPECT_EQ(m_value->value(), 99.0f);
    plus->setWrapAround(true);
    EXPECT_TRUE(plus->isEnabled());
}

TEST_F(WidgetButtons, longPress_firesOnceAfterHalfASecond_notOnRelease)
{
    CUIFValueButton* reset = valueButton(1.0f);
    reset->setMode(CUIFValueButton::kModeReset);
    reset->setPressMode(CUIFClickable::kModeLongPress);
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
    button->setFixedValue(120.0f);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(WidgetButtons, optionBitOne_keepsAHiddenButtonDrawnAndDisabled)
{
    auto* button = show(new CUIFActionButton(10, 10, 60, 40));
    button->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 4));
    button->setPressModeFlags(CUIFClickable::kOptionDisableInsteadOfHide, true);
    button->model()->setVisible(false);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getRect(), PegRect(10, 10, 69, 49));
    // The widget's visible model still hides it.
    auto* visible = new UIF::CUIFDefaultPresentationModel;
    button->setVisibleModel(visible);
    visible->setVisible(false);
    EXPECT_FALSE(button->isVisible());
    EXPECT_TRUE(button->getRect().isEmpty());
}

TEST_F(WidgetButtons, actOnPress_clicksOnPress_otherwiseOnRelease)
{
    auto* button = show(new CUIFActionButton(10, 10, 60, 40));
    auto* clicks = new CCountingAction;
    button->addClickAction(clicks);
    press(20, 20);
    EXPECT_EQ(clicks->runs, 1);
    EXPECT_TRUE(button->isBeingPressed());
    EXPECT_TRUE(button->hasCapture());
    release(200, 200);
    EXPECT_EQ(clicks->runs, 1);
    EXPECT_FALSE(button->hasCapture());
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
    auto* button = show(new CUIFActionButton(10, 10, 60, 40));
    struct CPositions : UIF::IUIFActionPosCB {
        void execute(UIF::CUIFWidget*, const UIF::SUIFPointerRecord& record) override
        {
            seen.push_back({record.x, record.y, record.pressed});
        }
        std::vector<std::array<int, 3>> seen;
    };
    auto* positions = new CPositions;
    positions->retain();
    button->addPressPositionAction(positions);
    button->addReleasePositionAction(positions);
    press(21, 22);
    release(23, 24);
    EXPECT_EQ(positions->seen, (std::vector<std::array<int, 3>>{{21, 22, 1}, {23, 24, 0}}));
    positions->release();
}

TEST_F(WidgetButtons, clickWithAnId_signalsTheParent)
{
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
    panel->add(new CUIFActionButton(10, 10, 60, 40, std::uint16_t{3}));
    panel->add(new CUIFActionButton(100, 10, 60, 40, std::uint16_t{0}));
    show(panel);
    tap(20, 20);
    tap(110, 20);
    EXPECT_EQ(panel->signals, (std::vector<int>{128 + 3 * 16 + 8}));
}

TEST_F(WidgetButtons, enablingModel_disablesTheClickable)
{
    auto* button = show(new CUIFActionButton(10, 10, 60, 40));
    auto* enabling = new UIF::CUIFDefaultPresentationModel;
    button->setValueModel(enabling);
    EXPECT_TRUE(button->isEnabled());
    enabling->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->stateNumber(), 1);
}

TEST_F(WidgetButtons, hideOrPointerExit_endsThePress)
{
    auto* button = show(new CUIFActionButton(10, 10, 60, 40));
    button->setPressMode(CUIFClickable::kModeRepeat);
    press(20, 20);
    EXPECT_TRUE(button->isBeingPressed());
    button->message(PegMessage(PegMsg::kPointerExit, button));
    EXPECT_FALSE(button->isBeingPressed());
    release(20, 20);
    press(20, 20);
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
    action->execute(nullptr);
    EXPECT_EQ(m_value->value(), 12.5f);
    action->release();
}

TEST_F(WidgetButtons, buttonsAndPanels_comeFromTheirPools_andCloneThere)
{
    auto* button = new CUIFValueButton(0, 0, 10, 10, m_value);
    button->setStep(4.0f);
    auto* copy = static_cast<CUIFValueButton*>(button->clone());
    m_value->setValue(0.0f);
    copy->click(0);
    EXPECT_EQ(m_value->value(), 4.0f);
    delete copy;
    delete button;
    auto* panel = new UIF::CUIFPanel(0, 0, 10, 10);
    delete panel->clone();
    delete panel;
    EXPECT_EQ(m_assertions.count("CUIFPanel", 1), 0u);
    EXPECT_EQ(m_assertions.count("CUIFValueButton", 1), 0u);
}

}  // namespace
}  // namespace widgettest
