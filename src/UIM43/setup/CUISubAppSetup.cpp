/*
 * Brings the setup area up and down around one window and one touch calibration. isReady makes the
 * window, the calibration and the calculator text once the base class is ready, and initializeStep
 * then remaps four machine keys. A run mode change either hands the screen to the calibration or
 * asks the window to build its tree. deinitializeStep closes that tree but keeps the window object
 * for the next entry, while terminateThings drops it.
 */
#include "UIM43/setup/CUISubAppSetup.h"

#include "UIM43/shared/CUIActionCalibrateTouch.h"
#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/shared/MachineFunctions.h"

#include "UICSrc/CUICSrcModelState.h"
#include "UICStp/CUIActionStpDeletePersonalSewingProgram.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "SYMI/RunModes.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UIM43 {

namespace {

// Both flags of the text model: the calculator.
constexpr std::int32_t kCalculatorKind = 1;

}  // namespace

CUISubAppSetup::CUISubAppSetup() = default;

CUISubAppSetup::~CUISubAppSetup()
{
    // Must happen in this body: once it ends, m_window is destroyed and virtual calls no longer
    // reach this class's overrides.
    stopDispatching();
}

bool CUISubAppSetup::isReady()
{
    // The window pointer doubles as the marker that everything below has been made, so repeated
    // calls add nothing twice to the container.
    if (m_window != nullptr) {
        return true;
    }
    if (!CUICStpApp::isReady()) {
        return false;
    }
    m_window = std::make_unique<CUIWinSetup>(this);
    m_touchCalibration = new CUIActionCalibrateTouch;
    m_touchCalibration->setParameters(&parameters());
    container().add(m_touchCalibration);
    m_calculatorText = new UICUtil::CUIModelText(kCalculatorKind);
    container().add(m_calculatorText);
    return container().isReady();
}

void CUISubAppSetup::initializeStep(UICI::CUIConfirmationToken* token)
{
    UICStp::CUIActionStpDeletePersonalSewingProgram::markSetupEntered();
    UICUtil::CUIVFMActionDelegator* const functions = machineFunctions();
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = modeActionFactory();
    if (functions != nullptr && modes != nullptr) {
        // Each entry maps them again: the previous entry's go first.
        for (const std::int32_t function : {kFunctionSetupHome, kFunctionSetup, kFunctionSewing, kFunctionEmbroidery}) {
            functions->removeMapping(function);
        }
        functions->addMapping(kFunctionSetupHome, modes->createActionChangeToPreviousRunMode());
        functions->addMapping(kFunctionSetup, modes->createActionChangeToPreviousRunMode());
        // The sewing and embroidery keys go back to work in their area.
        functions->addMapping(kFunctionSewing,
                              modes->createActionChangeSystemMode(SYMI::kRunModeSewing, SYMI::kSubModeDefault));
        functions->addMapping(kFunctionEmbroidery,
                              modes->createActionChangeSystemMode(SYMI::kRunModeEmbroidery, SYMI::kSubModeDefault));
    }
    container().initialize(token);
}

void CUISubAppSetup::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    // The widgets go before the container's things are deinitialized.
    if (m_window != nullptr) {
        m_window->close();
    }
    container().deinitialize(token);
}

void CUISubAppSetup::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    CUICStpApp::onRunModeChanged(runMode, subMode);
    if (runMode == SYMI::kRunModeUICalibration) {
        // The calibration takes the whole screen and ends the run mode.
        if (m_touchCalibration != nullptr) {
            m_touchCalibration->setStartedByRunMode();
            m_touchCalibration->run(0.0f);
        }
        return;
    }
    // Later run mode changes come through here too; with the tree already built, createWindow only
    // asks for a redraw.
    if (m_window != nullptr) {
        m_window->createWindow(screenRootWidget());
    }
}

void CUISubAppSetup::terminateThings()
{
    // The window goes first, while the area's things still exist. An empty m_window also makes a
    // later isReady build everything again.
    m_window.reset();
    CUICStpApp::terminateThings();
    // Plain pointers to things the container held, cleared so that the getters return null from
    // here on.
    m_touchCalibration = nullptr;
    m_calculatorText = nullptr;
}

UIF::CUIFValueModel* CUISubAppSetup::createTestStateModel(bool startStop)
{
    if (startStop) {
        return new UICSrc::CUICSrcModelStartStop;
    }
    return new UICSrc::CUICSrcModelState;
}

void CUISubAppSetup::resetTestStateModels()
{
    for (UIF::CUIFValueModel* model : {modelState(), modelStartStop()}) {
        // The cast yields null for a missing model as well as for one of another type, and both
        // are skipped.
        if (auto* state = dynamic_cast<UICSrc::CUICSrcModelState*>(model)) {
            state->resetTestState();
        }
    }
}

}  // namespace UIM43
