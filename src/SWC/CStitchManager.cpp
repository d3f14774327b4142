/*
 * Carries out the stitch manager's requests and the actions of its states. Requests for editing,
 * selection changes, post-processing and tie-up stitches are posted as events, while quitting
 * editing is a triggered operation that runs before the call returns. Starting to sew uses either
 * way, depending on the configuration. The states then call back into the action methods here,
 * which reach the machine through m_controller and the combination through the processor it hands
 * out. Operations that reset the sewing worker remember its answer and queue the tie-up release
 * last.
 */
#include "SWC/CStitchManager.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/ControllerParts.h"
#include "SWC/ISewingController.h"

#include "PARI/CParameter.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "USPI/IUniversalSewingProcessor.h"

#include "OSSI/Assert.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

// Each event class has its own pool, so getUsedCount answers for that one class and a pending
// event of another kind does not block a request.
MMU_DEFINE_POOLED_CLASS(evSWCEnterEditing, "evSWCEnterEditing", 8);
MMU_DEFINE_POOLED_CLASS(evSWCStartSewing, "evSWCStartSewing", 8);
MMU_DEFINE_POOLED_CLASS(evSwcPostProcessing, "evSwcPostProcessing", 8);
MMU_DEFINE_POOLED_CLASS(evSWCSelectionInvalidated, "evSWCSelectionInvalidated", 8);
MMU_DEFINE_POOLED_CLASS(evSWCSelectionValidated, "evSWCSelectionValidated", 8);
MMU_DEFINE_POOLED_CLASS(evSwcReadyToConfirmStartSewing, "evSwcReadyToConfirmStartSewing", 8);
MMU_DEFINE_POOLED_CLASS(evSwcReleaseTieUpStitches, "evSwcReleaseTieUpStitches", 8);

namespace {

constexpr const char* kCStitchManagerSource = "CStitchManager";

// Queues a new event on the manager and raises an assertion if gen refuses it. Each caller passes
// a different fixed number, 101 to 107, as the line, so the assertion tells which request failed.
template <typename Event> void post(CStitchManager& target, std::int32_t line, std::int32_t argument = 0)
{
    if (!target.gen(new Event(argument))) {
        ::assertionFailed(kCStitchManagerSource, line);
    }
}

// Stays at -1 if the processor leaves the position untouched; segment and action are fetched only
// because the call needs them.
std::int32_t currentPatternIndex(USPI::IUniversalSewingProcessor& processor)
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    processor.getActualPosition(pattern, segment, action);
    return pattern;
}

}  // namespace

// The states are members that take their parent by reference, so a parent has to be declared
// before its children in the class: working first, then sewing and editing, then the two children
// of editing.
CStitchManager::CStitchManager(OMThread* thread)
    : OMReactive(thread),
      m_working(*this, getRootState()),
      m_sewing(*this, m_working),
      m_editingState(*this, m_working),
      m_selected(*this, m_editingState),
      m_deselected(*this, m_editingState)
{
    // The defaults decide where a first entry ends: ROOT leads to working and on to sewing, and
    // editing without history leads to selected.
    getRootState().setDefault(m_working);
    m_working.setDefault(m_sewing);
    m_editingState.setDefault(m_selected);
    // The states keep plain pointers to their targets and use them without a null test, so this
    // wiring must be complete before startBehavior lets in the first event.
    m_working.setSewing(m_sewing);
    m_sewing.setSelected(m_selected);
    m_editingState.setSewing(m_sewing);
    m_selected.setTargets(m_sewing, m_deselected);
    m_deselected.setTargets(m_sewing, m_selected);
}

CStitchManager::~CStitchManager() = default;

bool CStitchManager::startBehavior()
{
    if (!OMReactive::startBehavior()) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault, " CStitchManager::startBehavior() failed !!!");
        return false;
    }
    return true;
}

// Gives null without a controller. A non-null result therefore also proves that m_controller is
// set, and several methods below use m_controller unchecked after testing only the processor.
USPI::IUniversalSewingProcessor* CStitchManager::processor()
{
    return m_controller == nullptr ? nullptr : m_controller->getItsIUniversalSewingProcessor();
}

bool CStitchManager::rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp != nullptr && usp->rewind(pattern, segment, action, 0);
}

// Requests

void CStitchManager::enterEditing()
{
    // One pending event is enough, as a second would ask for the same change.
    if (evSWCEnterEditing::getUsedCount() == 0) {
        post<evSWCEnterEditing>(*this, 101);
    }
}

