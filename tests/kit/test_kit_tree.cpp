// The object tree and the presentation manager: routing, capture, deferred destruction and the drawing pass.
#include "KitRootFixture.h"

#include "kit/L32Screen.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

// Logs every message it gets; handles it when `handles` is set.
class CProbe : public PegThing {
public:
    CProbe(const char* name, const PegRect& rect, bool handles = true, PegColor color = 0)
        : PegThing(rect), m_name(name), m_handles(handles), m_color(color)
    {
    }
    // A derived destructor runs before that of its base, so a parent's line comes before those of
    // the children that go with it.
    ~CProbe() override { g_log.push_back(m_name + " deleted"); }

    int message(const PegMessage& message) override
    {
        // The tree's own notices are logged only by the tests that ask for them.
        if (!m_logNotices && (message.type == PegMsg::kShow || message.type == PegMsg::kHide ||
                              message.type == PegMsg::kPointerEnter || message.type == PegMsg::kPointerExit)) {
            return PegThing::message(message);
        }
        // From here on the type's number is logged; the expectations below compare these numbers,
        // so they depend on the values in PegMsg.
        g_log.push_back(m_name + " " + std::to_string(message.type));
        // Showing and hiding still go to the base class after being logged, so its own handling is
        // not cut off. A logged enter or exit is answered by m_handles instead.
        if (message.type == PegMsg::kShow || message.type == PegMsg::kHide) {
            return PegThing::message(message);
        }
        if (message.type == PegMsg::kPointerDown && m_destroyOnPress) {
            presentation()->destroy(this);
            // This reads a member after destroy(this), which works only because the object is kept
            // until its message has ended.
            g_log.push_back(m_name + " still here");
        }
        // 0 means not handled, and the message is then offered to the parent; 1 ends its way here.
        return m_handles ? 1 : 0;
    }
    void draw(const PegRect& invalid) override
    {
        PegBrush brush;
        brush.fillColor = m_color;
        brush.flags = PegBrush::kFill;
        brush.width = 0;
        screen()->rectangle(getRect(), brush);
        // The children come last, since the object's own fill would otherwise cover them.
        drawChildren(invalid);
    }

    bool m_destroyOnPress{false};
    bool m_logNotices{false};

private:
    std::string m_name;
    bool m_handles;
    PegColor m_color;
};

class KitTree : public KitRootFixture {
protected:
    void SetUp() override
    {
        // The previous test's TearDown deletes its tree after the last expectation, and those
        // probes still write to the log. Without this line the next test would start with their
        // lines.
        g_log.clear();
        KitRootFixture::SetUp();
    }
};

}  // namespace

// (25, 25) lies in both children and goes to `upper`, added last; (12, 12) lies only in `lower`,
// and (45, 5) only in the panel. (80, 80) meets no probe, so it adds no line.
TEST_F(KitTree, pointerMessages_goToTheTopMostObjectUnderThePoint)
{
    auto* panel = new CProbe("panel", PegRect(0, 0, 49, 49));
    auto* lower = new CProbe("lower", PegRect(10, 10, 30, 30));
    auto* upper = new CProbe("upper", PegRect(20, 20, 40, 40));
    m_root->add(panel);
    panel->add(lower);
    panel->add(upper);

    m_root->dispatch(pointer(PegMsg::kPointerDown, 25, 25));
    m_root->dispatch(pointer(PegMsg::kPointerDown, 12, 12));
    m_root->dispatch(pointer(PegMsg::kPointerDown, 45, 5));
    m_root->dispatch(pointer(PegMsg::kPointerDown, 80, 80));  // the manager itself
    EXPECT_EQ(g_log, (std::vector<std::string>{"upper 10", "lower 10", "panel 10"}));
}

TEST_F(KitTree, unhandledMessage_isOfferedToTheParents)
{
    auto* panel = new CProbe("panel", PegRect(0, 0, 49, 49));
    // `false` makes the button answer 0, so the same message goes on to the panel.
    auto* button = new CProbe("button", PegRect(10, 10, 30, 30), false);
    m_root->add(panel);
    panel->add(button);
    m_root->dispatch(pointer(PegMsg::kPointerUp, 15, 15));
    EXPECT_EQ(g_log, (std::vector<std::string>{"button 11", "panel 11"}));
}

