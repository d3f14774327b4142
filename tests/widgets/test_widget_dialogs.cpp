// Dialogs: a modeless one hides the windows it covers and shows them again when its widget leaves; a front window with status bit 0x2000 keeps them; a modal one returns when its widget leaves, and a window added while it runs goes under it.
#include "WidgetFixture.h"

#include "UIF/CUIFDialog.h"
#include "UIF/CUIFPanel.h"

#include "kit/PegDialog.h"

#include <functional>
#include <utility>

namespace widgettest {
namespace {

using UIF::CUIFColor;
using UIF::CUIFDialog;
using UIF::CUIFPanel;

// Takes the widget it runs with out of its parent (a dialog's widget leaving).
class CLeaveAction : public UIF::IUIFActionCB {
public:
    void execute(UIF::CUIFWidget* widget) override
    {
        left = widget;
        widget->getParent()->remove(widget);
    }
    UIF::CUIFWidget* left{nullptr};
};

class DialogWidget : public WidgetFixture {
protected:
    CUIFPanel* window(int x, const CUIFColor& colour)
    {
        auto* made = new CUIFPanel(static_cast<std::int16_t>(x), 20, 200, 200);
        made->addVisualAspect(makeAspect(0, colour, 1, "W"));
        return show(made);
    }
    UIF::CUIFActionButton* content()
    {
        auto* button = new UIF::CUIFActionButton(0, 0, 120, 60);
        button->addVisualAspect(makeAspect(0, CUIFColor(250, 200, 120, 0), 4, "OK"));
        m_leave = new CLeaveAction;
        button->addClickAction(m_leave);
        return button;
    }
    CLeaveAction* m_leave{nullptr};
};

TEST_F(DialogWidget, modeless_hidesTheWindows_andShowsAndRedrawsThemWhenItsWidgetLeaves)
{
    CUIFPanel* left = window(20, CUIFColor(60, 120, 200, 0));
    CUIFPanel* right = window(250, CUIFColor(200, 120, 60, 0));
    EXPECT_TRUE(expectScreen("dialog_windows.png"));
    auto* dialog = new CUIFDialog(content());
    dialog->show(m_root.get());
    pump();
    EXPECT_FALSE(left->isShown());
    EXPECT_FALSE(right->isShown());
    EXPECT_TRUE(dialog->isShown());
    // Centred on the screen.
    EXPECT_EQ(dialog->widget()->getRect(), PegRect(180, 106, 299, 165));
    EXPECT_TRUE(expectScreen("dialog_modeless.png"));

    tap(240, 136);
    ASSERT_NE(m_leave->left, nullptr);
    EXPECT_EQ(m_root->getFrontChild(), right);
    EXPECT_TRUE(left->isShown());
    EXPECT_TRUE(right->isShown());
    EXPECT_TRUE(expectScreen("dialog_windows.png"));
    delete m_leave->left;
}

// A pop-up that waits for no answer (a notice) is up when an area switch builds the new area's window: the window
// goes under the pop-up, hidden like the ones it covers, the pop-up keeps the front and the touches, and the window
// shows in front of the older ones when the pop-up's widget leaves (before, the window covered the open pop-up).
TEST_F(DialogWidget, modeless_aWindowAddedWhileItIsUp_goesUnderIt_hidden_andShowsWhenItsWidgetLeaves)
{
    CUIFPanel* left = window(20, CUIFColor(60, 120, 200, 0));
    auto* dialog = new CUIFDialog(content());
    dialog->show(m_root.get());
    pump();
    CUIFPanel* right = window(250, CUIFColor(200, 120, 60, 0));
    EXPECT_EQ(m_root->getFrontChild(), dialog);
    EXPECT_FALSE(right->isShown());
    EXPECT_TRUE(dialog->isShown());
    EXPECT_TRUE(expectScreen("dialog_modeless.png"));

    tap(240, 136);
    ASSERT_NE(m_leave->left, nullptr);
    EXPECT_EQ(m_root->getFrontChild(), right);
    EXPECT_TRUE(left->isShown());
    EXPECT_TRUE(right->isShown());
    EXPECT_TRUE(expectScreen("dialog_windows.png"));
    delete m_leave->left;
}

TEST_F(DialogWidget, frontWindowWithStatus2000_keepsTheWindowsShown)
{
    CUIFPanel* left = window(20, CUIFColor(60, 120, 200, 0));
    CUIFPanel* right = window(250, CUIFColor(200, 120, 60, 0));
    right->addStatus(PegThing::kStatusKeepsWindows);
    auto* dialog = new CUIFDialog(content());
    dialog->show(m_root.get());
    pump();
    EXPECT_TRUE(left->isShown());
    EXPECT_TRUE(right->isShown());
    tap(240, 136);
    delete m_leave->left;
}

TEST_F(DialogWidget, nested_theInnerDialogRestoresOnlyDownToTheOuter)
{
    CUIFPanel* below = window(20, CUIFColor(60, 120, 200, 0));
    auto* outer = new CUIFDialog(content());
    outer->show(m_root.get());
    CLeaveAction* outerLeave = m_leave;
    auto* inner = new CUIFDialog(content());
    inner->show(m_root.get());
    pump();
    EXPECT_FALSE(outer->isShown());
    tap(240, 136);
    EXPECT_TRUE(outer->isShown());
    EXPECT_FALSE(below->isShown());
    delete m_leave->left;
    m_leave = outerLeave;
    tap(240, 136);
    EXPECT_TRUE(below->isShown());
    delete m_leave->left;
}

TEST_F(DialogWidget, modal_coversTheScreen_andReturnsWhenItsWidgetLeaves)
{
    window(20, CUIFColor(60, 120, 200, 0));
    auto* dialog = new CUIFDialog(content());
    // The taps wait in the queue; the modal execution takes them.
    PegMessage down(PegMsg::kPointerDown);
    down.point = PegPoint{240, 136};
    down.data = 1;
    m_queue.post(down);
    PegMessage up(PegMsg::kPointerUp);
    up.point = PegPoint{240, 136};
    m_queue.post(up);
    EXPECT_EQ(dialog->runModal(m_root.get()), 0);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->getRect(), m_root->getRect());
    EXPECT_NE(m_leave->left, nullptr);
    EXPECT_EQ(dialog->widget(), nullptr);
    delete m_leave->left;
    m_root->destroy(dialog);
    pump();
}

// Runs its work when the kit message posted for it comes: one step of a modal loop.
class CStep : public PegThing {
public:
    explicit CStep(std::function<void()> work) : m_work(std::move(work)) {}
    int message(const PegMessage& message) override
    {
        if (message.type == PegMsg::kCut) {
            m_work();
            return 1;
        }
        return PegThing::message(message);
    }

private:
    std::function<void()> m_work;
};

class ModalDialogWidget : public DialogWidget {
protected:
    // A step that the running loop takes as its next message.
    void postStep(std::function<void()> work)
    {
        auto* step = new CStep(std::move(work));
        m_root->add(step, false);
        m_queue.post(PegMessage(PegMsg::kCut, step));
    }
    // A tap on the dialogs' content button, for the running loop.
    void postTap()
    {
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{240, 136};
        down.data = 1;
        m_queue.post(down);
        PegMessage up(PegMsg::kPointerUp);
        up.point = PegPoint{240, 136};
        m_queue.post(up);
    }
    // A window as `window` makes it, added without a loop turn (the running dialog's loop takes the messages).
    CUIFPanel* windowAddedNow(int x, const CUIFColor& colour)
    {
        auto* made = new CUIFPanel(static_cast<std::int16_t>(x), 20, 200, 200);
        made->addVisualAspect(makeAspect(0, colour, 1, "W"));
        m_root->add(made);
        return made;
    }
    // The dialog that holds what a touch at the content button reaches, or null.
    PegThing* dialogUnderTheButton() const
    {
        for (PegThing* hit = m_root->findUnder(PegPoint{240, 136}); hit != nullptr; hit = hit->getParent()) {
            if ((hit->getStatus() & PegThing::kStatusDialog) != 0) {
                return hit;
            }
        }
        return nullptr;
    }
};

// A screen area's window built while a message box waits for its answer (an area switch under the box) goes under
// the box: the box keeps the front and the touches, the window stays hidden like the ones the box covers, and it
// shows, in front of the older windows, when the box is answered (before, it covered the box, which still waited).
TEST_F(ModalDialogWidget, aWindowAddedWhileItRuns_goesUnderIt_hidden_andShowsWhenItIsAnswered)
{
    CUIFPanel* left = window(20, CUIFColor(60, 120, 200, 0));
    auto* dialog = new CUIFDialog(content());
    CUIFPanel* right = nullptr;
    bool frontWhileRunning = false;
    bool rightShownWhileRunning = true;
    PegThing* touchedWhileRunning = nullptr;
    postStep([&] { right = windowAddedNow(250, CUIFColor(200, 120, 60, 0)); });
    postStep([&] {
        frontWhileRunning = m_root->getFrontChild() == dialog;
        rightShownWhileRunning = right->isShown();
        touchedWhileRunning = dialogUnderTheButton();
    });
    postTap();

    EXPECT_EQ(dialog->runModal(m_root.get()), 0);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(frontWhileRunning);
    EXPECT_FALSE(rightShownWhileRunning);
    EXPECT_EQ(touchedWhileRunning, dialog);
    delete m_leave->left;
    // As the message box ends its dialog.
    m_root->destroy(dialog);
    pump();
    EXPECT_TRUE(left->isShown());
    EXPECT_TRUE(right->isShown());
    EXPECT_EQ(m_root->getFrontChild(), right);
    EXPECT_TRUE(expectScreen("dialog_windows.png"));
}

// A box opened from a box: a window added while the inner one runs goes under the outer one, so answering the
// inner one brings back the outer one, not the window; a dialog added meanwhile still goes in front.
TEST_F(ModalDialogWidget, nested_aWindowAddedUnderTheInnerBox_goesUnderTheOuterOne)
{
    CUIFPanel* left = window(20, CUIFColor(60, 120, 200, 0));
    auto* outer = new CUIFDialog(content());
    CLeaveAction* outerLeave = m_leave;
    CUIFPanel* right = nullptr;
    bool innerInFront = false;
    bool outerShownAfterInner = false;
    bool rightShownAfterInner = true;
    PegThing* touchedAfterInner = nullptr;
    postStep([&] {
        auto* inner = new CUIFDialog(content());
        postStep([&] { right = windowAddedNow(250, CUIFColor(200, 120, 60, 0)); });
        postStep([&] { innerInFront = m_root->getFrontChild() == inner && dialogUnderTheButton() == inner; });
        postTap();
        inner->runModal(m_root.get());
        delete m_leave->left;
        m_root->destroy(inner);
        postStep([&] {
            outerShownAfterInner = outer->isShown();
            rightShownAfterInner = right->isShown();
            touchedAfterInner = dialogUnderTheButton();
        });
        postTap();
    });

    EXPECT_EQ(outer->runModal(m_root.get()), 0);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(innerInFront);
    EXPECT_TRUE(outerShownAfterInner);
    EXPECT_FALSE(rightShownAfterInner);
    EXPECT_EQ(touchedAfterInner, outer);
    delete outerLeave->left;
    m_root->destroy(outer);
    pump();
    EXPECT_TRUE(left->isShown());
    EXPECT_TRUE(right->isShown());
    EXPECT_TRUE(expectScreen("dialog_windows.png"));
}

// Counts the runs of a widget's show or hide actions.
class CCountAction : public UIF::IUIFActionCB {
public:
    void execute(UIF::CUIFWidget* /*widget*/) override { ++runs; }
    int runs{0};
};

// A window larger than the machine's screen (a panel around it): pop-ups
// belong to the screen area, the panel around it stays as it is.
class DialogScreenAreaWidget : public DialogWidget {
protected:
    void SetUp() override
    {
        DialogWidget::SetUp();
        m_panel = window(0, CUIFColor(200, 200, 200, 0));
        m_panelShown = new CCountAction;
        m_panelHidden = new CCountAction;
        m_panel->addShowAction(m_panelShown);
        m_panel->addHideAction(m_panelHidden);
        m_area = new CUIFPanel(40, 30, 300, 150);
        m_panel->add(m_area, false);
        m_area->updateRects();
        m_screenWindow = new CUIFPanel(0, 0, 300, 150);
        m_area->add(m_screenWindow, false);
        m_screenWindow->updateRects();
        CUIFDialog::setScreenArea(m_area);
        pump();
    }
    void TearDown() override
    {
        CUIFDialog::setScreenArea(nullptr);
        DialogWidget::TearDown();
    }