void CStitchManager::invalidateSelection()
{
    post<evSWCSelectionInvalidated>(*this, 102);
}

void CStitchManager::validateSelection()
{
    post<evSWCSelectionValidated>(*this, 103);
}

// Drops the request if one is already pending, even a forced one. Otherwise force only lifts the
// ban on post-processing while the machine runs.
void CStitchManager::requestPostProcessing(bool force)
{
    if (evSwcPostProcessing::getUsedCount() != 0) {
        return;
    }
    if (!force && m_controller != nullptr && m_controller->isMachineRunning()) {
        return;
    }
    post<evSwcPostProcessing>(*this, 104);
}

void CStitchManager::releaseTieUpStitches()
{
    if (evSwcReleaseTieUpStitches::getUsedCount() == 0) {
        post<evSwcReleaseTieUpStitches>(*this, 105);
    }
}

// With events configured, the start takes two passes through the queue: evSWCStartSewing lets the
// current state prepare, then evSwcReadyToConfirmStartSewing brings the confirmation. Without a
// controller or configuration, or with the option off, the trigger does both before returning.
void CStitchManager::startSewing(std::int32_t argument)
{
    const CSwcConfiguration* configuration = m_controller == nullptr ? nullptr : m_controller->getConfiguration();
    if (configuration != nullptr && configuration->getUseEventsForNotifyImmediatelyBeforeStart()) {
        post<evSWCStartSewing>(*this, 106, argument);
        return;
    }
    CStitchManagerEvent trigger(toSwcStartSewingId, argument);
    takeTrigger(trigger);
}

// Only the editing state names this trigger, so it covers both selected and deselected.
void CStitchManager::toSwcQuitEditing()
{
    CStitchManagerEvent trigger(toSwcQuitEditingId, 0);
    takeTrigger(trigger);
}

// Hook for a derived class; this version does no more than report itself through
// traceBaseDoesNothing. The same goes for leaveCombinationMode.
void CStitchManager::enterCombinationMode()
{
    traceBaseDoesNothing("CStitchManager::enterCombinationMode");
}

void CStitchManager::leaveCombinationMode()
{
    traceBaseDoesNothing("CStitchManager::leaveCombinationMode");
}

// State actions

void CStitchManager::enterDeselected()
{
    m_selectionInvalid = true;
    if (m_controller != nullptr) {
        m_controller->publishElementPointerIndex(0);
    }
}

void CStitchManager::exitDeselected()
{
    m_selectionInvalid = false;
    if (m_controller != nullptr) {
        m_controller->publishElementPointerIndex(0);
    }
}

// Second half of a queued start: the argument travels on in a new event, which the working state
// answers with confirmReadyForStart.
void CStitchManager::queueReadyToConfirm(std::int32_t argument)
{
    post<evSwcReadyToConfirmStartSewing>(*this, 107, argument);
}

void CStitchManager::confirmReadyForStart(std::int32_t argument)
{
    if (m_controller != nullptr) {
        m_controller->confirmReadyForStart(argument);
    }
}

void CStitchManager::insertTieUpStitches()
{
    if (m_controller != nullptr) {
        m_controller->insertTieUpStitches(false);
    }
}

void CStitchManager::notifyMachineStarted()
{
    if (m_controller != nullptr) {
        m_controller->notifyMachineStarted();
    }
}

// Moves to the special segment if the processor finds one; otherwise the position stays as it was.
void CStitchManager::rewindToSpecialSegment()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    if (!usp->findSpecialSegment(pattern, segment, action)) {
        return;
    }
    rewind(pattern, segment, action);
    // A negative action means the position names no single action, so the combination is
    // initialised at the pattern. For example, a result of 2, 1, -1 calls initCombination(2),
    // while 2, 1, 0 calls forceProcessTrigger.
    if (action < 0) {
        m_controller->initCombination(pattern);
    } else {
        m_controller->forceProcessTrigger();
    }
}

// Prepares a start from the deselected state: goes back to the beginning of the current pattern,
// restarts the combination there, and then lets a special segment, if found, override that
// position.
void CStitchManager::selectCurrentPattern()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    // All three values start as the current pattern index, so for pattern 3 getPositionDetail is
    // called with 3, 3, 3. Only what it leaves in pattern is used afterwards.
    std::int32_t pattern = currentPatternIndex(*usp);
    std::int32_t segment = pattern;
    std::int32_t action = pattern;
    usp->getPositionDetail(pattern, segment, action);
    rewind(pattern, -1, -1);
    m_controller->setCommandSourcePosition(pattern);
    m_controller->restartCombination(1);
    rewindToSpecialSegment();
}

