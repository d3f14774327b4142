/*
 * Gives a screen area its shared things and mirrors two states into models: whether the area is
 * covered, and its sub-mode. `isReady` makes what does not exist yet and registers it with the
 * container.
 */
#include "UICUtil/CUIScreenAreaApp.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UICUtil {

CUIScreenAreaApp::CUIScreenAreaApp() : m_controllerValue(new UIF::CUIFDefaultValueModel)
{
    m_controllerValue->retain();
}

CUIScreenAreaApp::~CUIScreenAreaApp()
{
    // The delegator is owned here: the container lets it go first.
    if (m_machineFunctions != nullptr) {
        container().remove(m_machineFunctions.get());
    }
    m_controllerValue->release();
}

void CUIScreenAreaApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    // Nothing is left to wait for in this step, so the token is released at once.
    if (token != nullptr) {
        token->release();
    }
}

void CUIScreenAreaApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

void CUIScreenAreaApp::onLeave()
{
    m_controllerValue->setValue(1.0f);
}

void CUIScreenAreaApp::onEnter()
{
    m_controllerValue->setValue(0.0f);
}

bool CUIScreenAreaApp::isReady()
{
    // Each call does nothing when its thing exists, so a derived build may have made some of them
    // already.
    addModeActionFactory();
    addSubModeModel();
    addMachineFunctions();
    return true;
}

void CUIScreenAreaApp::addModeActionFactory()
{
    if (m_modeActions == nullptr) {
        m_modeActions = new CUIActionInvokeSYMModeFactory;
        container().add(m_modeActions);
    }
}

void CUIScreenAreaApp::addSubModeModel()
{
    if (m_subMode == nullptr) {
        m_subMode = new CUIModelSYMSubMode;
        container().add(m_subMode);
    }
}

void CUIScreenAreaApp::addMachineFunctions()
{
    if (m_machineFunctions == nullptr) {
        m_machineFunctions = std::make_unique<CUIVFMActionDelegator>();
        container().add(m_machineFunctions.get());
    }
}

void CUIScreenAreaApp::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    // Null before the build and after the end; the base is told of the change either way.
    if (m_subMode != nullptr) {
        m_subMode->setSubMode(subMode);
    }
    UICI::IUISubApp::onRunModeChanged(runMode, subMode);
}

void CUIScreenAreaApp::terminateThings()
{
    // The base ends the things first. The pointers are then only cleared, not deleted, so that
    // nobody reaches an ended thing through them.
    UICI::IUISubApp::terminateThings();
    m_modeActions = nullptr;
    m_subMode = nullptr;
}

}  // namespace UICUtil
