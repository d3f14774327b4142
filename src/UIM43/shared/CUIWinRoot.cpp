/*
 * Builds, redraws and removes the one root widget of a window. The held pointer doubles as the "is
 * built" state: building again only asks for a redraw, and closing clears it so that a new build
 * can follow. Redraws are posted to the kit's queue, not drawn on the spot.
 */
#include "UIM43/shared/CUIWinRoot.h"

#include "UUII/IUUIMGR.h"

#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

namespace UIM43 {

namespace {

constexpr std::uint32_t kFrameNone = 1;

void postRedraw()
{
    PegMessageQueue* const queue = PegThing::messageQueue();
    PegPresentationManager* const presentation = PegThing::presentation();
    // Without a queue or a presentation manager the request is dropped silently.
    if (queue != nullptr && presentation != nullptr) {
        queue->post(PegMessage(PegMsg::kDraw, presentation));
    }
}

}  // namespace

PegThing* screenRootWidget()
{
    if (UUII::IUUIMGR* const windows = UUII::IUUIMGR::getInstance()) {
        return windows->windowManager()->rootWidget();
    }
    return PegThing::presentation();
}

bool CUIWinRoot::redrawIfBuilt()
{
    if (m_root == nullptr) {
        return false;
    }
    postRedraw();
    return true;
}

void CUIWinRoot::buildStandIn(PegThing* parent, const char* name, const UIF::CUIFColor& fill)
{
    // The parent is tested first, so a call without one does not even ask for a redraw.
    if (parent == nullptr || redrawIfBuilt()) {
        return;
    }
    auto* panel = new UIF::CUIFPanel(0, 0, kWidth, kHeight);
    panel->setName(name);
    auto* aspect = new UIF::CUIFVisualAspect(0);
    aspect->fillColor() = fill;
    aspect->setFrameStyle(kFrameNone);
    UIF::CUIFPlacement centred;
    centred.set(1, 0, 1, 0, false);
    aspect->primaryText()->set(new UIF::CUIFSimpleTextProvider(name, false), centred, UIF::CUIFColor(0, 0, 0, 0),
                               UIF::fontByIndex(kFontIndex));
    panel->addVisualAspect(aspect);
    // From here the tree owns the panel, and m_root merely refers to it.
    parent->add(panel);
    m_root = panel;
}

void CUIWinRoot::close()
{
    if (m_root == nullptr) {
        return;
    }
    PegThing* const root = m_root;
    // Forgotten before the destruction, so exists() is already false while the widget goes and a
    // second close does nothing.
    m_root = nullptr;
    // Without the kit its tree went first and took the root with it.
    if (PegPresentationManager* const presentation = PegThing::presentation()) {
        presentation->destroy(root);
        postRedraw();
    }
}

}  // namespace UIM43
