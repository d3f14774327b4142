/*
 * Builds a pop-up's widgets, shows them in a new dialog and later takes them down, with one flag
 * guarding both directions. `open` sets the flag before the builder runs and clears it again if no
 * tree comes back. `close` acts only while the flag is set, and the destructor goes through it
 * too.
 */
#include "UICUtil/CUIPopupTree.h"

#include "UICUtil/CUIAudioOutputDevice.h"

#include "UIF/CUIFDialog.h"
#include "UIF/CUIFWidget.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegThing.h"

namespace UICUtil {

CUIPopupTree::~CUIPopupTree()
{
    close();
}

UIF::CUIFDialog* CUIPopupTree::open(PegThing* parent, const std::function<UIF::CUIFWidget*()>& build,
                                    std::int32_t feedbackKind)
{
    if (m_open || parent == nullptr) {
        return nullptr;
    }
    if (feedbackKind != kNoFeedback) {
        CUIAudioOutputDevice::playKeyFeedback(feedbackKind);
    }
    // Open while the builder runs, so a notice it causes opens no second tree.
    m_open = true;
    m_root = build();
    if (m_root == nullptr) {
        m_open = false;
        return nullptr;
    }
    auto* const dialog = new UIF::CUIFDialog(m_root);
    dialog->show(parent);
    return dialog;
}

bool CUIPopupTree::close()
{
    if (!m_open) {
        return false;
    }
    // Flag and root are cleared before the teardown starts, so a second `close` during it returns
    // false and does not destroy the tree twice.
    m_open = false;
    UIF::CUIFWidget* const root = m_root;
    m_root = nullptr;
    if (root == nullptr) {
        return true;
    }
    if (m_closing == EClosing::kPostRootDestroy) {
        root->postDestroy();
        return true;
    }
    PegThing* const holder = root->getParent() != nullptr ? root->getParent() : root;
    if (PegPresentationManager* const presentation = PegThing::presentation()) {
        presentation->destroy(holder);
    }
    return true;
}

}  // namespace UICUtil
