/*
 * Builds the embroidery application's objects, registers them with the container and passes enter,
 * leave and run mode events on to the controller, the catalog and the models. The first isReady
 * builds the set; terminateThings clears the raw pointers, so that a later isReady builds a new
 * one. Ownership is split: the thread brand, the endless embroidery, the advisor thing and the
 * controller sit in owning members, while the other objects made here are known only by raw
 * pointers that are dropped at termination.
 */
#include "UICEby/CUICEbyApp.h"

#include "UICEby/CUIActionEbyAddDesign.h"
#include "UICEby/CUIActionEbyAdjustThreadTension.h"
#include "UICEby/CUIActionEbyCalibrate.h"
#include "UICEby/CUIActionEbyChangeStitchSettings.h"
#include "UICEby/CUIActionEbyChangeThreadBrand.h"
#include "UICEby/CUIActionEbyCheckDesignBottomLeft.h"
#include "UICEby/CUIActionEbyCheckDesignBottomRight.h"
#include "UICEby/CUIActionEbyCheckDesignCenter.h"
#include "UICEby/CUIActionEbyCheckDesignOutline.h"
#include "UICEby/CUIActionEbyCheckDesignTopLeft.h"
#include "UICEby/CUIActionEbyCheckDesignTopRight.h"
#include "UICEby/CUIActionEbyDeleteDesign.h"
#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEndlessFillHoop.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICEby/CUIActionEbyGoToUserStitch.h"
#include "UICEby/CUIActionEbyInitStitchData.h"
#include "UICEby/CUIActionEbyMoveHoop.h"
#include "UICEby/CUIActionEbyMoveHoopToDefinedPosition.h"
#include "UICEby/CUIActionEbyMoveHoopToThreadingPosition.h"
#include "UICEby/CUIActionEbyNewDesign.h"
#include "UICEby/CUIActionEbyOK.h"
#include "UICEby/CUIActionEbyParkModule.h"
#include "UICEby/CUIActionEbyPositionDesign.h"
#include "UICEby/CUIActionEbySaveDesign.h"
#include "UICEby/CUIActionEbySelectDesignByNumber.h"
#include "UICEby/CUIActionEbySelectHoop.h"
#include "UICEby/CUIActionEbySkipStitches.h"
#include "UICEby/CUIActionEbyStartShaper.h"
#include "UICEby/CUIActionEbyStitchOut.h"
#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CUIActionEbyUndoSkipStitches.h"
#include "UICEby/CUIActionEbyWait.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/CUICEbyModelIncrementKnobActions.h"
#include "UICEby/CUICEbyStitchAdvisorThing.h"
#include "UICEby/CUICEbyThreadBrand.h"

#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelValue.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

