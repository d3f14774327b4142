#include "UICUtil/IUIWinViolatedConditions.h"

#include "UICUtil/CUIModelViolatedConditions.h"

#include "OSSI/Assert.h"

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
    m_tree.close();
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
    if (m_tree.isOpen()) {
        if (count == 0.0f) {
            close();
        }
    } else if (count > 0.0f) {
        open(PegThing::presentation());
    }
}

void IUIWinViolatedConditions::open(PegThing* parent)
{
    m_tree.open(
        parent, [this] { return createWindow(); }, kOpeningFeedbackKind);
}

void IUIWinViolatedConditions::close()
{
    m_tree.close();
}

}  // namespace UICUtil
