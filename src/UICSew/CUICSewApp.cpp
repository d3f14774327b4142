#include "UICSew/CUICSewApp.h"

#include "UICSew/CUICSewStitchAdvisor.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UICSew {

CUICSewApp::CUICSewApp() : m_controllerValue(new UIF::CUIFDefaultValueModel)
{
    m_controllerValue->retain();
}

CUICSewApp::~CUICSewApp()
{
    // The delegator is owned here: the container lets it go first.
    if (m_machineFunctions != nullptr) {
        container().remove(m_machineFunctions.get());
    }
    if (m_advisor != nullptr) {
        m_advisor->release();
    }
    m_controllerValue->release();
}

CUICSewStitchAdvisor* CUICSewApp::stitchAdvisor()
{
    if (m_advisor == nullptr) {
        m_advisor = new CUICSewStitchAdvisor;
        m_advisor->retain();
        m_advisor->setControllerValueModel(m_controllerValue);
    }
    return m_advisor;
}

void CUICSewApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

void CUICSewApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (token != nullptr) {
        token->release();
    }
}

void CUICSewApp::onLeave()
{
    m_controllerValue->setValue(1.0f);
}

void CUICSewApp::onEnter()
{
    m_controllerValue->setValue(0.0f);
}

bool CUICSewApp::isReady()
{
    if (m_modeActions == nullptr) {
        m_modeActions = new UICUtil::CUIActionInvokeSYMModeFactory;
        container().add(m_modeActions);
    }
    if (m_subMode == nullptr) {
        m_subMode = new UICUtil::CUIModelSYMSubMode;
        container().add(m_subMode);
    }
    if (m_machineFunctions == nullptr) {
        m_machineFunctions = std::make_unique<UICUtil::CUIVFMActionDelegator>();
        container().add(m_machineFunctions.get());
    }
    return true;
}

void CUICSewApp::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    if (m_subMode != nullptr) {
        m_subMode->setSubMode(subMode);
    }
    UICI::IUISubApp::onRunModeChanged(runMode, subMode);
}

void CUICSewApp::terminateThings()
{
    UICI::IUISubApp::terminateThings();
    m_modeActions = nullptr;
    m_subMode = nullptr;
}

}  // namespace UICSew