namespace UICEby {

namespace {

// The catalog's entries show their thumbnail (`VXK_THUMBNAIL`, which the
// browser's entries always show) and are named by their index; an entry
// without a thumbnail shows its name.
constexpr bool kNameWhenNoThumbnail = true;

}  // namespace

CUICEbyApp::CUICEbyApp() = default;

// The endless embroidery arrives as a raw pointer while m_endlessEby goes on owning it. The
// returned controller belongs to the caller; build keeps it in m_controller.
std::unique_ptr<CUICEbyControl> CUICEbyApp::makeController(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop,
                                                           CUICEbyEndlessEby* endless)
{
    return std::make_unique<CUICEbyControl>(design, hoop, endless, nullptr);
}

// Unregisters the four owned objects while they still exist, since members are destroyed only
// after this body has run. The null tests cover an application that was never built.
CUICEbyApp::~CUICEbyApp()
{
    // Owned here: the container lets them go first.
    if (m_threadBrand != nullptr) {
        container().remove(m_threadBrand.get());
    }
    if (m_endlessEby != nullptr) {
        container().remove(m_endlessEby.get());
    }
    if (m_advisorThing != nullptr) {
        container().remove(m_advisorThing.get());
    }
    if (m_controller != nullptr) {
        container().remove(m_controller.get());
    }
}

bool CUICEbyApp::isReady()
{
    // The combined design doubles as the built flag: build sets it first and forgetObjects clears
    // it. Repeated calls therefore build once, and a call after termination builds afresh.
    if (m_combinedDesign == nullptr) {
        build();
    }
    return true;
}

// Creates the objects in the order they depend on each other: the design, then the hoop model,
// drawer and endless embroidery, then the controller that takes them, then the actions. The
// actions copy the controller pointer when they are made, so calling buildActions before the
// controller exists would leave them with null, or with the earlier controller on a second build.
void CUICEbyApp::build()
{
    m_combinedDesign = new CUICEbyCombinedDesign;
    container().add(m_combinedDesign);
    m_threadBrand = std::make_unique<CUICEbyThreadBrand>(m_combinedDesign);
    container().add(m_threadBrand.get());
    m_modelHoop = new CUICEbyModelHoop(nullptr);
    m_combinedDesign->setHoopModel(m_modelHoop);
    container().add(m_modelHoop);
    m_catalog = new UICUtil::CUIStorageDeviceCatalog(nullptr);
    m_catalog->setEntryTextParameter(kCatalogNodeIndexId);
    m_catalog->setNameWhenNoThumbnail(kNameWhenNoThumbnail);
    // A design's preview is read from its device: off the window thread.
    m_catalog->setThumbnailsAsynchronous(true);
    // Applies the id remembered by setFolderTextParameter, so one given before the catalog existed
    // still takes effect, and it carries over to the catalog of a later build.
    m_catalog->setFolderTextParameter(m_folderTextParameter);
    container().add(m_catalog);
    m_drawer = new CUICEbyDrawer;
    m_drawer->setCombinedDesign(m_combinedDesign);
    m_drawer->setHoopModel(m_modelHoop);
    container().add(m_drawer);
    m_endlessEby = std::make_unique<CUICEbyEndlessEby>(m_combinedDesign, m_modelHoop);
    container().add(m_endlessEby.get());
    m_controller = makeController(m_combinedDesign, m_modelHoop, m_endlessEby.get());
    // The drawer is not among the constructor's arguments, so it is handed over here, before the
    // controller is registered.
    m_controller->setDrawer(m_drawer);
    container().add(m_controller.get());
    // The catalog is made earlier than the controller, so its callback can be connected only from
    // here on.
    m_catalog->setCatalogCB(m_controller.get());
    m_knobActions = new CUICEbyModelIncrementKnobActions(this);
    container().add(m_knobActions);
    buildActions();
    addMachineFunctions();
    addModeActionFactory();
    m_saveRestore = new UICUtil::CUIActionSaveRestoreParams(&parameters());
    container().add(m_saveRestore);
    m_actionCalibrate = new CUIActionEbyCalibrate;
    container().add(m_actionCalibrate);
    m_actionParkModule = new CUIActionEbyParkModule;
    container().add(m_actionParkModule);
    m_runMode = new UICUtil::CUIModelSYMRunMode;
    container().add(m_runMode);
    addSubModeModel();
    m_previousRunMode = new UICUtil::CUIModelSYMPreviousRunMode;
    container().add(m_previousRunMode);
    // Needs both the design and the controller, hence its place near the end.
    m_advisorThing = std::make_unique<CUICEbyStitchAdvisorThing>(m_combinedDesign, m_controller.get());
    container().add(m_advisorThing.get());
    m_activity = new UICUtil::CUIModelValue;
    // The value runs from 0 to 1: onLeave writes 1, while onEnter and a run mode change write 0. A
    // fresh model thus starts in the same state as after entering.
    m_activity->setMinimum(0.0f);
    m_activity->setMaximum(1.0f);
    m_activity->setValue(0.0f);
    container().add(m_activity);
}

// Makes one object per action, registers it and keeps a raw pointer to it. An action added here
// also has to be cleared in forgetObjects, or its member would still hold the old address after
// termination.
void CUICEbyApp::buildActions()
{
    m_actionOK = new CUIActionEbyOK(m_controller.get());
    container().add(m_actionOK);
    m_actionEscape = new CUIActionEbyEscape(m_controller.get());
    container().add(m_actionEscape);
    m_actionEditDesign = new CUIActionEbyEditDesign(m_controller.get());
    container().add(m_actionEditDesign);
    m_actionNewDesign = new CUIActionEbyNewDesign(m_controller.get());
    container().add(m_actionNewDesign);
    m_actionAddDesign = new CUIActionEbyAddDesign(m_controller.get());
    container().add(m_actionAddDesign);
    m_actionEndlessFillHoop = new CUIActionEbyEndlessFillHoop(m_controller.get());
    container().add(m_actionEndlessFillHoop);
    m_actionCheckDesignOutline = new CUIActionEbyCheckDesignOutline(m_controller.get());
    container().add(m_actionCheckDesignOutline);
    m_actionCheckDesignTopLeft = new CUIActionEbyCheckDesignTopLeft(m_controller.get());
    container().add(m_actionCheckDesignTopLeft);
    m_actionCheckDesignTopRight = new CUIActionEbyCheckDesignTopRight(m_controller.get());
    container().add(m_actionCheckDesignTopRight);
    m_actionCheckDesignBottomLeft = new CUIActionEbyCheckDesignBottomLeft(m_controller.get());
    container().add(m_actionCheckDesignBottomLeft);
    m_actionCheckDesignBottomRight = new CUIActionEbyCheckDesignBottomRight(m_controller.get());
    container().add(m_actionCheckDesignBottomRight);
    m_actionCheckDesignCenter = new CUIActionEbyCheckDesignCenter(m_controller.get());
    container().add(m_actionCheckDesignCenter);
    m_actionStitchOut = new CUIActionEbyStitchOut(m_controller.get());
    container().add(m_actionStitchOut);
    m_actionSelectDesignByNumber = new CUIActionEbySelectDesignByNumber(m_controller.get());
    container().add(m_actionSelectDesignByNumber);
    m_actionSkipStitches = new CUIActionEbySkipStitches(m_controller.get());
    container().add(m_actionSkipStitches);
    m_actionGoToUserStitch = new CUIActionEbyGoToUserStitch(m_controller.get());
    container().add(m_actionGoToUserStitch);
    m_actionUndoSkipStitches = new CUIActionEbyUndoSkipStitches(m_controller.get());
    container().add(m_actionUndoSkipStitches);
    // One class serves both positions; the ids 0 and 1 are what the two actions later send in
    // their message.
    m_actionMoveHoopToDefinedPosition0 = new CUIActionEbyMoveHoopToDefinedPosition(m_controller.get(), 0);
    container().add(m_actionMoveHoopToDefinedPosition0);
    m_actionMoveHoopToDefinedPosition1 = new CUIActionEbyMoveHoopToDefinedPosition(m_controller.get(), 1);
    container().add(m_actionMoveHoopToDefinedPosition1);
    m_actionMoveHoopToThreadingPosition = new CUIActionEbyMoveHoopToThreadingPosition(m_controller.get());
    container().add(m_actionMoveHoopToThreadingPosition);
    m_actionMoveHoop = new CUIActionEbyMoveHoop(m_controller.get());
    container().add(m_actionMoveHoop);
    m_actionInitStitchData = new CUIActionEbyInitStitchData(m_controller.get());
    container().add(m_actionInitStitchData);
    m_actionWait = new CUIActionEbyWait(m_controller.get());
    container().add(m_actionWait);
    m_actionAdjustThreadTension = new CUIActionEbyAdjustThreadTension(m_controller.get());
    container().add(m_actionAdjustThreadTension);
    m_actionSaveDesign = new CUIActionEbySaveDesign(m_controller.get());
    container().add(m_actionSaveDesign);
    m_actionDeleteDesign = new CUIActionEbyDeleteDesign(m_controller.get());
    container().add(m_actionDeleteDesign);
    m_actionChangeThreadBrand = new CUIActionEbyChangeThreadBrand(m_controller.get());
    container().add(m_actionChangeThreadBrand);
    m_actionChangeStitchSettings = new CUIActionEbyChangeStitchSettings(m_controller.get());
    container().add(m_actionChangeStitchSettings);
    // Takes the application, unlike its neighbours, because its run calls selectHoop there.
    m_actionSelectHoop = new CUIActionEbySelectHoop(this);
    container().add(m_actionSelectHoop);
    m_actionStartShaper = new CUIActionEbyStartShaper(m_controller.get());
    container().add(m_actionStartShaper);
    m_actionPositionDesign = new CUIActionEbyPositionDesign(m_controller.get());
    container().add(m_actionPositionDesign);
}

// Before the first build and after termination there is no model, and the value is dropped; the
// next build starts again at 0.
void CUICEbyApp::setActivity(float value)
{
    if (m_activity != nullptr) {
        m_activity->setValue(value);
    }
}

// The base class handles the leave first; the 1 written afterwards goes back to 0 in onEnter or
// onRunModeChanged.
void CUICEbyApp::onLeave()
{
    UICUtil::CUIScreenAreaApp::onLeave();
    setActivity(1.0f);
}

// Runs the base class first, then resets the activity, asks for the catalog's device and lets the
// controller resume the stitch-out last.
void CUICEbyApp::onEnter()
{
    UICUtil::CUIScreenAreaApp::onEnter();
    setActivity(0.0f);
    if (m_catalog != nullptr) {
        // The catalog itself leaves a device alone that it shows already.
        m_catalog->acquireDevice(m_catalog->getDeviceName(), PARI::CParameterRef(), true);
    }
    if (m_controller != nullptr) {
        m_controller->resumeStitchOut();
    }
}

// The controller and the run mode models are brought up to date before the base class is told, so
// whatever the base class does finds the models in the new mode. The activity goes back to 0 last.
void CUICEbyApp::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    if (m_controller != nullptr) {
        // The test pattern sub mode selects the test design. Any other sub mode opens the user's
        // folder, but only when the catalog has no device yet, so a device already shown is kept;
        // a missing catalog counts as having none.
        if (subMode == kSubModeUserEbyTestPattern) {
            m_controller->genSelectTestDesign();
        } else if (m_catalog == nullptr || m_catalog->getDevice() == nullptr) {
            m_controller->openUserDesignFolder();
        }
    }
    // One test covers both models, because build creates the two together and forgetObjects clears
    // them together.
    if (m_runMode != nullptr) {
        m_runMode->setRunMode(runMode);
        m_previousRunMode->setRunMode(runMode);
    }
    UICUtil::CUIScreenAreaApp::onRunModeChanged(runMode, subMode);
    setActivity(0.0f);
}

