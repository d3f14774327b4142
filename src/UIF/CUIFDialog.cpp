/*
 * Shows one widget as a window centred over a parent, hiding the windows it covers and bringing
 * them back when it leaves the front. show() hides the parent's shown children before it adds the
 * dialog; runModal() goes through show() and then runs execute(). The dialog lasts as long as its
 * widget stays in it: removing the widget posts a close message to a modal dialog, while another
 * one is taken from its parent and destroyed by a posted message.
 */
#include "UIF/CUIFDialog.h"

#include "OSSI/Assert.h"

#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <vector>

namespace UIF {

namespace {

constexpr const char* kCUIFDialogSource = "CUIFDialog";
constexpr std::int32_t kAssertNoWidget = 1;
constexpr std::int32_t kAssertNoParent = 2;
constexpr std::uint16_t kDialogStyle = 1;

}  // namespace

int CUIFDialog::s_covering{0};
// When set, it takes the place of the presentation manager as parent, and a modal dialog is sized
// to it.
PegThing* CUIFDialog::s_screenArea{nullptr};

CUIFDialog::CUIFDialog(CUIFWidget* widget) : m_widget(widget)
{
    VXK_CHECK(widget != nullptr, kCUIFDialogSource, kAssertNoWidget);
    setStyle(kDialogStyle);
    if (widget == nullptr) {
        return;
    }
    setRect(widget->getRect());
    setClientRect(widget->getRect());
    add(widget, false);
    widget->updateRects();
}

void CUIFDialog::moveTo(const PegRect& rect)
{
    resize(rect);
    setClientRect(rect);
    if (m_widget != nullptr) {
        m_widget->updateRects();
    }
}

void CUIFDialog::show(PegThing* parent)
{
    if (!VXK_CHECK(parent != nullptr, kCUIFDialogSource, kAssertNoParent)) {
        return;
    }
    if (s_screenArea != nullptr && parent == presentation()) {
        parent = s_screenArea;
    }
    m_modal = 0;
    const PegThing* const front = parent->getFrontChild();
    if (front == nullptr || (front->getStatus() & kStatusKeepsWindows) == 0) {
        // A dialog hidden here is covered, not leaving: it restores nothing.
        const CCovering covering;
        for (PegThing* child = parent->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (child->isShown()) {
                child->message(PegMessage(PegMsg::kHide, child));
                // Hidden windows are no longer drawn: their place is.
                child->invalidate();
            }
        }
    }
    const PegRect area = parent->getClientRect();
    const PegRect& own = getRect();
    // Rectangles include their last pixel, hence the - 1 below. An area starting at 0 and 320 wide
    // with a dialog 200 wide gives left 60 and right 259.
    const int left = area.left + (area.width() - own.width()) / 2;
    const int top = area.top + (area.height() - own.height()) / 2;
    moveTo(PegRect(left, top, left + own.width() - 1, top + own.height() - 1));
    parent->add(this, true);
}

int CUIFDialog::runModal(PegThing* parent)
{
    show(parent);
    // Set after show(), which clears it; remove() reads it to choose between closing and
    // destroying.
    m_modal = 1;
    PegThing* const screen = s_screenArea != nullptr ? s_screenArea : presentation();
    if (screen != nullptr) {
        // The dialog grows to the whole screen area, but its client rectangle is put back to the
        // centred place show() gave it.
        const PegRect client = getClientRect();
        resize(screen->getRect());
        setClientRect(client);
    }
    return execute();
}

PegThing* CUIFDialog::remove(PegThing* child, bool draw)
{
    if (child == nullptr || child != m_widget) {
        return PegDialog::remove(child, draw);
    }
    PegDialog::remove(child, false);
    m_widget = nullptr;
    if (m_modal != 0) {
        if (PegMessageQueue* queue = messageQueue()) {
            queue->post(PegMessage(PegMsg::kClose, this));
        }
        return child;
    }
    // Destroyed after a posted destroy message: the widget's own handler
    // may still be running.
    if (PegThing* parent = getParent()) {
        parent->remove(this);
    }
    // The timer and the waiting messages go before the destroy message is posted; a purge after it
    // would drop that message too.
    killTimer(0);
    if (PegMessageQueue* queue = messageQueue()) {
        queue->purge(this);
        queue->post(PegMessage(PegMsg::kDestroy, this));
    }
    return child;
}

void CUIFDialog::showCoveredWindows(PegThing* parent, const PegThing* leaving)
{
    std::vector<PegThing*> backFirst;
    for (PegThing* child = parent->getFirstChild(); child != nullptr; child = child->getNext()) {
        if (child != leaving) {
            backFirst.push_back(child);
        }
    }
    // Walks from the front to the back and stops at the first dialog, which is shown as well. With
    // dialogs A and B and a plain window C, from back to front, C and B come back and A stays
    // hidden under B.
    for (auto it = backFirst.rbegin(); it != backFirst.rend(); ++it) {
        PegThing* child = *it;
        if (!child->isShown()) {
            child->message(PegMessage(PegMsg::kShow, child));
        }
        if ((child->getStatus() & kStatusDialog) != 0) {
            break;
        }
    }
    if (PegPresentationManager* root = presentation(); root != nullptr && messageQueue() != nullptr) {
        messageQueue()->post(PegMessage(PegMsg::kDraw, root));
    }
}

int CUIFDialog::message(const PegMessage& message)
{
    switch (message.type) {
    case PegMsg::kHide: {
        // Taken from its parent while in front (the parent itself stays
        // shown): the windows it covered come back.
        PegThing* const parent = getParent();
        // Worked out before the base class handles the message, which may change the state read
        // here.
        const bool leavesTheFront =
            s_covering == 0 && parent != nullptr && parent->isShown() && parent->getFrontChild() == this;
        const int handled = PegDialog::message(message);
        if (leavesTheFront) {
            showCoveredWindows(parent, this);
        }
        return handled;
    }
    case PegMsg::kDestroy:
        if (message.target == this) {
            if (PegPresentationManager* root = presentation()) {
                root->destroy(this);
            }
            return 1;
        }
        return PegDialog::message(message);
    default:
        return PegDialog::message(message);
    }
}

}  // namespace UIF