TEST_F(KitTree, capturedPointer_getsMovesOutsideItsRectangle_untilReleased)
{
    auto* button = new CProbe("button", PegRect(10, 10, 30, 30));
    auto* other = new CProbe("other", PegRect(50, 50, 60, 60));
    m_root->add(button);
    m_root->add(other);
    m_root->capturePointer(button);
    // (55, 55) lies in `other`, yet the capture sends the move to the button. The same point after
    // the release follows the ordinary search.
    m_root->dispatch(pointer(PegMsg::kPointerMove, 55, 55));
    m_root->releasePointer(button);
    m_root->dispatch(pointer(PegMsg::kPointerMove, 55, 55));
    EXPECT_EQ(g_log, (std::vector<std::string>{"button 9", "other 9"}));
}

TEST_F(KitTree, destroyFromOwnHandler_isDeferred_andClearsCaptureTimersAndQueuedMessages)
{
    auto* button = new CProbe("button", PegRect(10, 10, 30, 30));
    button->m_destroyOnPress = true;
    m_root->add(button);
    m_root->capturePointer(button);
    button->setTimer(1, 2, 2);
    // This message waits behind the press. It must be dropped with the button, or a later pop
    // would deliver it to a deleted object.
    m_queue.push(PegMessage(PegMsg::kShow, button));

    m_root->dispatch(pointer(PegMsg::kPointerDown, 15, 15));

    // The middle line proves the delay: the handler ran to its end, and the button was gone by the
    // time dispatch returned.
    EXPECT_EQ(g_log, (std::vector<std::string>{"button 10", "button still here", "button deleted"}));
    EXPECT_EQ(m_root->getPointerOwner(), nullptr);
    EXPECT_EQ(m_queue.getTimerCount(), 0u);
    EXPECT_EQ(m_queue.getPendingCount(), 0u);
    EXPECT_EQ(m_root->getFirstChild(), nullptr);
}

TEST_F(KitTree, deletingAParent_deletesItsChildren)
{
    auto* panel = new CProbe("panel", PegRect(0, 0, 49, 49));
    panel->add(new CProbe("child", PegRect(1, 1, 2, 2)));
    m_root->add(panel);
    // No message is being handled here, so nothing has to wait: the panel is already deleted when
    // destroy returns.
    m_root->destroy(panel);
    EXPECT_EQ(g_log, (std::vector<std::string>{"panel deleted", "child deleted"}));
}

TEST_F(KitTree, execute_runsUntilTheExitMessage)
{
    auto* button = new CProbe("button", PegRect(10, 10, 30, 30));
    m_root->add(button);
    m_queue.push(PegMessage(PegMsg::kCut, button));
    PegMessage exit(PegMsg::kExit);
    exit.data = 7;
    m_queue.push(exit);
    // Queued behind the exit message, this one must stay unread: the loop ends at the exit,
    // returns its data, 7, and leaves one message pending.
    m_queue.push(PegMessage(PegMsg::kCopy, button));
    EXPECT_EQ(m_root->execute(), 7);
    EXPECT_EQ(g_log, (std::vector<std::string>{"button 34"}));
    EXPECT_EQ(m_queue.getPendingCount(), 1u);
}

TEST_F(KitTree, redraw_drawsOnlyWhatWasInvalidated)
{
    // Setting the background invalidates nothing by itself; otherwise (50, 50) would be white
    // after the first redraw.
    m_root->setBackground(0xFFFFFF);
    auto* box = new CProbe("box", PegRect(10, 10, 19, 19), true, 0xFF0000);
    m_root->add(box);
    m_root->redraw();
    const int stride = m_screen.getStride();
    EXPECT_EQ(m_screen.getDisplayBuffer()[15 * stride + 15], 0xFF0000u);
    // Outside the box's rectangle nothing was invalidated: still black.
    EXPECT_EQ(m_screen.getDisplayBuffer()[50 * stride + 50], 0u);

    // A resize has to invalidate the old rectangle as well as the new one. The old place gets the
    // manager's white back; without that the box would be seen twice.
    box->resize(PegRect(60, 60, 69, 69));
    m_root->redraw();
    EXPECT_EQ(m_screen.getDisplayBuffer()[15 * stride + 15], 0xFFFFFFu);
    EXPECT_EQ(m_screen.getDisplayBuffer()[65 * stride + 65], 0xFF0000u);
    m_root->redraw();  // nothing invalid: no pass
    EXPECT_EQ(m_screen.getInvalidCount(), 0);
}

