/*
 * Steers the sewing controller through a hierarchical state chart: build and teardown outside,
 * then single or combination mode, then the flow open in that mode. A state's handler picks its
 * events by id, calls the controller for the work and names the next state; what it does not take
 * goes on to OMState::handle. The states share the controller and its one catalog callback, which
 * several flows move to another catalog on entry and back to the main catalog on exit. Reading and
 * writing are split over events, so a flow asks first and goes on when the reader, name or writer
 * arrives.
 */
#include "UICSew/CUICSewControlStates.h"

#include "UICSew/CUICSewControl.h"
#include "UICSew/UICSewEvents.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/UICIEvents.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

namespace UICSew {

namespace {

// The event's token with a reference for the callee.
UICI::CUIConfirmationToken* tokenFor(const OMEvent& event)
{
    // The cast is unchecked, so call this only once the event id has shown that the event carries
    // a token, as the initialize and deinitialize cases do.
    UICI::CUIConfirmationToken* const token = static_cast<const UICI::evUICITokenEvent&>(event).token();
    if (token != nullptr) {
        // The extra reference belongs to initializeStep or deinitializeStep, so the token does not
        // depend on the event living on. An event without a token passes null through to them.
        token->addRef();
    }
    return token;
}

// Unchecked downcast: the enclosing case label on getId() is what makes the type right. The result
// refers into the event, so handlers copy the reader, writer or node out of it before a transition
// action uses them.
template <typename Event> const Event& as(const OMEvent& event)
{
    return static_cast<const Event&>(event);
}

}  // namespace

// A state is handed its parent by reference, and parents stand before their children here. C++
// builds members in the order the class declares them, whatever this list says, so a new state
// must also be declared after its parent.
CUICSewControlChart::CUICSewControlChart(CUICSewControl& owner, OMState& root)
    : UIApp(owner, root),
      uninitialized(owner, UIApp),
      initializing(owner, UIApp),
      ready(owner, UIApp),
      initialized(owner, ready),
      started(owner, ready),
      singleMode(owner, started),
      selectPattern(owner, singleMode),
      selectFamilyPattern(owner, singleMode),
      saveSingle(owner, singleMode),
      savePattern(owner, singleMode),
      deleteSingle(owner, singleMode),
      combiMode(owner, started),
      selectOrRemovePattern(owner, combiMode),
      waitCombinationChanged(owner, combiMode),
      selectUtilityPattern(owner, combiMode),
      combiMode_selectFamilyPattern(owner, combiMode),
      saveCombi(owner, combiMode),
      insertFamilyPattern(owner, combiMode),
      deleteCombi(owner, combiMode),
      loadOrOverwriteDelete(owner, combiMode),
      loadNewCombination(owner, loadOrOverwriteDelete),
      loadSave(owner, loadNewCombination),
      deleteCombination(owner, loadNewCombination),
      overwriteCombination(owner, loadOrOverwriteDelete),
      emptyCombination(owner, loadOrOverwriteDelete),
      uninitializing(owner, UIApp)
{
    // Defaults are the substates a composite state opens with. They chain: a transition to
    // loadOrOverwriteDelete goes on to loadNewCombination and from there to loadSave. The state
    // `started` gets no default here because its own enter() picks one.
    UIApp.setDefault(uninitialized);
    ready.setDefault(initialized);
    singleMode.setDefault(selectPattern);
    combiMode.setDefault(selectOrRemovePattern);
    loadOrOverwriteDelete.setDefault(loadNewCombination);
    loadNewCombination.setDefault(loadSave);
}

// Life cycle.

CUICSewControl_UIApp::CUICSewControl_UIApp(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "UIApp", OMStateKind::Or)
{
}

// The controller's handling for any state comes before the base class, and an event it takes ends
// here.
bool CUICSewControl_UIApp::handle(const OMEvent& event)
{
    if (m_owner.handleInAnyState(event)) {
        return true;
    }
    return OMState::handle(event);
}

CUICSewControl_uninitialized::CUICSewControl_uninitialized(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "uninitialized")
{
}

// The resting state before a build, after a failed build and after the teardown. Only here does a
// terminate event reach onTerminateWhileUninitialized(), and the chart then stays where it is.
bool CUICSewControl_uninitialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UICI::evUICIInitializeId: {
        UICI::CUIConfirmationToken* const token = tokenFor(event);
        // The step only begins the build. Its result comes later as a confirm event, for which
        // `initializing` waits.
        return transitionTo(m_owner.chart().initializing, [this, token] { m_owner.initializeStep(token); });
    }
    case UICI::evUICITerminateId:
        m_owner.onTerminateWhileUninitialized();
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_initializing::CUICSewControl_initializing(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "initializing")
{
}

// A failed build goes back to `uninitialized`, where another initialize event can start it again;
// a successful one opens `ready` in its default `initialized`.
bool CUICSewControl_initializing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UICI::evUICIConfirmFailedId:
        return transitionTo(m_owner.chart().uninitialized);
    case UICI::evUICIConfirmDoneId:
        return transitionTo(m_owner.chart().ready);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_ready::CUICSewControl_ready(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "ready", OMStateKind::Or)
{
}

// Covers both `initialized` and `started`, so a deinitialize event is honoured from whatever flow
// is open. It is tested before handleWhileReady(), which therefore never sees it.
bool CUICSewControl_ready::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UICI::evUICIDeInitializeId: {
        UICI::CUIConfirmationToken* const token = tokenFor(event);
        // Capturing the token by value hands on the reference taken by tokenFor(). The
        // confirmation that ends the teardown is awaited in `uninitializing`.
        return transitionTo(m_owner.chart().uninitializing, [this, token] { m_owner.deinitializeStep(token); });
    }
    default:
        if (m_owner.handleWhileReady(event)) {
            return true;
        }
        return OMState::handle(event);
    }
}

