/*
 * Runs the embroidery screens as one area of the machine's screen. The window object is made in
 * isReady, gets its widgets in onRunModeChanged, is closed in deinitializeStep and destroyed in
 * terminateThings, so the steps between must cope with its absence. initializeStep writes the
 * settings and maps the machine functions to actions; after that, entering, leaving, suspending
 * and resuming just switch that mapping on and off.
 */
#include "UIM43/embroidery/CUISubAppEmbroidery.h"

#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/shared/MachineFunctions.h"

#include "UICEby/CUIActionEbyCheckDesignCenter.h"
#include "UICEby/CUIActionEbyCheckDesignOutline.h"
#include "UICEby/CUIActionEbyMoveHoopToDefinedPosition.h"
#include "UICEby/CUIActionEbyPositionDesign.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyThreadBrand.h"
#include "UICEby/CUICEbyControl.h"

#include "SYMI/RunModes.h"
#include "UICUtil/CUIActionSelectValue.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UIF/CUIFList.h"

#include <utility>

namespace UIM43 {

namespace {

constexpr std::int16_t kPreviewSize = 80;

}  // namespace

CUISubAppEmbroidery::CUISubAppEmbroidery() = default;

CUISubAppEmbroidery::~CUISubAppEmbroidery()
{
    // Members are destroyed after this body, so dispatching ends while m_window still exists.
    stopDispatching();
}

// The window is made only once the base class is ready. Each later call that gets this far
// replaces it, and a pointer taken from window() before is then dangling.
bool CUISubAppEmbroidery::isReady()
{
    if (!CUICEbyApp::isReady()) {
        return false;
    }
    m_window = std::make_unique<CUIWinEmbroidery>(this);
    return container().isReady();
}

void CUISubAppEmbroidery::initializeStep(UICI::CUIConfirmationToken* token)
{
    setMachineFunctionsActive(true);
    UIF::CUIFList::setGlobalOptionFlags(UIF::CUIFList::kOptionKeepControls, false);
    UICEby::SEmbroiderySettings settings;
    settings.firstFlag = true;
    settings.secondFlag = true;
    settings.previewWidth = kPreviewSize;
    settings.previewHeight = kPreviewSize;
    setEmbroiderySettings(settings);
    // For the whole process: a finished colour layer goes straight back to the stopped screen, stop-layer texts
    // with thread names and times, the hoop chosen by the design's size, smaller previews and the thread rows' look
    // of this screen.
    UICEby::CUICEbyControl::setVariant(true);
    UICEby::CUICEbyCombinedDesign::setExtendedView(true);
    UICEby::CUICEbyCombinedDesign::setChooseHoopBySize(true);
    UICEby::CUICEbyCombinedDesign::setDefaultPreviewSize(kPreviewSize, kPreviewSize);
    UICEby::CUICEbyThreadBrand::setEmbroideryLook(true);
    setFolderTextParameter(kCatalogNodeIndexId);
    // The mapping is done before the token is handed on; this method does not confirm the token
    // itself but leaves it to the container.
    mapMachineFunctions();
    container().initialize(token);
}

// Run mode and sub mode are read once, while initializing, so the conditional mappings below do
// not follow a later change of mode. If the delegator or the mode factory is missing, nothing is
// mapped, the embroidery keys included.
void CUISubAppEmbroidery::mapMachineFunctions()
{
    UICUtil::CUIVFMActionDelegator* const functions = machineFunctions();
    UICUtil::CUIActionInvokeSYMModeFactory* const modes = modeActionFactory();
    if (functions == nullptr || modes == nullptr) {
        return;
    }
    functions->addMapping(kFunctionSetupHome,
                          modes->createActionChangeSystemMode(SYMI::kRunModeSetup, SYMI::kSubModeHome));
    functions->addMapping(kFunctionSetup, modes->createActionChangeSystemMode(SYMI::kRunModeSetup, SYMI::kSubModeIdle));
    functions->addMapping(kFunctionSewing,
                          modes->createActionChangeSystemMode(SYMI::kRunModeSewing, SYMI::kSubModeDefault));
    mapEmbroideryActions(*functions);
    functions->addMapping(kFunctionAdvisor,
                          modes->createActionChangeSystemMode(SYMI::kRunModeEmbroidery, SYMI::kSubModeAdvisor));
    if (runMode() == SYMI::kRunModeEmbroidery && controller() != nullptr) {
        functions->addMapping(kFunctionSelectValue, new UICUtil::CUIActionSelectValue(controller(), 1.0f));
    }
    // Going back is mapped for these two sub modes alone; in others this method leaves the
    // function without an action.
    if (subMode() == kBackSubModeUserEbyTestPattern || subMode() == kBackSubModeUserEmbroidery) {
        functions->addMapping(kFunctionBack, modes->createActionChangeToPreviousSystemMode());
    }
}

void CUISubAppEmbroidery::mapEmbroideryActions(UICUtil::CUIVFMActionDelegator& functions)
{
    const std::pair<std::int32_t, UICI::IUIAction*> mappings[] = {
        {kFunctionStitchOut, actionStitchOut()},
        {kFunctionHoopPosition0, actionMoveHoopToDefinedPosition0()},
        {kFunctionHoopPosition1, actionMoveHoopToDefinedPosition1()},
        {kFunctionCheckDesignCenter, actionCheckDesignCenter()},
        {kFunctionPositionDesign, actionPositionDesign()},
        {kFunctionCheckDesignOutline, actionCheckDesignOutline()},
    };
    for (const auto& [function, action] : mappings) {
        // An action the base class does not supply is null and is left out; the remaining keys are
        // still mapped.
        if (action != nullptr) {
            functions.addMapping(function, action);
        }
    }
}

void CUISubAppEmbroidery::onLeave()
{
    CUICEbyApp::onLeave();
    setMachineFunctionsActive(false);
}

void CUISubAppEmbroidery::onEnter()
{
    CUICEbyApp::onEnter();
    setMachineFunctionsActive(true);
}

void CUISubAppEmbroidery::onSuspend()
{
    setMachineFunctionsActive(false);
}

void CUISubAppEmbroidery::onResume()
{
    setMachineFunctionsActive(true);
}

// The calls are not counted: the latest one decides, whichever of the enter, leave, suspend and
// resume hooks made it. Without a delegator it does nothing.
void CUISubAppEmbroidery::setMachineFunctionsActive(bool active)
{
    if (machineFunctions() != nullptr) {
        machineFunctions()->setActive(active);
    }
}

void CUISubAppEmbroidery::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    // The window closes before the container takes down its things. It is null if isReady never
    // got past the base class, and the closed object stays until terminateThings.
    if (m_window != nullptr) {
        m_window->close();
    }
    container().deinitialize(token);
}

void CUISubAppEmbroidery::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    // The base class handles the new mode first, so the window is built on the state it leaves
    // behind.
    CUICEbyApp::onRunModeChanged(runMode, subMode);
    if (m_window != nullptr) {
        m_window->createWindow(screenRootWidget());
    }
}

void CUISubAppEmbroidery::terminateThings()
{
    // The window was constructed with a pointer to this object, so it goes before the base class
    // ends its things.
    m_window.reset();
    CUICEbyApp::terminateThings();
}

}  // namespace UIM43