TEST_F(KitTree, addingToTheDisplayedTree_showsTheSubtree_andRemovingHidesIt)
{
    auto* panel = new CProbe("panel", PegRect(0, 0, 49, 49));
    auto* button = new CProbe("button", PegRect(10, 10, 30, 30));
    panel->m_logNotices = true;
    button->m_logNotices = true;
    panel->add(button);
    // Having a parent is not enough: the panel is not in the displayed tree yet, so its child is
    // not shown.
    EXPECT_FALSE(button->isShown());
    m_root->add(panel);
    EXPECT_TRUE(panel->isShown());
    EXPECT_TRUE(button->isShown());
    // The parent gets its notice before the child, for showing and for hiding alike.
    m_root->remove(panel);
    EXPECT_FALSE(button->isShown());
    EXPECT_EQ(g_log, (std::vector<std::string>{"panel 8", "button 8", "panel 7", "button 7"}));
    // remove only takes the panel out of the tree and, unlike destroy, leaves it alive, so the
    // test has to delete it and its child.
    delete panel;
}

TEST_F(KitTree, pointerMovesWithoutCapture_sendExitAndEnter)
{
    auto* left = new CProbe("left", PegRect(0, 0, 49, 99));
    auto* right = new CProbe("right", PegRect(50, 0, 99, 99));
    left->m_logNotices = true;
    right->m_logNotices = true;
    m_root->add(left);
    m_root->add(right);
    // Adding the two objects has already logged their show notices; only the pointer's messages
    // are to be compared.
    g_log.clear();
    m_root->dispatch(pointer(PegMsg::kPointerMove, 10, 10));
    m_root->dispatch(pointer(PegMsg::kPointerMove, 20, 10));
    m_root->dispatch(pointer(PegMsg::kPointerMove, 60, 10));
    m_root->capturePointer(right);
    m_root->dispatch(pointer(PegMsg::kPointerMove, 10, 10));
    // The first move enters `left` (19) before it is delivered (9); the second stays inside and
    // adds only 9. The third leaves `left` (20), enters `right` and is delivered. The last is over
    // `left`, but the capture gives it to `right` with no exit or enter.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"left 19", "left 9", "left 9", "left 20", "right 19", "right 9", "right 9"}));
}

TEST_F(KitTree, pointerCapture_counts_andIsReleasedOnceOrAllAtOnce)
{
    auto* button = new CProbe("button", PegRect(10, 10, 30, 30));
    auto* other = new CProbe("other", PegRect(50, 50, 60, 60));
    m_root->add(button);
    m_root->add(other);
    button->capturePointer();
    button->capturePointer();
    EXPECT_TRUE(button->hasCapture());
    EXPECT_EQ(m_root->getCaptureCount(), 2);
    // Two captures need two releases: the count goes from 2 to 1 and the button keeps the pointer.
    // releaseAllCaptures drops both at once.
    button->releasePointer();
    EXPECT_TRUE(button->hasCapture());
    button->releasePointer();
    EXPECT_FALSE(button->hasCapture());
    button->capturePointer();
    button->capturePointer();
    button->releaseAllCaptures();
    EXPECT_EQ(m_root->getPointerOwner(), nullptr);
    button->capturePointer();
    // A capture by another object takes the pointer over, although the button has not released it.
    other->capturePointer();
    EXPECT_FALSE(button->hasCapture());
    EXPECT_TRUE(other->hasCapture());
    // Destroying the owner must clear the capture too, or later moves would go to a deleted
    // object.
    m_root->destroy(other);
    EXPECT_EQ(m_root->getPointerOwner(), nullptr);
}

TEST_F(KitTree, sizeMessage_resizesTheObject)
{
    auto* button = new CProbe("button", PegRect(10, 10, 30, 30), false);
    m_root->add(button);
    PegMessage size(PegMsg::kSize, button);
    size.rect = PegRect(5, 6, 7, 8);
    // The qualified call goes past the probe's own handler, which would log the message and answer
    // 0 without resizing.
    EXPECT_EQ(button->PegThing::message(size), 1);
    EXPECT_EQ(button->getRect(), PegRect(5, 6, 7, 8));
}
