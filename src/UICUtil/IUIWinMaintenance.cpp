#include "UICUtil/IUIWinMaintenance.h"

#include "UICUtil/CUIModelMaintenance.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFDialog.h"

#include "kit/PegPresentationManager.h"

namespace UICUtil {

namespace {

constexpr const char* kSource = "IUIWinMaintenance";

}  // namespace

IUIWinMaintenance::IUIWinMaintenance(CUIModelMaintenance* model) : m_model(model)
{
    if (!VXK_CHECK(model != nullptr, kSource, kAssertNoModel)) {
        return;
    }
    m_model->retain();
    m_model->addObserver(this);
}

IUIWinMaintenance::~IUIWinMaintenance()
{
    close();
    if (m_model != nullptr) {
        m_model->removeObserver(this);
        m_model->release();
        m_model = nullptr;
    }
}

void IUIWinMaintenance::modelChanged()
{
    if (m_model == nullptr) {
        return;
    }
    if (m_tree.isOpen()) {
        if (!m_model->isReminderDue()) {
            close();
        }
    } else if (m_model->isReminderDue()) {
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
