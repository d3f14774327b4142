/*
 * Keeps the pop-up in step with the model's maximum, read as the number of listed items, by acting
 * only when count and window disagree.
 */
#include "UICUtil/IUIWinViolatedConditions.h"

#include "UICUtil/CUIModelViolatedConditions.h"

#include "OSSI/Assert.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegThing.h"

namespace UICUtil {

IUIWinViolatedConditions::IUIWinViolatedConditions(CUIModelViolatedConditions* model) : m_model(model, *this)
{
    VXK_CHECK(model != nullptr, kSource, kLineNullModel);
}

IUIWinViolatedConditions::~IUIWinViolatedConditions()
{
    // The derived builder is gone already: only the posted destruction is left to do.
    m_tree.close();
}

void IUIWinViolatedConditions::modelChanged()
{
    if (model() == nullptr) {
        return;
    }
    const float count = model()->maximum();
    // While open, a drop from 3 to 1 leaves the tree alone and a drop to 0 closes it; while
    // closed, a count above 0 opens it.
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
