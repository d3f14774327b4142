#include "UICUtil/IUIWinExceptions.h"

#include "UICUtil/CUIAudioOutputDevice.h"
#include "UICUtil/CUITraceLog.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFDialog.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"

#include "kit/PegPresentationManager.h"

namespace UICUtil {

namespace {

constexpr const char* kSource = "IUIWinExceptions";

// Takes the dialog that holds `root` (with the tree) off the screen; deleted
// once the kit's current dispatch is over.
void destroyTree(UIF::CUIFWidget* root)
{
    PegThing* const holder = root->getParent() != nullptr ? root->getParent() : root;
    if (PegPresentationManager* const presentation = PegThing::presentation()) {
        presentation->destroy(holder);
    }
}

}  // namespace

IUIWinExceptions::IUIWinExceptions(UIF::CUIFValueModel* model) : m_model(model)
{
    if (!VXK_CHECK(model != nullptr, kSource, kAssertNoModel)) {
        return;
    }
    m_model->retain();
    m_model->addObserver(this);
    m_traceLog = new CUITraceLog();
    m_traceLog->isReady();
}

IUIWinExceptions::~IUIWinExceptions()
{
    close();
    if (m_model != nullptr) {
        m_model->removeObserver(this);
        m_model->release();
        m_model = nullptr;
    }
    if (m_traceLog != nullptr) {
        // Gives back the log's actions and its own reference.
        m_traceLog->terminate();
        m_traceLog = nullptr;
    }
}

void IUIWinExceptions::modelChanged()
{
    if (m_model == nullptr) {
        return;
    }
    const float count = m_model->maximum();
    if (m_open) {
        if (count == 0.0f) {
            close();
        }
    } else if (count > 0.0f) {
        open(IUIWinMsgBox::screenParent());
    }
}

void IUIWinExceptions::open(PegThing* parent)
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
}

void IUIWinExceptions::close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    UIF::CUIFWidget* const root = m_root;
    m_root = nullptr;
    if (root != nullptr) {
        destroyTree(root);
    }
}

}  // namespace UICUtil