// The base class ends the things first; only then are the pointers to them dropped, which also
// makes the next isReady build again.
void CUICEbyApp::terminateThings()
{
    UICUtil::CUIScreenAreaApp::terminateThings();
    forgetObjects();
}

// Sets the raw pointers to null and deletes nothing, so the null tests elsewhere catch calls that
// come between termination and the next build. The owning members, such as m_threadBrand and
// m_advisorThing, are left as they are.
void CUICEbyApp::forgetObjects()
{
    m_combinedDesign = nullptr;
    m_modelHoop = nullptr;
    m_catalog = nullptr;
    m_drawer = nullptr;
    // The controller is owned: it goes with the next build or the application.
    m_knobActions = nullptr;
    m_actionOK = nullptr;
    m_actionEscape = nullptr;
    m_actionEditDesign = nullptr;
    m_actionNewDesign = nullptr;
    m_actionAddDesign = nullptr;
    m_actionEndlessFillHoop = nullptr;
    m_actionCheckDesignOutline = nullptr;
    m_actionCheckDesignTopLeft = nullptr;
    m_actionCheckDesignTopRight = nullptr;
    m_actionCheckDesignBottomLeft = nullptr;
    m_actionCheckDesignBottomRight = nullptr;
    m_actionCheckDesignCenter = nullptr;
    m_actionStitchOut = nullptr;
    m_actionSelectDesignByNumber = nullptr;
    m_actionSkipStitches = nullptr;
    m_actionGoToUserStitch = nullptr;
    m_actionUndoSkipStitches = nullptr;
    m_actionMoveHoopToDefinedPosition0 = nullptr;
    m_actionMoveHoopToDefinedPosition1 = nullptr;
    m_actionMoveHoopToThreadingPosition = nullptr;
    m_actionMoveHoop = nullptr;
    m_actionInitStitchData = nullptr;
    m_actionWait = nullptr;
    m_actionAdjustThreadTension = nullptr;
    m_actionSaveDesign = nullptr;
    m_actionDeleteDesign = nullptr;
    m_actionChangeThreadBrand = nullptr;
    m_actionChangeStitchSettings = nullptr;
    m_actionSelectHoop = nullptr;
    m_actionStartShaper = nullptr;
    m_actionPositionDesign = nullptr;
    m_actionCalibrate = nullptr;
    m_actionParkModule = nullptr;
    m_saveRestore = nullptr;
    m_runMode = nullptr;
    m_previousRunMode = nullptr;
    m_activity = nullptr;
}

// Each call makes a new action that is neither kept here nor registered with the container, so it
// is the caller's to hold. It captures the present combined design; before a build or after
// termination that is null, and the action's constructor asserts.
CUIActionEbyTransformDesign* CUICEbyApp::createActionTransformDesign(std::int32_t kind)
{
    return new CUIActionEbyTransformDesign(m_combinedDesign, kind);
}

// The id is stored even when there is no catalog, for build to apply later; an existing catalog
// gets it at once.
void CUICEbyApp::setFolderTextParameter(std::int32_t id)
{
    m_folderTextParameter = id;
    if (m_catalog != nullptr) {
        m_catalog->setFolderTextParameter(id);
    }
}

}  // namespace UICEby
