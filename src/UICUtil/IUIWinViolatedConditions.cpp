#include "UICUtil/IUIWinViolatedConditions.h"

#include "UICUtil/CUIAudioOutputDevice.h"
#include "UICUtil/CUIModelViolatedConditions.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFDialog.h"
#include "UIF/CUIFWidget.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegThing.h"

namespace UICUtil {

IUIWinViolatedConditions::IUIWinViolatedConditions(CUIModelViolatedConditions* model)
{
    if (!VXK_CHECK(model != nullptr, kSource, kLineNullModel)) {
        return;
    }
    m_model = model;
    m_model->retain();
    m_model->addObserver(this);
}

IUIWinViolatedConditions::~IUIWinViolatedConditions()
{
    // The derived builder is gone already: only the posted destruction is left to do.
    if (m_open) {
        m_open = false;
        if (m_root != nullptr) {
            m_root->postDestroy();
            m_root = nullptr;
        }
    }
    if (m_model != nullptr) {
        m_model->removeObserver(this);
        m_model->release();
        m_model = nullptr;
    }
}

void IUIWinViolatedConditions::modelChanged()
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
        open(PegThing::presentation());
    }
}

void IUIWinViolatedConditions::open(PegThing* parent)
{
    if (m_open || parent == nullptr) {
        return;
    }
    CUIAudioOutputDevice::playKeyFeedback(kOpeningFeedbackKind);
    m_open = true;
    m_root = createWindow();
    if (m_root == nullptr) {
        m_open = false;
        return;
    }
    auto* const dialog = new UIF::CUIFDialog(m_root);
    dialog->show(parent);
}

void IUIWinViolatedConditions::close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    if (m_root != nullptr) {
        m_root->postDestroy();
        m_root = nullptr;
    }
}

}  // namespace UICUtil