CUICSewControl_initialized::CUICSewControl_initialized(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "initialized")
{
}

bool CUICSewControl_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UICI::evUICIStartId:
        // startThings() runs as the action of this transition, so it belongs to the start alone
        // and not to later changes between single and combination mode.
        return transitionTo(m_owner.chart().started, [this] { m_owner.startThings(); });
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_started::CUICSewControl_started(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "started", OMStateKind::Or)
{
}

// Picks the default substate anew at every entry from the controller's current mode. With a
// combination active the chart opens in combiMode and so in selectOrRemovePattern, otherwise in
// singleMode and so in selectPattern.
void CUICSewControl_started::enter()
{
    CUICSewControlChart& chart = m_owner.chart();
    if (m_owner.isCombinationMode()) {
        setDefault(chart.combiMode);
    } else {
        setDefault(chart.singleMode);
    }
}

bool CUICSewControl_started::handle(const OMEvent& event)
{
    return OMState::handle(event);
}

CUICSewControl_uninitializing::CUICSewControl_uninitializing(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "uninitializing")
{
}

// Only the done confirmation leads out of the teardown; a failed confirmation has no case here,
// unlike in `initializing`.
bool CUICSewControl_uninitializing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UICI::evUICIConfirmDoneId:
        return transitionTo(m_owner.chart().uninitialized);
    default:
        return OMState::handle(event);
    }
}

// Single mode.

CUICSewControl_singleMode::CUICSewControl_singleMode(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "singleMode", OMStateKind::Or)
{
}

void CUICSewControl_singleMode::enter()
{
    m_owner.enterSingleMode();
}

// The change of mode is answered at this level, so it also works out of an open save, delete or
// family flow and not just out of selectPattern.
bool CUICSewControl_singleMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewCombiModeId:
        return transitionTo(m_owner.chart().combiMode);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_selectPattern::CUICSewControl_selectPattern(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "selectPattern")
{
}

