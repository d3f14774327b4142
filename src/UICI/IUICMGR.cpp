#include "UICI/IUICMGR.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/IUIMainApp.h"

#include "SYMI/CSubSystemSlot.h"
#include "UUII/IUUIMGR.h"

namespace UICI {

namespace {
SYMI::CSubSystemSlot<IUICMGR> g_slot{"IUICMGR", 52, 53};

// A root UI token for the system step, with one reference for the callee.
CUIConfirmationToken* uiTokenFor(const SYMI::CTokenRef& token)
{
    auto* made = new CUIConfirmationToken(token.get());
    made->addRef();
    return made;
}

}  // namespace

void IUICMGR::setInstance(IUICMGR* manager)
{
    g_slot.set(manager);
}

IUICMGR* IUICMGR::getInstance()
{
    return g_slot.get();
}

bool IUICMGR::doResolveRelations()
{
    // Asking for the UI manager records that the user interface uses it.
    UUII::IUUIMGR* const windows = UUII::IUUIMGR::uiThreadOwner();
    IUIMainApp* const app = mainApp();
    return windows != nullptr && app != nullptr && app->activate();
}

bool IUICMGR::doReadConfiguration()
{
    IUIMainApp* const app = mainApp();
    return app != nullptr && app->prepare();
}

void IUICMGR::doInitialize(SYMI::CTokenRef token)
{
    IUIMainApp* const app = mainApp();
    UUII::IUUIMGR* const windows = UUII::IUUIMGR::uiThreadOwner();
    OMThread* const thread = windows != nullptr ? windows->winThread() : nullptr;
    if (app == nullptr || thread == nullptr || !app->attachThread(thread)) {
        token.fail();
        return;
    }
    app->initialize(uiTokenFor(token));
}

void IUICMGR::prepareTermination(SYMI::CTokenRef token)
{
    if (IUIMainApp* app = mainApp()) {
        app->deinitialize(uiTokenFor(token));
    } else {
        token.fail();
    }
}

void IUICMGR::prepareModeChange(SYMI::CTokenRef token)
{
    if (IUIMainApp* app = mainApp()) {
        app->prepareModeChange(uiTokenFor(token));
    } else {
        token.fail();
    }
}

void IUICMGR::doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token)
{
    if (IUIMainApp* app = mainApp()) {
        app->enterRunMode(runMode, subMode, uiTokenFor(token));
    } else {
        token.fail();
    }
}

void IUICMGR::doStart()
{
    if (IUIMainApp* app = mainApp()) {
        app->start();
    }
}

void IUICMGR::doTerminate()
{
    if (IUIMainApp* app = mainApp()) {
        app->terminate();
    }
}

}  // namespace UICI
