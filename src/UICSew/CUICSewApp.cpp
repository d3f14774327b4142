/*
 * Builds and runs the things behind the sewing windows. isReady makes the controller first, then
 * the actions, models and advisor, and hands them to the container. The later steps move the
 * presence value between 0 and 1 around the base class's own work, and a run-mode change also lets
 * the controller choose a first category. terminateThings clears the plain pointers, while
 * controller, advisor and error handler stay until the destructor. The thumbnail size and the
 * error handler's owner are shared by the applications of the process.
 */
#include "UICSew/CUICSewApp.h"

#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewModelFootList.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchAdvisor.h"
#include "UICSew/CUICSewStitchSnapshot.h"
#include "UICSew/CUIActionSewAddPatternToPersonalProgram.h"
#include "UICSew/CUIActionSewClearStitchSettings.h"
#include "UICSew/CUIActionSewEscape.h"
#include "UICSew/CUIActionSewModeDeleteCombination.h"
#include "UICSew/CUIActionSewModeLoadNewCombination.h"
#include "UICSew/CUIActionSewModeOverwriteCombination.h"
#include "UICSew/CUIActionSewRemoveAllPatterns.h"
#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICSew/CUIActionSewRemovePatternFromPersonalProgram.h"
#include "UICSew/CUIActionSewResetStitchSettings.h"
#include "UICSew/CUIActionSewRewindToStart.h"
#include "UICSew/CUIActionSewSaveStitchSettings.h"
#include "UICSew/CUIActionSewShowStitchAdvisor.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamRevertAndSave.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelValue.h"

#include "kit/PegPresentationManager.h"

namespace UICSew {

// References, not copies: a colour set through this class changes the one the snapshots use, and
// the other way round.
UIF::CUIFColor& CUICSewApp::stitchLineColor = CUICSewStitchSnapshot::stitchLineColor;
UIF::CUIFColor& CUICSewApp::forbiddenRangeColor = CUICSewStitchSnapshot::forbiddenRangeColor;
CUICSewApp* CUICSewApp::s_errorHandlerOwner = nullptr;
std::int32_t CUICSewApp::s_defaultThumbnailWidth = 0;
std::int32_t CUICSewApp::s_defaultThumbnailHeight = 0;

CUICSewApp::CUICSewApp() = default;

CUICSewApp::~CUICSewApp()
{
    // Frees the process-wide slot, so that an application built later can make an error handler
    // again.
    if (s_errorHandlerOwner == this) {
        s_errorHandlerOwner = nullptr;
    }
    // The container has a plain pointer to the controller, which m_controller deletes after this
    // body has run, so the container must let go of it here.
    if (m_controller != nullptr) {
        container().remove(m_controller.get());
    }
    if (m_advisor != nullptr) {
        // Out of the container first: its end would reach a released advisor.
        container().remove(m_advisor);
        m_advisor->release();
    }
}

bool CUICSewApp::isReady()
{
    // The controller doubles as the mark of a finished build: further calls skip the block and
    // just return true, so nothing is made or registered twice.
    if (m_controller == nullptr) {
        m_controller = std::make_unique<CUICSewControl>();
        container().add(m_controller.get());
        CUICSewControl* const control = m_controller.get();
        // Registers the thing and gives it back with its own type, so that one line can make,
        // register and store it.
        auto add = [this](auto* thing) {
            container().add(thing);
            return thing;
        };
        m_addToPersonal = add(new CUIActionSewAddPatternToPersonalProgram(control));
        m_removeFromPersonal = add(new CUIActionSewRemovePatternFromPersonalProgram(control));
        m_overwriteMode = add(new CUIActionSewModeOverwriteCombination(control));
        m_loadMode = add(new CUIActionSewModeLoadNewCombination(control));
        m_deleteMode = add(new CUIActionSewModeDeleteCombination(control));
        m_escape = add(new CUIActionSewEscape(control));
        m_removePattern = add(new CUIActionSewRemovePattern(control));
        m_removeAll = add(new CUIActionSewRemoveAllPatterns(control));
        m_applyAndSave = new UICUtil::CUIActionParamApplyAndSave;
        container().add(m_applyAndSave);
        m_revertAndSave = new UICUtil::CUIActionParamRevertAndSave;
        container().add(m_revertAndSave);
        m_footWarning = add(new CUICSewModelPresserFootWarning(&parameters()));
        addMachineFunctions();
        addSubModeModel();
        m_runMode = new UICUtil::CUIModelSYMRunMode;
        container().add(m_runMode);
        m_previousRunMode = new UICUtil::CUIModelSYMPreviousRunMode;
        container().add(m_previousRunMode);
        addModeActionFactory();
        m_stitchWidth = add(new CUICSewModelStitchWidth(&parameters()));
        m_stitchLength = add(new CUICSewModelStitchLength(&parameters()));
        m_saveRestore = new UICUtil::CUIActionSaveRestoreParams(&parameters());
        container().add(m_saveRestore);
        m_lengthControl = add(new CUICSewModelHasLengthControlFeature(&parameters()));
        m_manualSegment = add(new CUICSewModelIsManualSegmentFeatureActive(&parameters()));
        m_rewind = add(new CUIActionSewRewindToStart);
        m_saveStitchSettings = add(new CUIActionSewSaveStitchSettings);
        m_resetStitchSettings = add(new CUIActionSewResetStitchSettings);
        m_clearStitchSettings = add(new CUIActionSewClearStitchSettings(control));
        // The advisor takes part in the life cycle as the sub-application's thing; the application keeps its
        // own reference.
        container().add(stitchAdvisor());
        // The controller exists by now, so stitchAdvisor() returns the same non-null advisor that
        // was just registered, and the action's own check passes.
        m_showAdvisor = add(new CUIActionSewShowStitchAdvisor(stitchAdvisor()));
        m_footList = add(new CUICSewModelFootList);
        m_presence = new UICUtil::CUIModelValue;
        m_presence->setMinimum(0.0f);
        m_presence->setMaximum(1.0f);
        m_presence->setValue(0.0f);
        container().add(m_presence);
        // Listens on the thread of the build (the window thread).
        if (s_errorHandlerOwner == nullptr) {
            m_errorHandler = std::make_unique<CUICSewErrorHandler>();
            s_errorHandlerOwner = this;
        }
    }
    return true;
}

// Does nothing before the build and after terminateThings, when there is no presence model; the
// steps may therefore call it without a test.
void CUICSewApp::setPresence(float value)
{
    if (m_presence != nullptr) {
        m_presence->setValue(value);
    }
}

void CUICSewApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    const PegPresentationManager* const screen = PegThing::presentation();
    // Skipped once a width is known. On a screen of 800 by 480 the width is 800 * 3 / 4 = 600 and
    // the height 480 / 9 = 53; multiplying first matters, as 3 / 4 alone is 0 in whole numbers.
    if (s_defaultThumbnailWidth == 0 && screen != nullptr) {
        // Rounded toward zero.
        s_defaultThumbnailWidth = screen->getRect().width() * 3 / 4;
        s_defaultThumbnailHeight = screen->getRect().height() / 9;
    }
    setPresence(1.0f);
    // The limit is handed over at each initialisation, so one set later with setStitchHistoryLimit
    // counts from the next initialisation on.
    if (m_controller != nullptr) {
        m_controller->setHistoryMaximum(m_stitchHistoryLimit);
    }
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
    // The two run-mode models are made and cleared together, so one test covers both.
    if (m_runMode != nullptr) {
        m_runMode->setRunMode(runMode);
        m_previousRunMode->setRunMode(runMode);
    }
    UICUtil::CUIScreenAreaApp::onRunModeChanged(runMode, subMode);
    setPresence(0.0f);
    // The first practical pattern unless one was chosen before.
    if (m_controller != nullptr) {
        // With force false this keeps a pattern that is already remembered. Without one, and
        // outside combination mode, it opens the practical category at catalogue index 1 and
        // selects that entry.
        m_controller->selectCategory(CUICSewControl::kCategoryPractical, false);
    }
}

