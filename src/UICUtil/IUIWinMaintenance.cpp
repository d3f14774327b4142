#include "UICUtil/IUIWinMaintenance.h"

#include "UICUtil/CUIAudioOutputDevice.h"
#include "UICUtil/CUIModelMaintenance.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFDialog.h"
#include "UIF/CUIFWidget.h"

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
    if (m_open) {
        if (!m_model->isReminderDue()) {
            close();
        }
    } else if (m_model->isReminderDue()) {
        open(IUIWinMsgBox::screenParent());
    }
}

void IUIWinMaintenance::open(PegThing* parent)
{
    if (m_open || parent == nullptr) {
        return;
    }
    CUIAudioOutputDevice::playKeyFeedback(kKeyFeedbackKind);
    m_open = true;
    m_root = createWindow();
    if (m_root == nullptr) {
        m_open = false;
        return;
    }
    auto* dialog = new UIF::CUIFDialog(m_root);
    dialog->show(parent);
    // Full screen: the dialog takes the whole screen rectangle.
    if (PegPresentationManager* const presentation = PegThing::presentation()) {
        const PegRect client = dialog->getClientRect();
        dialog->resize(presentation->getRect());
        dialog->setClientRect(client);
    }
}

void IUIWinMaintenance::close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    PegThing* const root = m_root;
    m_root = nullptr;
    if (root == nullptr) {
        return;
    }
    PegThing* const holder = root->getParent() != nullptr ? root->getParent() : root;
    if (PegPresentationManager* const presentation = PegThing::presentation()) {
        presentation->destroy(holder);
    }
}

}  // namespace UICUtil
