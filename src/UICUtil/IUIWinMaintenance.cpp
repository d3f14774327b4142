/*
 * Opens or closes the window when the model's reminder state and the window's state differ, and
 * stretches a newly opened dialog to the screen rectangle.
 */
#include "UICUtil/IUIWinMaintenance.h"

#include "UICUtil/CUIModelMaintenance.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFDialog.h"

#include "kit/PegPresentationManager.h"

namespace UICUtil {

namespace {

constexpr const char* kIUIWinMaintenanceSource = "IUIWinMaintenance";

}  // namespace

IUIWinMaintenance::IUIWinMaintenance(CUIModelMaintenance* model) : m_model(model, *this)
{
    VXK_CHECK(model != nullptr, kIUIWinMaintenanceSource, kAssertNoModel);
}

IUIWinMaintenance::~IUIWinMaintenance()
{
    close();
}

void IUIWinMaintenance::modelChanged()
{
    if (model() == nullptr) {
        return;
    }
    // Open and due, or closed and not due, needs no action; only the two mismatched pairs do
    // something.
    if (m_tree.isOpen()) {
        if (!model()->isReminderDue()) {
            close();
        }
    } else if (model()->isReminderDue()) {
        open(IUIWinMsgBox::screenParent());
    }
}

void IUIWinMaintenance::open(PegThing* parent)
{
    UIF::CUIFDialog* const dialog = m_tree.open(
        parent, [this] { return createWindow(); }, kKeyFeedbackKind);
    if (dialog == nullptr) {
        return;
    }
    // Full screen: the dialog takes the whole screen rectangle.
    if (PegPresentationManager* const presentation = PegThing::presentation()) {
        // The client rectangle is saved before the resize and put back after it, so the dialog's
        // outer size becomes the screen's while the client area keeps its earlier rectangle.
        const PegRect client = dialog->getClientRect();
        dialog->resize(presentation->getRect());
        dialog->setClientRect(client);
    }
}

void IUIWinMaintenance::close()
{
    m_tree.close();
}

}  // namespace UICUtil
