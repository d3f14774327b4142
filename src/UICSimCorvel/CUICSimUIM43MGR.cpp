/*
 * Fits the simulator panel into the system's start-up and shut-down by passing each step on to the
 * sub-application. Creation builds the sub-application and its window, resolving relations
 * activates the one and installs the other, and initialising attaches the window thread first.
 * Steps that finish later carry the system's token inside a UI token. A null m_app means nothing
 * was created, and the later steps check for it.
 */
#include "UICSimCorvel/CUICSimUIM43MGR.h"

#include "UICSimCorvel/CUIWinSimulation.h"

#include "UICSim/CUISimulation.h"

#include "SYMI/CSubSystemSlot.h"
#include "UICI/CUIConfirmationToken.h"
#include "UUII/IUUIMGR.h"

namespace UICSimCorvel {

namespace {

SYMI::CSubSystemSlot<CUICSimUIM43MGR> g_slot{"CUICSimUIM43MGR", 150, 151};

// A root UI token for the system step, with one reference for the callee.
UICI::CUIConfirmationToken* uiTokenFor(const SYMI::CTokenRef& token)
{
    auto* made = new UICI::CUIConfirmationToken(token.get());
    made->addRef();
    return made;
}

}  // namespace

CUICSimUIM43MGR::CUICSimUIM43MGR() = default;

CUICSimUIM43MGR::~CUICSimUIM43MGR()
{
    // The window refers to the sub-application: it goes first.
    m_window.reset();
    m_app.reset();
}

void CUICSimUIM43MGR::setInstance(CUICSimUIM43MGR* manager)
{
    g_slot.set(manager);
}

CUICSimUIM43MGR* CUICSimUIM43MGR::getInstance()
{
    return g_slot.get();
}

void CUICSimUIM43MGR::doCreateSubSystem()
{
    // A repeated call keeps the existing pair.
    if (m_app != nullptr) {
        return;
    }
    m_app = std::make_unique<UICSim::CUISimulation>();
    // Makes the fabric view before the window is built on the sub-application.
    m_app->isReady();
    m_window = std::make_unique<CUIWinSimulation>(*m_app);
}

bool CUICSimUIM43MGR::doResolveRelations()
{
    UUII::IUUIMGR* const windows = UUII::IUUIMGR::uiThreadOwner();
    // The order matters: activate runs only once the window owner and the sub-application exist.
    // m_window needs no check, as it is made together with m_app.
    if (windows == nullptr || m_app == nullptr || !m_app->activate()) {
        return false;
    }
    return m_window->installWindowManager();
}

void CUICSimUIM43MGR::doInitialize(SYMI::CTokenRef token)
{
    UUII::IUUIMGR* const windows = UUII::IUUIMGR::uiThreadOwner();
    OMThread* const thread = windows != nullptr ? windows->winThread() : nullptr;
    if (m_app == nullptr || thread == nullptr || !m_app->attachThread(thread)) {
        token.fail();
        return;
    }
    m_app->initialize(uiTokenFor(token));
}

void CUICSimUIM43MGR::prepareTermination(SYMI::CTokenRef token)
{
    if (m_app != nullptr) {
        m_app->deinitialize(uiTokenFor(token));
    }
}

void CUICSimUIM43MGR::doStart()
{
    if (m_app != nullptr) {
        m_app->start();
    }
}

void CUICSimUIM43MGR::doTerminate()
{
    if (m_app != nullptr) {
        // The objects themselves stay until the destructor deletes them.
        m_app->terminate();
    }
}

}  // namespace UICSimCorvel
