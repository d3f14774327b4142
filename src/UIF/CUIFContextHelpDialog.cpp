/*
 * Shows a help window in a dialog that turns a touch into a help page: the touch is matched
 * against the widgets lying below the dialog, and the page found goes to the help object. s_open
 * records the one open dialog, and a second call to showContextHelpDialog closes that one instead
 * of opening another. Removing the window from the dialog starts the closing, which detaches the
 * dialog at once and leaves its destruction to a queued message.
 */
#include "UIF/CUIFContextHelpDialog.h"

#include "UIF/CUIFDialog.h"
#include "UIF/CUIFWidget.h"

#include "OSSI/Assert.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

namespace UIF {

namespace {

constexpr const char* kCUIFContextHelpDialogSource = "CUIFContextHelpDialog";
constexpr std::int32_t kAssertNoHelp = 1;
constexpr std::int32_t kAssertNoParent = 2;
constexpr std::uint16_t kDialogStyle = 1;

}  // namespace

CUIFContextHelpDialog* CUIFContextHelpDialog::s_open{nullptr};
std::string CUIFContextHelpDialog::s_chosenPage;

CUIFContextHelpDialog::CUIFContextHelpDialog(IUIFWinContextHelp* help) : m_help(help)
{
    VXK_CHECK(help != nullptr, kCUIFContextHelpDialogSource, kAssertNoHelp);
    setStyle(kDialogStyle);
    // Without a window the dialog keeps its default rectangles and draws nothing.
    m_window = help != nullptr ? help->helpWindow() : nullptr;
    if (m_window == nullptr) {
        return;
    }
    setRect(m_window->getRect());
    setClientRect(m_window->getRect());
    add(m_window, false);
    if (CUIFWidget* widget = CUIFWidget::asWidget(m_window)) {
        widget->updateRects();
    }
}

CUIFContextHelpDialog::~CUIFContextHelpDialog()
{
    // A dialog refused by showContextHelpDialog is deleted while another is open, and must not
    // clear that one's entry.
    if (s_open == this) {
        s_open = nullptr;
    }
    // The window object goes first; the kit deletes the objects still in the dialog after it.
    m_help.reset();
}

void CUIFContextHelpDialog::draw(const PegRect& invalid)
{
    L32Screen* const shownOn = screen();
    // Leaves before beginDraw, so beginDraw and endDraw stay paired.
    if (shownOn == nullptr || !isShown() || m_window == nullptr) {
        return;
    }
    shownOn->beginDraw();
    shownOn->setClip(m_window->getClip().intersect(invalid));
    m_window->draw(invalid);
    shownOn->endDraw();
}

// Follows the topmost object down from level to level and keeps the deepest widget with a
// non-empty page. A button without a page in a panel with page "A" yields the panel; if the button
// has page "B", the button wins. Objects covered by a sibling aren't searched, even when the
// covering one has no page.
CUIFWidget* CUIFContextHelpDialog::helpWidgetAt(PegThing* parent, PegPoint point, const PegThing* end)
{
    // Later children lie on top: at each level the last one under the point
    // is the one seen there.
    const auto topmostUnder = [&](PegThing* first, const PegThing* last) {
        PegThing* topmost = nullptr;
        // Stopping at end leaves out that object and the siblings above it.
        for (PegThing* child = first; child != nullptr && child != last; child = child->getNext()) {
            if (child->getRect().contains(point)) {
                topmost = child;
            }
        }
        return topmost;
    };
    CUIFWidget* found = nullptr;
    PegThing* candidate = parent != nullptr ? topmostUnder(parent->getFirstChild(), end) : nullptr;
    while (candidate != nullptr) {
        if (CUIFWidget* widget = CUIFWidget::asWidget(candidate)) {
            const char* const page = widget->helpPage();
            if (page != nullptr && *page != '\0') {
                found = widget;
            }
        }
        candidate = topmostUnder(candidate->getFirstChild(), end);
    }
    return found;
}

void CUIFContextHelpDialog::choosePage(PegPoint point)
{
    CUIFWidget::notifyClickListeners(nullptr);
    // Cleared first, so a touch that chooses nothing leaves no earlier page behind.
    s_chosenPage.clear();
    if (m_help == nullptr || m_help->helpShownModel()->value() == 1.0f) {
        return;
    }
    // Among the screen's windows only those below the dialog count.
    CUIFWidget* const widget = helpWidgetAt(getParent(), point, this);
    // Copied into the string before the hide message below, so the page no longer depends on the
    // widget's own text.
    s_chosenPage = widget != nullptr ? widget->helpPage() : kDefaultPage;
    if (PegThing* next = getNext()) {
        next->message(PegMessage(PegMsg::kHide, next));
    }
    m_help->setHelpPage(s_chosenPage.c_str());
}

int CUIFContextHelpDialog::message(const PegMessage& message)
{
    // Touches reaching the dialog end here and aren't passed to the base, even when no page is
    // chosen.
    if (message.type == PegMsg::kPointerDown) {
        choosePage(message.point);
        return 1;
    }
    if (message.type == PegMsg::kDestroy && message.target == this) {
        if (PegPresentationManager* root = presentation()) {
            // The end of the closing begun in closeItself; no member is used after this call.
            root->destroy(this);
        }
        return 1;
    }
    return PegDialog::message(message);
}

void CUIFContextHelpDialog::closeItself()
{
    // Cleared before the queued destruction, so a new dialog can open in the meantime.
    if (s_open == this) {
        s_open = nullptr;
    }
    if (PegThing* parent = getParent()) {
        // Must be read before the removal, after which this dialog can no longer be the front
        // child.
        const bool wasFront = parent->getFrontChild() == this;
        parent->remove(this);
        if (wasFront) {
            CUIFDialog::showCoveredWindows(parent, this);
        }
    }
    killTimer(0);
    if (PegMessageQueue* queue = messageQueue()) {
        // Purge before posting, or the destroy message would be thrown away with the rest.
        // Destruction waits for the queue because remove is still running in this object.
        queue->purge(this);
        queue->post(PegMessage(PegMsg::kDestroy, this));
    }
}

PegThing* CUIFContextHelpDialog::remove(PegThing* child, bool draw)
{
    if (child == nullptr || child != m_window) {
        return PegDialog::remove(child, draw);
    }
    PegDialog::remove(child, false);
    // Cleared before closing, so drawing and window() no longer reach the removed window, which is
    // handed back to the caller.
    m_window = nullptr;
    closeItself();
    return child;
}

// Takes over the dialog: it is deleted on each path that returns false, and belongs to the
// parent's tree after true.
bool showContextHelpDialog(CUIFContextHelpDialog* dialog, PegThing* parent)
{
    if (CUIFContextHelpDialog* open = CUIFContextHelpDialog::openDialog()) {
        if (PegPresentationManager* root = PegThing::presentation(); root != nullptr && open->window() != nullptr) {
            // Destroys the window, not the dialog, whose own closing hangs on the window's
            // removal.
            root->destroy(open->window());
        }
        delete dialog;
        return false;
    }
    if (dialog == nullptr || !VXK_CHECK(parent != nullptr, kCUIFContextHelpDialogSource, kAssertNoParent)) {
        delete dialog;
        return false;
    }
    // A dialog meant for the root goes into the screen area when there is one, and is centred
    // there.
    if (CUIFDialog::screenArea() != nullptr && parent == PegThing::presentation()) {
        parent = CUIFDialog::screenArea();
    }
    CUIFContextHelpDialog::s_open = dialog;
    const PegRect area = parent->getClientRect();
    const PegRect& own = dialog->getRect();
    const int left = area.left + (area.width() - own.width()) / 2;
    const int top = area.top + (area.height() - own.height()) / 2;
    // The right and bottom edges are inclusive, hence the -1: a dialog 300 wide in an area 800
    // wide starting at 0 runs from 250 to 549.
    const PegRect placed(left, top, left + own.width() - 1, top + own.height() - 1);
    dialog->resize(placed);
    dialog->setClientRect(placed);
    if (CUIFWidget* widget = CUIFWidget::asWidget(dialog->window())) {
        widget->updateRects();
    }
    parent->add(dialog, true);
    return true;
}

}  // namespace UIF
