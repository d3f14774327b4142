#include "UICSew/CUICSewApp.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchAdvisor.h"
#include "UICSew/CUICSewStitchSnapshot.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamRevertAndSave.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelValue.h"

#include "kit/PegPresentationManager.h"

namespace UICSew {

UIF::CUIFColor& CUICSewApp::stitchLineColor = CUICSewStitchSnapshot::stitchLineColor;
UIF::CUIFColor& CUICSewApp::forbiddenRangeColor = CUICSewStitchSnapshot::forbiddenRangeColor;
std::int32_t CUICSewApp::s_defaultThumbnailWidth = 0;
std::int32_t CUICSewApp::s_defaultThumbnailHeight = 0;

CUICSewApp::CUICSewApp() = default;

CUICSewApp::~CUICSewApp()
{
    if (m_controller != nullptr) {
        container().remove(m_controller.get());
    }
    if (m_advisor != nullptr) {
        m_advisor->release();
    }
}

bool CUICSewApp::isReady()
{
    if (m_controller == nullptr) {
        m_controller = std::make_unique<CUICSewControl>();
        container().add(m_controller.get());
        // The actions of the sewing window's buttons come here, in their order.
        m_applyAndSave = new UICUtil::CUIActionParamApplyAndSave;
        container().add(m_applyAndSave);
        m_revertAndSave = new UICUtil::CUIActionParamRevertAndSave;
        container().add(m_revertAndSave);
        addMachineFunctions();
        addSubModeModel();
        m_runMode = new UICUtil::CUIModelSYMRunMode;
        container().add(m_runMode);
        m_previousRunMode = new UICUtil::CUIModelSYMPreviousRunMode;
        container().add(m_previousRunMode);
        addModeActionFactory();
        m_saveRestore = new UICUtil::CUIActionSaveRestoreParams(&parameters());
        container().add(m_saveRestore);
        m_presence = new UICUtil::CUIModelValue;
        m_presence->setMinimum(0.0f);
        m_presence->setMaximum(1.0f);
        m_presence->setValue(0.0f);
        container().add(m_presence);
    }
    return true;
}

void CUICSewApp::setPresence(float value)
{
    if (m_presence != nullptr) {
        m_presence->setValue(value);
    }
}

void CUICSewApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    const PegPresentationManager* const screen = PegThing::presentation();
    if (s_defaultThumbnailWidth == 0 && screen != nullptr) {
        // Rounded toward zero.
        s_defaultThumbnailWidth = screen->getRect().width() * 3 / 4;
        s_defaultThumbnailHeight = screen->getRect().height() / 9;
    }
    setPresence(1.0f);
    UICUtil::CUIScreenAreaApp::initializeStep(token);
}

void CUICSewApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    setPresence(1.0f);
    UICUtil::CUIScreenAreaApp::deinitializeStep(token);
}

void CUICSewApp::onLeave()
{
    UICUtil::CUIScreenAreaApp::onLeave();
    setPresence(1.0f);
}

void CUICSewApp::onEnter()
{
    UICUtil::CUIScreenAreaApp::onEnter();
    setPresence(0.0f);
}

void CUICSewApp::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    if (m_runMode != nullptr) {
        m_runMode->setRunMode(runMode);
        m_previousRunMode->setRunMode(runMode);
    }
    UICUtil::CUIScreenAreaApp::onRunModeChanged(runMode, subMode);
    setPresence(0.0f);
}

void CUICSewApp::terminateThings()
{
    UICUtil::CUIScreenAreaApp::terminateThings();
    m_applyAndSave = nullptr;
    m_revertAndSave = nullptr;
    m_runMode = nullptr;
    m_previousRunMode = nullptr;
    m_saveRestore = nullptr;
    m_presence = nullptr;
}

CUICSewStitchAdvisor* CUICSewApp::stitchAdvisor()
{
    if (m_advisor == nullptr) {
        m_advisor = new CUICSewStitchAdvisor;
        m_advisor->retain();
        m_advisor->setControllerValueModel(controllerValueModel());
    }
    return m_advisor;
}

}  // namespace UICSew