void CUICSewApp::terminateThings()
{
    // The base runs first, while the members still point to their things. The things drop their
    // hold on themselves at their end, so the pointers must be null afterwards for the getters to
    // report that nothing is there.
    UICUtil::CUIScreenAreaApp::terminateThings();
    m_applyAndSave = nullptr;
    m_revertAndSave = nullptr;
    m_runMode = nullptr;
    m_previousRunMode = nullptr;
    m_saveRestore = nullptr;
    m_presence = nullptr;
    m_addToPersonal = nullptr;
    m_removeFromPersonal = nullptr;
    m_overwriteMode = nullptr;
    m_loadMode = nullptr;
    m_deleteMode = nullptr;
    m_escape = nullptr;
    m_removePattern = nullptr;
    m_removeAll = nullptr;
    m_rewind = nullptr;
    m_saveStitchSettings = nullptr;
    m_resetStitchSettings = nullptr;
    m_clearStitchSettings = nullptr;
    m_showAdvisor = nullptr;
    m_footWarning = nullptr;
    m_stitchWidth = nullptr;
    m_stitchLength = nullptr;
    m_lengthControl = nullptr;
    m_manualSegment = nullptr;
    m_footList = nullptr;
}

CUICSewStitchAdvisor* CUICSewApp::stitchAdvisor()
{
    // Made with the controller, which selects the techniques' patterns.
    if (m_advisor == nullptr && m_controller != nullptr) {
        m_advisor = new CUICSewStitchAdvisor(m_controller.get());
        // The application's own reference, given back in the destructor. That happens before
        // m_controller is destroyed, which matters because the advisor was given a plain pointer
        // to the controller.
        m_advisor->retain();
        m_advisor->setControllerValueModel(controllerValueModel());
    }
    return m_advisor;
}

}  // namespace UICSew
