/*
 * Runs the stitch-regulator area's entry and exit steps around the shared sewing application.
 * Entry runs the base step, creates the window, maps the machine functions, sets the snapshot
 * settings and then initializes the container; exit runs the base step, deinitializes the
 * container and closes the window.
 */
#include "UIM43/regulator/CUISubAppZRG.h"

#include "UIM43/regulator/CUIWinZRG.h"
#include "UIM43/shared/MachineFunctions.h"

#include "SYMI/RunModes.h"
#include "UICUtil/CUIActionSelectValue.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

namespace UIM43 {

namespace {

// As the sewing screen's, with the combination row across the whole screen.
UICSew::SStitchSnapshotSettings regulatorSnapshots()
{
    UICSew::SStitchSnapshotSettings settings;
    settings.enabled = true;
    settings.combinationWidth = 410;
    settings.combinationHeight = 20;
    settings.patternWidth = 80;
    settings.patternHeight = 60;
    settings.background = UIF::CUIFColor(250, 250, 250, 0);
    settings.marker = UIF::CUIFColor(255, 0, 0, 0);
    return settings;
}

}  // namespace

CUISubAppZRG::CUISubAppZRG() : CUISewAreaAppWithWindow(kFamilyStitchRegulator)
{
}

CUISubAppZRG::~CUISubAppZRG()
{
    // Runs before the base-class destructors, while the object is still a complete CUISubAppZRG.
    stopDispatching();
}

void CUISubAppZRG::initializeStep(UICI::CUIConfirmationToken* token)
{
    // The base step gets a share because the token itself is still needed for the container below.
    CUICSewApp::initializeStep(UICI::CUIConfirmationToken::share(token));
    createWindow();
    mapMachineFunctions();
    setStitchSnapshotSettings(regulatorSnapshots());
    container().initialize(token);
}

void CUISubAppZRG::mapMachineFunctions()
{
    UICUtil::CUIVFMActionDelegator* const functions = machineFunctions();
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = modeActionFactory();
    // Without either object nothing is mapped, not even the step functions, yet initializeStep
    // carries on.
    if (functions == nullptr || modes == nullptr) {
        return;
    }
    mapStepFunctions(*functions);
    // In the stitch-regulator run mode, Back stays as mapStepFunctions left it.
    if (runMode() != SYMI::kRunModeStitchRegulator) {
        functions->addMapping(kFunctionBack, modes->createActionChangeToPreviousSystemMode());
    }
    functions->addMapping(kFunctionSetupHome,
                          modes->createActionChangeSystemMode(SYMI::kRunModeSetup, SYMI::kSubModeHome));
    functions->addMapping(kFunctionSetup, modes->createActionChangeSystemMode(SYMI::kRunModeSetup, SYMI::kSubModeIdle));
    functions->addMapping(kFunctionSelectValue, new UICUtil::CUIActionSelectValue(controllerValueModel(), 1.0f));
}

void CUISubAppZRG::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    CUICSewApp::deinitializeStep(UICI::CUIConfirmationToken::share(token));
    container().deinitialize(token);
    // Closed last, so the window outlasts both deinitialize calls.
    closeWindow();
}

}  // namespace UIM43