void CStitchManager::postProcess()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    // Read before the processor's postProcess, so that the restart below goes to the pattern that
    // was current before that call.
    const std::int32_t pattern = currentPatternIndex(*usp);
    if (!usp->postProcess()) {
        return;
    }
    // A missing starter only skips the restart; axes and thread tension are still brought up to
    // date.
    if (CSwcCombinationStarter* starter = m_controller->getCombinationStarter()) {
        starter->restartAt(pattern, -1, -1, 0);
    }
    m_controller->selectPatternForAxes(0);
    m_controller->updateThreadTension();
}

// Operations on the combination

bool CStitchManager::resetWorker()
{
    return m_controller != nullptr && m_controller->resetSewingWorker(false);
}

bool CStitchManager::changeParameter(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        return false;
    }
    // The event is only queued, so the processor changes the parameter before the state machine
    // takes up editing. Editing is requested even if the processor then refuses the change.
    enterEditing();
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp != nullptr && usp->changeParameter(parameter);
}

bool CStitchManager::loadNewCombination(USP::CCombination* combination)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr || !usp->loadNewCombination(combination)) {
        return false;
    }
    finishLoad(*usp);
    return true;
}

bool CStitchManager::loadNewCombination(SDDI::CDeviceCatalogReader& reader)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return false;
    }
    // The processor reads the whole combination and makes it the loaded one;
    // in combination mode its patterns become the combination built so far.
    if (!usp->loadNewCombinationFrom(reader)) {
        return false;
    }
    finishLoad(*usp);
    return true;
}

// Both load overloads end here, after the processor has accepted the combination; they have tested
// the processor, so m_controller is set.
void CStitchManager::finishLoad(USPI::IUniversalSewingProcessor& loaded)
{
    USPI::IUniversalSewingProcessor* usp = &loaded;
    const bool tieUp = resetWorker();
    const PARI::CParameterRef mode = usp->getControlLinkParameter(Param::SEW_LENGTH_CONTROL_MODE, -1, -1, -1);
    CSwcCombinationStarter* starter = m_controller->getCombinationStarter();
    // The set test comes first because getValue is dereferenced below. An unset mode or a missing
    // starter leaves the start position alone.
    if (PARI::isParameterValueSet(mode) && starter != nullptr) {
        // The length control mode picks the pattern to start at: mode 5, for instance, goes to
        // startAtLmsPattern and mode 7 to startAtMmCounterPattern. Values outside 1 to 7 start
        // nothing.
        switch (mode->getValue()->getLong()) {
        case 1:
        case 5:
            starter->startAtLmsPattern();
            break;
        case 2:
        case 3:
            starter->startAtStitchCounterPattern();
            break;
        case 4:
            starter->startAtManualPattern();
            break;
        case 6:
        case 7:
            starter->startAtMmCounterPattern();
            break;
        default:
            break;
        }
    }
    // Queued last, so the stitches are inserted only after the start pattern has been chosen.
    if (tieUp) {
        releaseTieUpStitches();
    }
}

// Works on the controller passed in, not on m_controller. A null controller returns before any
// event is queued; with a missing processor, editing is still requested and the result is false.
bool CStitchManager::loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex,
                                          ISewingController* controller)
{
    if (controller == nullptr) {
        return false;
    }
    enterEditing();
    // Must follow enterEditing: only the selected state takes the invalidation, and from sewing
    // the machine gets there through the editing event queued before it.
    if (isSelectionInvalidatedByEdit()) {
        invalidateSelection();
    }
    const bool tieUp = controller->resetSewingWorker(false);
    bool inserted = false;
    {
        TCSI::CTraceScope scope(TCSI::Channel::SWC_Time, TCSI::kInfo, TCSI::kDefault,
                                "SWC::CStitchManager::loadAndInsertPattern()");
        if (USPI::IUniversalSewingProcessor* usp = controller->getItsIUniversalSewingProcessor()) {
            inserted = usp->loadAndInsertPattern(reader, patternIndex);
        }
    }
    if (tieUp) {
        releaseTieUpStitches();
    }
    return inserted;
}

// Follows the order of loadAndInsertPattern, but posts no selection event.
bool CStitchManager::loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex,
                                                      ISewingController* controller)
{
    if (controller == nullptr) {
        return false;
    }
    enterEditing();
    const bool tieUp = controller->resetSewingWorker(false);
    bool replaced = false;
    if (USPI::IUniversalSewingProcessor* usp = controller->getItsIUniversalSewingProcessor()) {
        replaced = usp->loadCombinationAndReplacePattern(reader, patternIndex);
    }
    if (tieUp) {
        releaseTieUpStitches();
    }
    return replaced;
}

bool CStitchManager::removePatternFromCombination(std::int32_t patternIndex, ISewingController* controller)
{
    // The null test comes first so that a missing controller does not write the trace line of
    // checkNotRunning. This operation does not reset the worker; it refuses to run while the
    // machine is running.
    if (controller == nullptr || !checkNotRunning(controller)) {
        return false;
    }
    enterEditing();
    if (isSelectionInvalidatedByEdit()) {
        invalidateSelection();
    }
    USPI::IUniversalSewingProcessor* usp = controller->getItsIUniversalSewingProcessor();
    return usp != nullptr && usp->removePatternFromCombination(patternIndex);
}

// The worker is reset before the processor moves, and the tie-up release is queued after it.
void CStitchManager::rewindToStart()
{
    const bool tieUp = resetWorker();
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->rewindToStart();
    }
    if (tieUp) {
        releaseTieUpStitches();
    }
}

void CStitchManager::resetStitchSettings(std::int32_t level, std::int32_t argument)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    // The needle position flag is cleared only at standstill; during a run it keeps its value.
    if (!m_controller->isMachineRunning()) {
        m_controller->setNeedlePositionCorrected(false);
    }
    usp->clearParameterLayer(level, argument != 0, -1);
    // Read after the layer has been cleared, so the axes get the range that holds without the
    // removed values. The X range and the coordinate differences follow from there.
    m_controller->applyAllowedNeedleBarRange(PARI::getParameter(Param::VXK_ALLOWED_NEEDLE_BAR_RANGE), false);
    m_controller->updateRestrictedRangeX(false);
    m_controller->requestMaxDifferenceCoordsRecalculation(0);
}

// Like the other save methods below, does nothing without a processor, and the caller gets no sign
// of it.
void CStitchManager::saveCombination(SDDI::CDeviceCatalogWriter& writer)
{
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->saveCombination(writer);
    }
}

void CStitchManager::saveCombinationAsExp(bool useDedicatedName)
{
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->saveCombinationAsExp(useDedicatedName);
    }
}

void CStitchManager::saveParameterLayerTempToUser()
{
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->saveParameterLayerTempToUser();
    }
}

void CStitchManager::saveStitchSettings()
{
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->saveSettings();
    }
}

// Calls the controller's own enter or leave method again for the mode it is already in.
void CStitchManager::reapplyCombinationMode()
{
    if (m_controller == nullptr) {
        return;
    }
    if (m_controller->isCombinationMode()) {
        m_controller->enterCombinationMode();
    } else {
        m_controller->leaveCombinationMode();
    }
}

// The placeholder replaces whatever name held, both without a processor and when the processor
// reports no name.
void CStitchManager::getCombinationName(std::string& name)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr || !usp->getCombinationName(name)) {
        name = "no combination loaded....";
    }
}

std::int32_t CStitchManager::getCombinationId()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    // Keeps the low 16 bits as an unsigned value: 65541 becomes 5 and -1 becomes 65535. A result
    // of 0 can also mean that there is no processor.
    return usp == nullptr ? 0 : static_cast<std::int32_t>(static_cast<std::uint16_t>(usp->getCombinationObjectId()));
}

bool CStitchManager::checkNotRunning(ISewingController* controller)
{
    if (controller != nullptr && !controller->isMachineRunning()) {
        return true;
    }
    TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, "machine is running --> function NOT supported");
    return false;
}

// Decides from the rewind mode parameter whether an edit makes the selection invalid. An
// unreadable parameter counts as yes, 0 as no, and 2 as yes only if the processor reports an empty
// combination; other values mean yes.
bool CStitchManager::isSelectionInvalidatedByEdit()
{
    std::int32_t mode = 0;
    if (!PARI::getLongParameterValue(Param::SEW_COMBINATION_REWIND_IMPLIZIT_MODE, mode)) {
        return true;
    }
    if (mode == 0) {
        return false;
    }
    if (mode == 2) {
        USPI::IUniversalSewingProcessor* usp = processor();
        return usp != nullptr && usp->isCombinationEmpty();
    }
    return true;
}

}  // namespace SWC
