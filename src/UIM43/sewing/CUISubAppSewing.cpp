/*
 * Brings the sewing screens up inside this machine's screen and takes them down again. On entry
 * the settings the sewing controller reads are written first, then the window is built, the
 * advisor factory registered, the machine keys mapped and the container's things started. Leaving
 * undoes this with the window closed last. Between the two, suspend and resume only switch the
 * mapped keys off and on.
 */
#include "UIM43/sewing/CUISubAppSewing.h"

#include "UIM43/sewing/CUICSewWinStitchAdvisor.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/shared/MachineFunctions.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SYMI/RunModes.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIActionSelectValue.h"
#include "UIF/CUIFList.h"

namespace UIM43 {

namespace {

// The sewing screen's scale steps of `SEW_SCALE_X` reach up to 1.0.
constexpr float kScaleXMaximum = 1.0f;

// The stitch snapshots of the sewing screen: the combination row is wide
// and low, the pattern picture nearly square.
UICSew::SStitchSnapshotSettings sewingSnapshots()
{
    UICSew::SStitchSnapshotSettings settings;
    settings.enabled = true;
    settings.combinationWidth = 140;
    settings.combinationHeight = 30;
    settings.patternWidth = 80;
    settings.patternHeight = 60;
    settings.background = UIF::CUIFColor(250, 250, 250, 0);
    settings.marker = UIF::CUIFColor(255, 0, 0, 0);
    return settings;
}

}  // namespace

CUISubAppSewing::CUISubAppSewing() : CUISewAreaAppWithWindow(kFamilySewing)
{
}

CUISubAppSewing::~CUISubAppSewing()
{
    // Runs here while the object is still whole: once the base destructors start, virtual calls no
    // longer reach this class's overrides.
    stopDispatching();
}

void CUISubAppSewing::initializeStep(UICI::CUIConfirmationToken* token)
{
    const PARI::CParameterRef history = PARI::getParameter(kMaxHistoryStitchesId);
    // If the parameter is absent or has no numeric value, the history limit is left as it was.
    if (history && history->hasNumericValue()) {
        setStitchHistoryLimit(history->getValue()->getLong());
    }
    // Two steps take the token, so the base gets a share and the container, started last, gets the
    // original.
    CUICSewApp::initializeStep(UICI::CUIConfirmationToken::share(token));
    setStitchSnapshotSettings(sewingSnapshots());
    UIF::CUIFList::setGlobalOptionFlags(UIF::CUIFList::kOptionKeepControls, true);
    UICI::CUIParamAdapter::setScaleXMaximum(kScaleXMaximum);
    // Must come before mapMachineFunctions(), which maps the tutorial key only if there is a
    // window.
    createWindow();
    UICSew::IUICSewWinStitchAdvisor::registerFactory(new CUICSewWinStitchAdvisor::CFactory);
    mapMachineFunctions();
    container().initialize(token);
}

void CUISubAppSewing::mapMachineFunctions()
{
    UICUtil::CUIVFMActionDelegator* const functions = machineFunctions();
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = modeActionFactory();
    // With either helper absent nothing is mapped, not even the step functions.
    if (functions == nullptr || modes == nullptr) {
        return;
    }
    mapStepFunctions(*functions);
    functions->addMapping(kFunctionSetupHome,
                          modes->createActionChangeSystemMode(SYMI::kRunModeSetup, SYMI::kSubModeHome));
    functions->addMapping(kFunctionSetup, modes->createActionChangeSystemMode(SYMI::kRunModeSetup, SYMI::kSubModeIdle));
    functions->addMapping(kFunctionEmbroidery,
                          modes->createActionChangeSystemMode(SYMI::kRunModeEmbroidery, SYMI::kSubModeDefault));
    // Tested once, on entry; a later change of sub-mode does not add or drop the mapping.
    if (subMode() == kBackSubModeUserSewing) {
        functions->addMapping(kFunctionBack, modes->createActionChangeToPreviousSystemMode());
    }
    // The tutorial key opens the sewing tutorial over the screens.
    if (window() != nullptr) {
        functions->addMapping(kFunctionSelectValue,
                              new UICUtil::CUIActionSelectValue(window()->getTutorialIsActiveModel(), 1.0f));
    }
}

void CUISubAppSewing::onSuspend()
{
    // The mappings stay in place, which is why onResume() has nothing to map again.
    setMachineFunctionsActive(false);
}

void CUISubAppSewing::onResume()
{
    setMachineFunctionsActive(true);
}

void CUISubAppSewing::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    CUICSewApp::deinitializeStep(UICI::CUIConfirmationToken::share(token));
    UICSew::IUICSewWinStitchAdvisor::removeFactory();
    container().deinitialize(token);
    closeWindow();
}

}  // namespace UIM43