// The hub of single mode: the family, save and delete flows start here and return here. Loading a
// pattern, removing a personal one and adding to the history are done in place without leaving.
bool CUICSewControl_selectPattern::handle(const OMEvent& event)
{
    CUICSewControlChart& chart = m_owner.chart();
    switch (event.getId()) {
    case evUICSewLoadCombinationId: {
        const auto& load = as<evUICSewLoadCombination>(event);
        // Single mode does not wait for an answer after a load, unlike an insertion in combination
        // mode, which goes through waitCombinationChanged.
        m_owner.loadSinglePattern(load.getReader(), load.getNode());
        return true;
    }
    case evUICSewRemovePatternFromPersonalProgramId:
        m_owner.deletePersonalEntry();
        return true;
    case evUICSewBeginDeleteId:
        return transitionTo(chart.deleteSingle);
    case evUICSewBeginSaveId:
        return transitionTo(chart.saveSingle);
    case evUICSewAddPatternToPersonalProgramId:
        return transitionTo(chart.savePattern);
    case evUICSewAddPatternToHistoryId:
        m_owner.addRememberedEntryToHistory();
        return true;
    case evUICSewSelectFamilyEntryId: {
        const PCC::CCatalogNodeRef entry = as<evUICSewSelectFamilyEntry>(event).getNode();
        // The node is captured by value, so the action holds its own reference. openFamilyEntry()
        // moves the catalog callback to the family catalog, which the exit of selectFamilyPattern
        // undoes.
        return transitionTo(chart.selectFamilyPattern, [this, entry] { m_owner.openFamilyEntry(entry); });
    }
    case evUICSewSelectCatalogEntryId:
        m_owner.selectCatalogPattern(as<evUICSewSelectCatalogEntry>(event).getNode());
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_selectFamilyPattern::CUICSewControl_selectFamilyPattern(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "selectFamilyPattern")
{
}

// Undoes the callback move made by openFamilyEntry(). Doing it in exit() covers the loaded pattern
// and the error alike, as well as a change of mode in between.
void CUICSewControl_selectFamilyPattern::exit()
{
    m_owner.moveCatalogCB(m_owner.getFamilyCatalog(), m_owner.getMainCatalog());
}

// Waits for the reader of the family entry. Its arrival loads the pattern, an error gives up, and
// both return to selectPattern.
bool CUICSewControl_selectFamilyPattern::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewLoadCombinationId: {
        const auto& load = as<evUICSewLoadCombination>(event);
        const SDDI::CDeviceCatalogReaderRef reader = load.getReader();
        const PCC::CCatalogNodeRef entry = load.getNode();
        return transitionTo(m_owner.chart().selectPattern,
                            [this, reader, entry] { m_owner.loadFamilyPattern(reader, entry); });
    }
    case evUICSewErrorId:
        return transitionTo(m_owner.chart().selectPattern);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_saveSingle::CUICSewControl_saveSingle(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "saveSingle")
{
}

// The callback has to sit on the personal catalog for its choices, names and writers to reach this
// flow. Clearing the selection keeps an entry chosen earlier from counting as the target of the
// new save.
void CUICSewControl_saveSingle::enter()
{
    m_owner.moveCatalogCB(m_owner.getMainCatalog(), m_owner.getPersonalCatalog());
    CUICSewControl::clearSelection(m_owner.getPersonalCatalog());
    m_owner.getSaveProgressModel()->setValue(0.0f);
}

// The mirror of enter(): the arguments are swapped, so the main catalog has the callback again
// whichever way the flow ends.
void CUICSewControl_saveSingle::exit()
{
    m_owner.moveCatalogCB(m_owner.getPersonalCatalog(), m_owner.getMainCatalog());
}

// A save into a new entry takes several events: the save request, then the unique name from which
// the entry is created, then the writer that the pattern is sent to. The state stays open
// afterwards, so only an escape, a change of mode or the teardown leaves it.
bool CUICSewControl_saveSingle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewUniqueEntryNameId:
        m_owner.createSingleEntry(as<evUICSewUniqueEntryName>(event).getName());
        return true;
    case evUICSewEscapeId:
        return transitionTo(m_owner.chart().selectPattern);
    case evUICSewSaveCombinationId:
        m_owner.sendMsgSWCSaveCombination(as<evUICSewSaveCombination>(event).getWriter());
        CUICSewControl::clearSelection(m_owner.getPersonalCatalog());
        // The progress model goes from 0 at entry to 2 as soon as the save message is sent; no
        // answer to the message is awaited.
        m_owner.getSaveProgressModel()->setValue(2.0f);
        return true;
    case evUICSewSaveId:
        m_owner.saveSingleSelected();
        return true;
    case evUICSewSelectCatalogEntryId:
        // Choosing an entry is turned into a save event, so a tap on the list and an explicit save
        // share the one path through saveSingleSelected(). It is handled as an event of its own
        // after this one.
        m_owner.queue(new evUICSewSave);
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_savePattern::CUICSewControl_savePattern(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "savePattern")
{
}

void CUICSewControl_savePattern::enter()
{
    m_owner.beginSavePattern();
}

// The callback is taken from the catalog that getBrowser() answers at this moment, not from a
// fixed one as in saveSingle.
void CUICSewControl_savePattern::exit()
{
    m_owner.moveCatalogCB(m_owner.getBrowser(), m_owner.getMainCatalog());
}

// A one-shot save: unlike saveSingle it closes itself once the writer arrives or an error is
// reported, and it takes no escape event and no catalog choice.
bool CUICSewControl_savePattern::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewUniqueEntryNameId:
        m_owner.createPersonalEntry(as<evUICSewUniqueEntryName>(event).getName());
        return true;
    case evUICSewSaveCombinationId: {
        const SDDI::CDeviceCatalogWriterRef writer = as<evUICSewSaveCombination>(event).getWriter();
        // The save message is sent as the transition's action, with its own copy of the writer
        // reference.
        return transitionTo(m_owner.chart().selectPattern,
                            [this, writer] { m_owner.sendMsgSWCSaveCombination(writer); });
    }
    case evUICSewErrorId:
        return transitionTo(m_owner.chart().selectPattern);
    default:
        return OMState::handle(event);
    }
}