    CUIFPanel* m_panel{nullptr};
    CUIFPanel* m_area{nullptr};
    CUIFPanel* m_screenWindow{nullptr};
    CCountAction* m_panelShown{nullptr};
    CCountAction* m_panelHidden{nullptr};
};

TEST_F(DialogScreenAreaWidget, modelessOnThePresentation_goesIntoTheScreenArea_hidesOnlyItsWindows)
{
    const int shownBefore = m_panelShown->runs;
    auto* dialog = new CUIFDialog(content());
    dialog->show(m_root.get());
    pump();
    EXPECT_EQ(dialog->getParent(), m_area);
    // Centred on the screen area (0, 20) + (40, 30), 300 x 150.
    EXPECT_EQ(dialog->widget()->getRect(), PegRect(130, 95, 249, 154));
    EXPECT_FALSE(m_screenWindow->isShown());
    EXPECT_TRUE(m_panel->isShown());

    tap(190, 125);
    ASSERT_NE(m_leave->left, nullptr);
    EXPECT_TRUE(m_screenWindow->isShown());
    EXPECT_EQ(m_panelHidden->runs, 0);
    EXPECT_EQ(m_panelShown->runs, shownBefore);
    delete m_leave->left;
}

TEST_F(DialogScreenAreaWidget, modal_coversTheScreenAreaOnly)
{
    auto* dialog = new CUIFDialog(content());
    PegMessage down(PegMsg::kPointerDown);
    down.point = PegPoint{190, 125};
    down.data = 1;
    m_queue.post(down);
    PegMessage up(PegMsg::kPointerUp);
    up.point = PegPoint{190, 125};
    m_queue.post(up);
    EXPECT_EQ(dialog->runModal(m_root.get()), 0);
    EXPECT_EQ(dialog->getRect(), m_area->getRect());
    EXPECT_EQ(m_panelHidden->runs, 0);
    delete m_leave->left;
    m_root->destroy(dialog);
    pump();
}

}  // namespace
}  // namespace widgettest