// Common behaviour of deleteSingle and deleteCombi. They differ only in catalog(), the list to
// delete from, and escapeTarget(), the hub to return to; the callback moves and the event handling
// are written once here.
CUICSewControl_deleteFromCatalog::CUICSewControl_deleteFromCatalog(CUICSewControl& owner, OMState& parent,
                                                                   const char* name)
    : CUICSewControl_State(owner, parent, name)
{
}

void CUICSewControl_deleteFromCatalog::enter()
{
    m_owner.moveCatalogCB(m_owner.getMainCatalog(), catalog());
    // Starts without a selection, since deleteSelectedEntry() is given the catalog rather than a
    // node and so depends on what is selected there.
    CUICSewControl::clearSelection(catalog());
}

void CUICSewControl_deleteFromCatalog::exit()
{
    m_owner.moveCatalogCB(catalog(), m_owner.getMainCatalog());
}

// The state remains after a deletion, so several entries can be deleted one after another until
// the user escapes.
bool CUICSewControl_deleteFromCatalog::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewEscapeId:
        return transitionTo(escapeTarget());
    case evUICSewSelectCatalogEntryId:
        // The node carried by the event is not passed on, unlike in deleteCombination and
        // emptyCombination, whose controller calls take it.
        m_owner.deleteSelectedEntry(catalog());
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_deleteSingle::CUICSewControl_deleteSingle(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_deleteFromCatalog(owner, parent, "deleteSingle")
{
}

UICUtil::CUIStorageDeviceCatalog* CUICSewControl_deleteSingle::catalog() const
{
    return m_owner.getPersonalCatalog();
}

OMState& CUICSewControl_deleteSingle::escapeTarget() const
{
    return m_owner.chart().selectPattern;
}

// Combination mode.

CUICSewControl_combiMode::CUICSewControl_combiMode(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "combiMode", OMStateKind::Or)
{
}

void CUICSewControl_combiMode::enter()
{
    m_owner.enterCombinationMode();
}

// Handled for the whole of combination mode, so single mode can be requested while a flow or a
// wait is open.
bool CUICSewControl_combiMode::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewSingleModeId:
        return transitionTo(m_owner.chart().singleMode, [this] {
            // Single mode needs a category to offer. If none was ever chosen, the practical
            // stitches (category 1) are selected without force; a category already chosen is left
            // alone.
            if (!m_owner.isCategoryChosen()) {
                m_owner.selectCategory(CUICSewControl::kCategoryPractical, false);
            }
        });
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_selectOrRemovePattern::CUICSewControl_selectOrRemovePattern(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "selectOrRemovePattern")
{
}

// The hub of combination mode. Requests that change the combination lead to waitCombinationChanged
// or to a state that looks up the pattern first, while save, delete and load open their own flows.
bool CUICSewControl_selectOrRemovePattern::handle(const OMEvent& event)
{
    CUICSewControlChart& chart = m_owner.chart();
    switch (event.getId()) {
    case evUICSewLoadCombinationId: {
        // A full combination takes nothing: there is no answer to wait for.
        if (m_owner.isCombinationFull()) {
            m_owner.traceCombinationFull();
            return true;
        }
        const auto& load = as<evUICSewLoadCombination>(event);
        // The request goes out before the wait begins. That loses no answer: the controller's
        // message handlers run on the window thread between chart steps, so the change is seen
        // only after the new state is entered. The true asks for the history's settings to be
        // restored after the insertion, which the utility and family paths do not.
        m_owner.insertPattern(load.getReader(), load.getNode(), true);
        return transitionTo(chart.waitCombinationChanged);
    }
    case evUICSewSelectUtilityEntryId: {
        const PARI::CParameterRef parameter = as<evUICSewSelectUtilityEntry>(event).getParameter();
        // The catalog search is the transition's action, so its reader or error finds
        // selectUtilityPattern already waiting.
        return transitionTo(chart.selectUtilityPattern, [this, parameter] { m_owner.findUtilityEntry(parameter); });
    }
    case evUICSewModeOverwriteCombinationId:
        return transitionTo(chart.overwriteCombination);
    case evUICSewInsertFamilyEntryId: {
        const PCC::CCatalogNodeRef entry = as<evUICSewInsertFamilyEntry>(event).getNode();
        // Inserting adds the family entry as a further pattern. The select event below opens the
        // same entry but ends in replaceWithFamilyPattern(), so the two need separate states to
        // tell their readers apart.
        return transitionTo(chart.insertFamilyPattern, [this, entry] { m_owner.openFamilyEntry(entry); });
    }
    case evUICSewBeginDeleteId:
        return transitionTo(chart.deleteCombi);
    case evUICSewBeginSaveId:
        return transitionTo(chart.saveCombi);
    case evUICSewSelectFamilyEntryId: {
        const PCC::CCatalogNodeRef entry = as<evUICSewSelectFamilyEntry>(event).getNode();
        return transitionTo(chart.combiMode_selectFamilyPattern, [this, entry] { m_owner.openFamilyEntry(entry); });
    }
    case evUICSewModeDeleteCombinationId:
        // The target lies inside loadOrOverwriteDelete, so that state's entry also attaches the
        // callback to the combination catalog. deleteCombi, reached by the begin-delete event,
        // attaches it by itself.
        return transitionTo(chart.emptyCombination);
    case evUICSewSelectCatalogEntryId:
        m_owner.selectCombinationCatalogEntry(as<evUICSewSelectCatalogEntry>(event).getNode());
        return true;
    case evUICSewRemovePatternId:
        // Removal changes the combination too, so it waits for the change like an insertion, but
        // needs no check for a full one.
        return transitionTo(chart.waitCombinationChanged, [this] { m_owner.removeSelectedPattern(); });
    case evUICSewModeLoadNewCombinationId:
        return transitionTo(chart.loadNewCombination);
    case evUICSewRemoveAllPatternsId:
        // Only asks the question and stays in this state; nothing is waited for, because the user
        // may decline.
        m_owner.confirmRemoveAllPatterns();
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_waitCombinationChanged::CUICSewControl_waitCombinationChanged(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "waitCombinationChanged")
{
}

// Bounds the wait, so that a change that is never reported cannot keep the chart here. Meanwhile
// neither this state nor combiMode takes a pattern choice or removal, so a second edit does not
// start before the first is answered.
void CUICSewControl_waitCombinationChanged::enter()
{
    m_timeout = scheduleTimeout(kTimeoutMs);
}

void CUICSewControl_waitCombinationChanged::exit()
{
    // Stops the timer when the change arrives in time or the mode is left, so it cannot fire into
    // a later state.
    cancelTimeout(m_timeout);
}

bool CUICSewControl_waitCombinationChanged::handle(const OMEvent& event)
{
    // The event is compared with the timeout scheduled by this entry, so a timer from an earlier
    // wait does not end this one.
    if (isTimeout(event, m_timeout)) {
        // This timer has already fired; forgetting it first leaves exit() nothing real to cancel.
        m_timeout = OMNoTimeout;
        // A late snapshot is only traced. Editing goes on in the same hub as after a timely one.
        return transitionTo(m_owner.chart().selectOrRemovePattern, [this] { m_owner.traceSnapshotLate(); });
    }
    switch (event.getId()) {
    case evUICSewCombinationChangedId:
        return transitionTo(m_owner.chart().selectOrRemovePattern);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_selectUtilityPattern::CUICSewControl_selectUtilityPattern(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "selectUtilityPattern")
{
}

// findUtilityEntry() works through the utility catalog; the callback goes back to the main one on
// success and on error.
void CUICSewControl_selectUtilityPattern::exit()
{
    m_owner.moveCatalogCB(m_owner.getUtilityCatalog(), m_owner.getMainCatalog());
}

bool CUICSewControl_selectUtilityPattern::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewLoadCombinationId: {
        const SDDI::CDeviceCatalogReaderRef reader = as<evUICSewLoadCombination>(event).getReader();
        CUICSewControlChart& chart = m_owner.chart();
        // insertPattern() does nothing when the combination is full, so no change would follow and
        // a wait could end only by its timeout. With a maximum of 70, a combination of 70 goes
        // straight back to the hub, while one of 69 goes to the wait. The casts give both branches
        // the common type OMState, which the conditional operator would not find by itself.
        OMState& target = m_owner.isCombinationFull() ? static_cast<OMState&>(chart.selectOrRemovePattern)
                                                      : static_cast<OMState&>(chart.waitCombinationChanged);
        // The empty node says that no catalog entry goes with this pattern; only the reader is
        // passed on.
        return transitionTo(target, [this, reader] { m_owner.insertPattern(reader, {}, false); });
    }
    case evUICSewErrorId:
        return transitionTo(m_owner.chart().selectOrRemovePattern);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_combiMode_selectFamilyPattern::CUICSewControl_combiMode_selectFamilyPattern(CUICSewControl& owner,
                                                                                           OMState& parent)
    : CUICSewControl_State(owner, parent, "combiMode_selectFamilyPattern")
{
}

// As in single mode, gives the callback back to the main catalog however the lookup ends.
void CUICSewControl_combiMode_selectFamilyPattern::exit()
{
    m_owner.moveCatalogCB(m_owner.getFamilyCatalog(), m_owner.getMainCatalog());
}

bool CUICSewControl_combiMode_selectFamilyPattern::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewLoadCombinationId: {
        const auto& load = as<evUICSewLoadCombination>(event);
        const SDDI::CDeviceCatalogReaderRef reader = load.getReader();
        const PCC::CCatalogNodeRef entry = load.getNode();
        // No test for a full combination is needed: a replacement keeps the number of patterns, so
        // 70 stay 70 and a change still follows.
        return transitionTo(m_owner.chart().waitCombinationChanged,
                            [this, reader, entry] { m_owner.replaceWithFamilyPattern(reader, entry); });
    }
    case evUICSewErrorId:
        return transitionTo(m_owner.chart().selectOrRemovePattern);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_saveCombi::CUICSewControl_saveCombi(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "saveCombi")
{
}

// Same preparation as in saveSingle but on the combination catalog, and the save model is reset
// along with the progress.
void CUICSewControl_saveCombi::enter()
{
    m_owner.moveCatalogCB(m_owner.getMainCatalog(), m_owner.getCombinationCatalog());
    CUICSewControl::clearSelection(m_owner.getCombinationCatalog());
    m_owner.getSaveProgressModel()->setValue(0.0f);
    m_owner.getSaveModel()->setValue(0.0f);
}

void CUICSewControl_saveCombi::exit()
{
    // The getter may answer null, which has to be tested before the call; moveCatalogCB() accepts
    // null by itself. Option 1 is thus off after this flow, whether it ended by escape or by a
    // change of mode.
    if (UICUtil::CUIStorageDeviceCatalog* const catalog = m_owner.getCombinationCatalog()) {
        catalog->setOption(1, false);
    }
    m_owner.moveCatalogCB(m_owner.getCombinationCatalog(), m_owner.getMainCatalog());
}

// The same steps as in saveSingle: save request, unique name, writer. The flow stays open after a
// save and is left by escape.
bool CUICSewControl_saveCombi::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewUniqueEntryNameId:
        m_owner.createCombinationEntry(as<evUICSewUniqueEntryName>(event).getName());
        return true;
    case evUICSewEscapeId:
        return transitionTo(m_owner.chart().selectOrRemovePattern);
    case evUICSewSaveCombinationId:
        // The combination counts as unmodified from the moment its writer is there and the save is
        // sent, not from a confirmed write.
        m_owner.setCombinationModified(false);
        m_owner.sendMsgSWCSaveCombination(as<evUICSewSaveCombination>(event).getWriter());
        CUICSewControl::clearSelection(m_owner.getCombinationCatalog());
        m_owner.getSaveProgressModel()->setValue(2.0f);
        return true;
    case evUICSewSaveId:
        m_owner.saveCombinationSelected();
        return true;
    case evUICSewSelectCatalogEntryId:
        m_owner.queue(new evUICSewSave);
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_insertFamilyPattern::CUICSewControl_insertFamilyPattern(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "insertFamilyPattern")
{
}

bool CUICSewControl_insertFamilyPattern::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewLoadCombinationId: {
        const auto& load = as<evUICSewLoadCombination>(event);
        const SDDI::CDeviceCatalogReaderRef reader = load.getReader();
        const PCC::CCatalogNodeRef entry = load.getNode();
        CUICSewControlChart& chart = m_owner.chart();
        // Chosen as for a utility pattern: a full combination takes no insertion and reports no
        // change, so the wait is skipped.
        OMState& target = m_owner.isCombinationFull() ? static_cast<OMState&>(chart.selectOrRemovePattern)
                                                      : static_cast<OMState&>(chart.waitCombinationChanged);
        return transitionTo(target, [this, reader, entry] { m_owner.insertPattern(reader, entry, false); });
    }
    case evUICSewErrorId:
        return transitionTo(m_owner.chart().selectOrRemovePattern);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_deleteCombi::CUICSewControl_deleteCombi(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_deleteFromCatalog(owner, parent, "deleteCombi")
{
}

UICUtil::CUIStorageDeviceCatalog* CUICSewControl_deleteCombi::catalog() const
{
    return m_owner.getCombinationCatalog();
}

OMState& CUICSewControl_deleteCombi::escapeTarget() const
{
    return m_owner.chart().selectOrRemovePattern;
}

CUICSewControl_loadOrOverwriteDelete::CUICSewControl_loadOrOverwriteDelete(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "loadOrOverwriteDelete", OMStateKind::Or)
{
}

// The callback is attached here for the load, overwrite and delete screens together, so they can
// change among themselves without moving it.
void CUICSewControl_loadOrOverwriteDelete::enter()
{
    m_owner.moveCatalogCB(m_owner.getMainCatalog(), m_owner.getCombinationCatalog());
    // Presets the screen's action from the state of the work: 1 when the combination has changes,
    // 0 when it has none. Both lie within the model's range of 0 to 2.
    m_owner.getModelFileAction()->setValue(m_owner.isCombinationModified() ? 1.0f : 0.0f);
}

void CUICSewControl_loadOrOverwriteDelete::exit()
{
    m_owner.moveCatalogCB(m_owner.getCombinationCatalog(), m_owner.getMainCatalog());
}

// Escape and error close the whole group from whichever of its screens is open.
bool CUICSewControl_loadOrOverwriteDelete::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewEscapeId:
    case evUICSewErrorId:
        return transitionTo(m_owner.chart().selectOrRemovePattern);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_loadNewCombination::CUICSewControl_loadNewCombination(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "loadNewCombination", OMStateKind::Or)
{
}

// Serves loadSave and deleteCombination, its two substates. Loading and saving leave the state
// open; the overwrite and delete modes are siblings under the same parent.
bool CUICSewControl_loadNewCombination::handle(const OMEvent& event)
{
    CUICSewControlChart& chart = m_owner.chart();
    switch (event.getId()) {
    case evUICSewUniqueEntryNameId:
        m_owner.createCombinationEntry(as<evUICSewUniqueEntryName>(event).getName());
        return true;
    case evUICSewLoadCombinationId:
        m_owner.loadCombination(as<evUICSewLoadCombination>(event).getReader());
        return true;
    case evUICSewSaveCombinationId:
        m_owner.setCombinationModified(false);
        m_owner.sendMsgSWCSaveCombination(as<evUICSewSaveCombination>(event).getWriter());
        return true;
    case evUICSewModeOverwriteCombinationId:
        return transitionTo(chart.overwriteCombination);
    case evUICSewAddPatternToPersonalProgramId:
        // Here the event saves the combination as a new entry, in spite of its name: after the
        // space check the unique name arrives, createCombinationEntry() makes the entry, and its
        // writer brings the save case above.
        m_owner.checkSpaceAndMakeName();
        return true;
    case evUICSewModeDeleteCombinationId:
        return transitionTo(chart.emptyCombination);
    case evUICSewSelectCatalogEntryId:
        m_owner.openCatalogEntry(as<evUICSewSelectCatalogEntry>(event).getNode());
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_loadSave::CUICSewControl_loadSave(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "loadSave")
{
}

// The only difference from the parent is the way into deleteCombination; the rest is left to
// loadNewCombination.
bool CUICSewControl_loadSave::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewRemovePatternFromPersonalProgramId:
        return transitionTo(m_owner.chart().deleteCombination);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_deleteCombination::CUICSewControl_deleteCombination(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "deleteCombination")
{
}

// A chosen entry is deleted here instead of being opened as the parent would do. The state stays
// for further deletions until the load mode is requested again.
bool CUICSewControl_deleteCombination::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICSewSelectCatalogEntryId:
        m_owner.deleteCombinationEntry(as<evUICSewSelectCatalogEntry>(event).getNode());
        return true;
    case evUICSewModeLoadNewCombinationId:
        // Goes straight to the sibling loadSave and so remains within loadNewCombination.
        return transitionTo(m_owner.chart().loadSave);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_overwriteCombination::CUICSewControl_overwriteCombination(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "overwriteCombination")
{
}

// Overwrites in two ways: with the entry selected in the catalog, or with the entry whose node
// arrives in a choice event. Both come to the writer case, which sends the combination.
bool CUICSewControl_overwriteCombination::handle(const OMEvent& event)
{
    CUICSewControlChart& chart = m_owner.chart();
    switch (event.getId()) {
    case evUICSewUniqueEntryNameId:
        m_owner.createCombinationEntry(as<evUICSewUniqueEntryName>(event).getName());
        return true;
    case evUICSewSaveCombinationId:
        m_owner.setCombinationModified(false);
        m_owner.sendMsgSWCSaveCombination(as<evUICSewSaveCombination>(event).getWriter());
        // Closes the screen after the save by the same route as the user's escape, which
        // loadOrOverwriteDelete answers. Saving from loadNewCombination queues no such event and
        // stays open.
        m_owner.queue(new evUICSewEscape);
        return true;
    case evUICSewAddPatternToPersonalProgramId:
        m_owner.overwriteSelected();
        return true;
    case evUICSewModeDeleteCombinationId:
        return transitionTo(chart.emptyCombination);
    case evUICSewSelectCatalogEntryId:
        m_owner.overwriteEntry(as<evUICSewSelectCatalogEntry>(event).getNode());
        return true;
    case evUICSewModeLoadNewCombinationId:
        return transitionTo(chart.loadNewCombination);
    default:
        return OMState::handle(event);
    }
}

CUICSewControl_emptyCombination::CUICSewControl_emptyCombination(CUICSewControl& owner, OMState& parent)
    : CUICSewControl_State(owner, parent, "emptyCombination")
{
}

// Deletes chosen combinations, with the user's confirmation, and remains open for more. It takes
// no name, reader or writer events, so loading and saving need a change to one of the other two
// modes first.
bool CUICSewControl_emptyCombination::handle(const OMEvent& event)
{
    CUICSewControlChart& chart = m_owner.chart();
    switch (event.getId()) {
    case evUICSewModeOverwriteCombinationId:
        return transitionTo(chart.overwriteCombination);
    case evUICSewSelectCatalogEntryId:
        m_owner.deleteAfterConfirm(as<evUICSewSelectCatalogEntry>(event).getNode());
        return true;
    case evUICSewModeLoadNewCombinationId:
        return transitionTo(chart.loadNewCombination);
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICSew
