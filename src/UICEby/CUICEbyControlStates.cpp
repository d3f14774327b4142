// The states of the embroidery controller's chart up to the stitch-out: the life cycle, the design creation and editing
// screens, the checks against the hoop, the recalculations, saving and deleting; and the chart that holds them all.
#include "UICEby/CUICEbyControlStates.h"

#include "UICEby/CUICEbyControl.h"
#include "UICEby/UICEbyEvents.h"

#include "UICI/CUIConfirmationToken.h"

namespace UICEby {

namespace {

// The event's token with a reference for the callee.
UICI::CUIConfirmationToken* tokenFor(const OMEvent& event)
{
    // The cast is unchecked, so call this only for events that carry a token; here those are the
    // initialize and de-initialize events, whose id the caller's switch has already matched. A
    // null token comes back as null with no reference taken.
    UICI::CUIConfirmationToken* const token = static_cast<const UICI::evUICITokenEvent&>(event).token();
    if (token != nullptr) {
        token->addRef();
    }
    return token;
}

// The modes the states set on entry.
constexpr std::int32_t kModeDesignList = 0;
constexpr std::int32_t kModeByNumber = 1;
constexpr std::int32_t kModeSaveDesign = 2;
constexpr std::int32_t kModeSaving = 3;
// Two delete modes, one for each way into deleting: 4 is set by createDesign_deleteDesign, reached
// from the design selection, and 5 by deleteDesign, which lives inside saveDeleteDesign.
constexpr std::int32_t kModeDeleteFromSelection = 4;
constexpr std::int32_t kModeDeleteFromSave = 5;
constexpr std::int32_t kModeEditDesign = 6;
constexpr std::int32_t kModeCheckPositions = 12;
constexpr std::int32_t kModeThreadBrand = 22;
constexpr std::int32_t kModeStitchSettings = 24;
constexpr std::int32_t kModeEndlessPrepare = 27;
// Set by the action of the load transition in CEbyChooseDesignState, not by a state's entry;
// editDesign, the target of that transition, then sets its own mode 6.
constexpr std::int32_t kModeTakingDesign = 28;
constexpr std::int32_t kModeShaping = 32;
constexpr std::int32_t kModeBoundingBox = 33;

// The drawing modes of the drawer.
constexpr std::int32_t kDrawEdit = 0;

// In milliseconds, so 80 seconds. The time starts when the saving state is entered; if it runs out
// there, the chart goes back to saveDesign through onSaveTimeout.
constexpr std::uint32_t kSavingMs = 80000;

}  // namespace

// ---- bases

CEbyControlState::CEbyControlState(CUICEbyControl& owner, OMState& parent, const char* name)
    : OMState(parent, name), m_owner(owner)
{
}

// Looked up on each call and not stored, because the states are members of the chart and are built
// while the chart is still under construction. Use it in handlers, not in state constructors.
CUICEbyControlChart& CEbyControlState::chart() const
{
    return m_owner.chart();
}

CEbyModeState::CEbyModeState(CUICEbyControl& owner, OMState& parent, const char* name, std::int32_t mode)
    : CEbyControlState(owner, parent, name), m_mode(mode)
{
}

void CEbyModeState::enter()
{
    owner().setMode(m_mode);
}

// Moves on as soon as the null event comes, so no outside trigger is needed to pass through. The
// next state is linked by the chart's constructor after all states exist; while there is no link,
// the event takes the ordinary path.
bool CEbyTransientState::handle(const OMEvent& event)
{
    if (event.isNull() && m_next != nullptr) {
        return transitionTo(*m_next);
    }
    return OMState::handle(event);
}

// The two flags act at opposite ends of the state: record goes to startRecalculation on entry,
// postProcess to endRecalculation on exit. The save path passes true for both, apply and the
// shaper true and false, the endless fill false for both.
CEbyRecalculationState::CEbyRecalculationState(CUICEbyControl& owner, OMState& parent, const char* name, bool record,
                                               bool postProcess)
    : CEbyControlState(owner, parent, name), m_record(record), m_postProcess(postProcess)
{
}

void CEbyRecalculationState::enter()
{
    owner().startRecalculation(m_record);
}

// Being the exit action, this runs however the state is left: on the OK that leads onward, or on
// an escape taken by the enclosing state. A started recalculation is thus ended in both cases.
void CEbyRecalculationState::exit()
{
    owner().endRecalculation(m_postProcess);
}

// ---- the life cycle

CUICEbyControl_EbyControl::CUICEbyControl_EbyControl(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "EbyControl")
{
}

// The outermost state, and so the last stop for events that the inner states hand on through
// OMState::handle. A case added here applies wherever no inner state takes the event first.
bool CUICEbyControl_EbyControl::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyTerminateId:
        owner().onTerminateEvent();
        return true;
    // Reached only when no inner state has taken the change. editDesign,
    // checkDesignOutlineOrBoundingBox and BoundingBox answer the same event themselves and return
    // true, so this handler does not run for them.
    case evUICEbyDesignChangedId:
        owner().onDesignChangedEvent();
        return true;
    case evUICEbyModuleAttachmentChangedId:
        // Only the states that say whether the module is attached follow it.
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_uninitialized::CUICEbyControl_uninitialized(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "uninitialized")
{
}

bool CUICEbyControl_uninitialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyInitializeId: {
        // The reference is taken before the transition starts, and the lambda holds the bare
        // pointer. From there the reference belongs to initializeStep, so the lambda must pass the
        // token on exactly once.
        UICI::CUIConfirmationToken* const token = tokenFor(event);
        return transitionTo(chart().initialized, [this, token] { owner().initializeStep(token); });
    }
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_initialized::CUICEbyControl_initialized(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "initialized")
{
}

// This state encloses both waitingForStart and EBYActivated, so de-initializing works from either,
// however deep the chart is at that moment. The exit actions of the states being left run on the
// way, for example the one that unlocks the system mode when a save is under way.
bool CUICEbyControl_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyDeInitializeId: {
        UICI::CUIConfirmationToken* const token = tokenFor(event);
        return transitionTo(chart().uninitialized, [this, token] { owner().deinitializeStep(token); });
    }
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_waitingForStart::CUICEbyControl_waitingForStart(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "waitingForStart")
{
}

bool CUICEbyControl_waitingForStart::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyStartId:
        // The target is a composite state, so the chart goes on down through the defaults. With
        // those set in the chart's constructor the path is EBYActivated, createDesign,
        // selectDesign, newDesign, newDesign_select, which sets mode 0; chooseStart can change
        // where createDesign leads.
        return transitionTo(chart().EBYActivated, [this] {
            owner().startThings();
            owner().chooseStart();
        });
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_EBYActivated::CUICEbyControl_EBYActivated(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "EBYActivated")
{
}

bool CUICEbyControl_EBYActivated::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Changes the mode without a change of state. The mode can therefore differ from the one the
    // active state set on entry until something sets it again, as editDesign does on
    // evUICEbyEditDesign.
    case evUICEbyModeId:
        owner().setMode(static_cast<const evUICEbyMode&>(event).getMode());
        return true;
    default:
        return OMState::handle(event);
    }
}

// ---- design creation

CUICEbyControl_createDesign::CUICEbyControl_createDesign(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "createDesign")
{
}

bool CUICEbyControl_createDesign::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // The general meaning of the centre event within design creation. checkDesignPositions lies
    // further inside and takes the same event first, to move the hoop to the centre of the box.
    case evUICEbyCheckDesignCenterId:
        owner().invertHoopPositionMode();
        return true;
    case evUICEbySelectTestDesignId:
        // Left and entered again, without the start choice.
        return transitionTo(chart().newDesign, [this] { owner().openTestDesignFolder(); });
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_selectDesign::CUICEbyControl_selectDesign(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "selectDesign")
{
}

bool CUICEbyControl_selectDesign::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Goes to the delete state that is a sibling of selectDesign, not to the one under
    // saveDeleteDesign. Its escape comes back here through historyOf, to the list or number entry
    // that was open.
    case evUICEbyDeleteDesignId:
        return transitionTo(chart().createDesign_deleteDesign);
    case evUICEbyEditDesignId:
        return transitionTo(chart().editDesign);
    default:
        return OMState::handle(event);
    }
}

// The replace flag is all that separates the two derived states: newDesign passes true and loads
// in place of what is there, addDesign passes false and adds to it.
CEbyChooseDesignState::CEbyChooseDesignState(CUICEbyControl& owner, OMState& parent, const char* name, bool replace)
    : CEbyControlState(owner, parent, name), m_replace(replace)
{
}

bool CEbyChooseDesignState::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyLoadDesignId: {
        const auto& load = static_cast<const evUICEbyLoadDesign&>(event);
        // The event is captured by reference, so the action has to run before transitionTo
        // returns. Copy the reader and node into the lambda if this work is ever deferred.
        return transitionTo(chart().editDesign, [this, &load] {
            owner().setMode(kModeTakingDesign);
            if (m_replace) {
                owner().loadDesign(load.getReader(), load.getNode());
            } else {
                owner().addLoadedDesign(load.getReader(), load.getNode());
            }
        });
    }
    // Opens the entry without leaving the state, so the list or the number entry below stays
    // active and a further entry can be chosen.
    case evUICEbySelectCatalogEntryId:
        owner().openCatalogEntry(static_cast<const evUICEbySelectCatalogEntry&>(event).getNode());
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_newDesign::CUICEbyControl_newDesign(CUICEbyControl& owner, OMState& parent)
    : CEbyChooseDesignState(owner, parent, "newDesign", true)
{
}

CUICEbyControl_addDesign::CUICEbyControl_addDesign(CUICEbyControl& owner, OMState& parent)
    : CEbyChooseDesignState(owner, parent, "addDesign", false)
{
}

// Takes its partner by reference, so the by-number state is passed in by the chart. The link in
// the other direction cannot be given the same way and is set later with setList.
CEbyDesignListState::CEbyDesignListState(CUICEbyControl& owner, OMState& parent, const char* name, OMState& byNumber)
    : CEbyModeState(owner, parent, name, kModeDesignList), m_byNumber(byNumber)
{
}

bool CEbyDesignListState::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbySelectDesignByNumberId:
        return transitionTo(m_byNumber);
    // Leaves the selection altogether with nothing loaded. From the by-number state the same event
    // goes back just one step, to the list, so it takes two escapes from there to reach editing.
    case evUICEbyEscapeId:
        return transitionTo(chart().editDesign);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_newDesign_select::CUICEbyControl_newDesign_select(CUICEbyControl& owner, OMState& parent,
                                                                 OMState& byNumber)
    : CEbyDesignListState(owner, parent, "newDesign_select", byNumber)
{
}

CUICEbyControl_select::CUICEbyControl_select(CUICEbyControl& owner, OMState& parent, OMState& byNumber)
    : CEbyDesignListState(owner, parent, "select", byNumber)
{
}

CEbyByNumberState::CEbyByNumberState(CUICEbyControl& owner, OMState& parent, const char* name)
    : CEbyModeState(owner, parent, name, kModeByNumber)
{
}

bool CEbyByNumberState::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyEscapeId:
        // The list is a pointer because the two states refer to each other and one must be built
        // first; the chart's constructor fills it in. Without a list, the escape is handed on like
        // an unknown event.
        return m_list != nullptr ? transitionTo(*m_list) : OMState::handle(event);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_newDesign_findByNumber::CUICEbyControl_newDesign_findByNumber(CUICEbyControl& owner, OMState& parent)
    : CEbyByNumberState(owner, parent, "newDesign_findByNumber")
{
}

CUICEbyControl_findByNumber::CUICEbyControl_findByNumber(CUICEbyControl& owner, OMState& parent)
    : CEbyByNumberState(owner, parent, "findByNumber")
{
}

// ---- editing

CUICEbyControl_editDesign::CUICEbyControl_editDesign(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "editDesign")
{
}

// Many paths end here, among them loading, escape, a finished save and the helper chains out of
// the stitch-out. Whatever hoop position, drawing mode and mode they left behind is replaced here,
// so they need not restore these themselves.
void CUICEbyControl_editDesign::enter()
{
    owner().moveHoopToCurrentStitch();
    owner().setDrawMode(kDrawEdit);
    owner().setMode(kModeEditDesign);
}

bool CUICEbyControl_editDesign::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Loads in place, with no transition, so neither the exit nor the entry of this state runs and
    // the hoop and modes are not reset. The load events in newDesign and addDesign do come in
    // through enter().
    case evUICEbyLoadDesignId: {
        const auto& load = static_cast<const evUICEbyLoadDesign&>(event);
        owner().loadDesign(load.getReader(), load.getNode());
        return true;
    }
    case evUICEbyStartShaperId:
        return transitionTo(chart().shaper);
    case evUICEbyChangeThreadBrandId:
        return transitionTo(chart().changeThreadBrand);
    // Shares its target with evUICEbyPositionDesign below. The two ways part only after the hoop
    // has been detected and the design found to fit, where checkDesignFitsIntoHoop asks for the
    // check kind.
    case evUICEbyCheckDesignOutlineId:
        return transitionTo(chart().checkDesignOutlineOrBoundingBox);
    case evUICEbyEndlessEbyFillHoopId:
        return transitionTo(chart().endlessEbyFillHoop);
    case evUICEbyStitchOutId:
        // Without a design the event passes on (and is dropped).
        if (!owner().hasDesigns()) {
            return OMState::handle(event);
        }
        // Enters the first link of a chain of helper states that ends in stitchOut, not stitchOut
        // itself. The links are set at the end of the chart's constructor.
        return transitionTo(chart().STITCHOUTHelperState);
    case evUICEbyPositionDesignId:
        return transitionTo(chart().checkDesignOutlineOrBoundingBox);
    case evUICEbyAddDesignId:
        return transitionTo(chart().addDesign, [this] { owner().openUserDesignFolder(); });
    case evUICEbySaveDesignId:
        return transitionTo(chart().saveDeleteDesign);
    case evUICEbyDeleteDesignId:
        return transitionTo(chart().deleteDesign);
    // Taken here, so EbyControl's onDesignChangedEvent does not run while editing. The change is
    // taken over first and the hoop moved after it, so that the move follows the design as it now
    // is.
    case evUICEbyDesignChangedId:
        owner().takeDesignChanged();
        owner().moveHoopToCurrentStitch();
        return true;
    case evUICEbyChangeStitchSettingsId:
        return transitionTo(chart().stitchSettings);
    // Already editing, so this only puts the two modes back, without moving the hoop. For example,
    // after evUICEbyMode has set mode 24 with the state unchanged, this event brings back mode 6.
    case evUICEbyEditDesignId:
        owner().setDrawMode(kDrawEdit);
        owner().setMode(kModeEditDesign);
        return true;
    // Reported as handled so that the event goes no further outward; a hoop move asks for no
    // reaction while editing.
    case evUICEbyHoopPosChangedId:
        return true;
    case evUICEbyNewDesignId:
        return transitionTo(chart().newDesign, [this] { owner().openUserDesignFolder(); });
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_createDesign_deleteDesign::CUICEbyControl_createDesign_deleteDesign(CUICEbyControl& owner,
                                                                                   OMState& parent)
    : CEbyControlState(owner, parent, "createDesign_deleteDesign")
{
}

// Passes false where deleteDesign, the delete state of the save screen, passes true. The exit
// action ends the deleting on all ways out, whether to editing or back to the selection.
void CUICEbyControl_createDesign_deleteDesign::enter()
{
    owner().beginDeletingEntries(false);
    owner().setMode(kModeDeleteFromSelection);
}

void CUICEbyControl_createDesign_deleteDesign::exit()
{
    owner().endDeletingEntries();
}

bool CUICEbyControl_createDesign_deleteDesign::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Stays in the state whatever comes of the confirmation, so several entries can be deleted one
    // after another.
    case evUICEbySelectCatalogEntryId:
        owner().confirmAndDeleteEntry(static_cast<const evUICEbySelectCatalogEntry&>(event).getNode());
        return true;
    case evUICEbyEditDesignId:
        return transitionTo(chart().editDesign);
    case evUICEbyEscapeId:
        // Returns to where deleting was started. If that was number entry while adding a design,
        // the walk goes from selectDesign to addDesign to findByNumber, and findByNumber is the
        // target.
        return transitionTo(chart().historyOf(chart().selectDesign));
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_stitchSettings::CUICEbyControl_stitchSettings(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "stitchSettings")
{
}

bool CUICEbyControl_stitchSettings::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // An OK reaches this case only from apply. In change, the inner state takes it first and moves
    // to apply, so two OKs are needed to get back to editing: change to apply, then apply to
    // editDesign. Escape leaves from both at once.
    case evUICEbyOKId:
    case evUICEbyEscapeId:
        return transitionTo(chart().editDesign);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_change::CUICEbyControl_change(CUICEbyControl& owner, OMState& parent)
    : CEbyModeState(owner, parent, "change", kModeStitchSettings)
{
}

bool CUICEbyControl_change::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().apply);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_apply::CUICEbyControl_apply(CUICEbyControl& owner, OMState& parent)
    : CEbyRecalculationState(owner, parent, "apply", true, false)
{
}

CUICEbyControl_shaper::CUICEbyControl_shaper(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "shaper")
{
}

// Runs on all ways out of the composite, also from init or the recalculation, where startShaping
// has not been called yet. stopShaper therefore has to accept a shaper that was not started.
void CUICEbyControl_shaper::exit()
{
    owner().stopShaper();
}

bool CUICEbyControl_shaper::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Handles the OK from doShaping; init and shaper_recalculateStitches take theirs first. The
    // full run is thus three OKs: init to the recalculation, on to doShaping, then to editDesign.
    // Escape ends it from all three.
    case evUICEbyOKId:
    case evUICEbyEscapeId:
        return transitionTo(chart().editDesign);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_init::CUICEbyControl_init(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "init")
{
}

bool CUICEbyControl_init::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().shaper_recalculateStitches);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_shaper_recalculateStitches::CUICEbyControl_shaper_recalculateStitches(CUICEbyControl& owner,
                                                                                     OMState& parent)
    : CEbyRecalculationState(owner, parent, "shaper_recalculateStitches", true, false)
{
}

bool CUICEbyControl_shaper_recalculateStitches::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().doShaping);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_doShaping::CUICEbyControl_doShaping(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "doShaping")
{
}

void CUICEbyControl_doShaping::enter()
{
    owner().startShaping();
    owner().setMode(kModeShaping);
}

// ---- saving and deleting

CUICEbyControl_saveDeleteDesign::CUICEbyControl_saveDeleteDesign(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "saveDeleteDesign")
{
}

// Brackets the whole composite. Moving between recalculateStitches, saveDesign, saving and
// deleteDesign runs neither beginSaving nor endSaving again, so what beginSaving sets up lasts
// across all four.
void CUICEbyControl_saveDeleteDesign::enter()
{
    owner().beginSaving();
}

void CUICEbyControl_saveDeleteDesign::exit()
{
    owner().endSaving();
}

bool CUICEbyControl_saveDeleteDesign::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // The normal end of a save: while saving is active it leaves this event to its parent, which
    // writes the design and returns to editing. As with loading, the event is held by reference
    // and the action must run within transitionTo.
    case evUICEbyWriteDesignId: {
        const auto& write = static_cast<const evUICEbyWriteDesign&>(event);
        return transitionTo(chart().editDesign, [this, &write] { owner().writeDesign(write.getWriter()); });
    }
    // The outer answer to an error, back to editing. During saving the inner state catches the
    // error first and returns to saveDesign, so the user can try again from there.
    case evUICEbyErrorId:
    case evUICEbyEditDesignId:
    case evUICEbyEscapeId:
        return transitionTo(chart().editDesign);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_recalculateStitches::CUICEbyControl_recalculateStitches(CUICEbyControl& owner, OMState& parent)
    : CEbyRecalculationState(owner, parent, "recalculateStitches", true, true)
{
}

bool CUICEbyControl_recalculateStitches::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // The save screen is reached only after this OK when the composite is entered by its default.
    // An escape or error during the recalculation falls to saveDeleteDesign and goes back to
    // editing.
    case evUICEbyOKId:
        return transitionTo(chart().saveDesign);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_saveDesign::CUICEbyControl_saveDesign(CUICEbyControl& owner, OMState& parent)
    : CEbyModeState(owner, parent, "saveDesign", kModeSaveDesign)
{
}

bool CUICEbyControl_saveDesign::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // In editDesign this same event opens the save screen; here it starts the save itself. A save
    // to a new entry begins with the storage check, while choosing an existing entry overwrites
    // it.
    case evUICEbySaveDesignId:
        return transitionTo(chart().saving, [this] { owner().checkStorageAndSave(); });
    case evUICEbySelectCatalogEntryId: {
        // The node reference is copied out of the event and captured by value, so the lambda does
        // not depend on the event's lifetime.
        const PCC::CCatalogNodeRef node = static_cast<const evUICEbySelectCatalogEntry&>(event).getNode();
        return transitionTo(chart().saving, [this, node] { owner().overwriteSelectedEntry(node); });
    }
    case evUICEbyDeleteDesignId:
        return transitionTo(chart().deleteDesign);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_saving::CUICEbyControl_saving(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "saving")
{
}

// The lock taken here is released in exit(), so both success and failure give the system mode
// back. The timeout handle is kept in the controller, not in this state; handle() and exit() fetch
// it from there.
void CUICEbyControl_saving::enter()
{
    owner().setMode(kModeSaving);
    owner().lockSystemMode(true);
    owner().setSavingTimeout(scheduleTimeout(kSavingMs));
}

void CUICEbyControl_saving::exit()
{
    OMTimeoutHandle timeout = owner().getSavingTimeout();
    owner().cancelTimeout(timeout);
    cancelTimeout(timeout);
    owner().lockSystemMode(false);
}

bool CUICEbyControl_saving::handle(const OMEvent& event)
{
    // A timeout is recognised by its handle and not by an event id of its own, so it is tested
    // ahead of the switch.
    if (isTimeout(event, owner().getSavingTimeout())) {
        owner().cancelTimeout(owner().getSavingTimeout());
        return transitionTo(chart().saveDesign, [this] { owner().onSaveTimeout(); });
    }
    switch (event.getId()) {
    // A step within the save, not its end: the entry is created under the name received and the
    // state stays. The chart leaves on evUICEbyWriteDesign, which the parent takes, or on an error
    // or the timeout here.
    case evUICEbyUniqueEntryNameId:
        owner().createEntryWithName(static_cast<const evUICEbyUniqueEntryName&>(event).getName());
        return true;
    // Shadows the parent's case for the same event, which would go to editDesign and leave the
    // save screen.
    case evUICEbyErrorId:
        return transitionTo(chart().saveDesign);
    case evUICEbyEscapeId:
        // The save goes on: escape is not taken while saving.
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_deleteDesign::CUICEbyControl_deleteDesign(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "deleteDesign")
{
}

// Entered from saveDesign, or straight from editDesign. In the second case the composite's default
// is bypassed and no recalculation runs, though beginSaving does, as the parent is entered first.
void CUICEbyControl_deleteDesign::enter()
{
    owner().beginDeletingEntries(true);
    owner().setMode(kModeDeleteFromSave);
}

bool CUICEbyControl_deleteDesign::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbySelectCatalogEntryId:
        owner().confirmAndDeleteEntry(static_cast<const evUICEbySelectCatalogEntry&>(event).getNode());
        return true;
    // Shadows the parent's escape and goes to saveDesign, one step back within the composite, also
    // when deleting was started from editDesign.
    case evUICEbyEscapeId:
        return transitionTo(chart().saveDesign);
    default:
        return OMState::handle(event);
    }
}

// ---- endless embroidery's fill of the hoop

CUICEbyControl_endlessEbyFillHoop::CUICEbyControl_endlessEbyFillHoop(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "endlessEbyFillHoop")
{
}

bool CUICEbyControl_endlessEbyFillHoop::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Handled on the composite, so it also covers an escape during the recalculation. Of the two
    // ways out, this one brings back the copy of the design, while the OK from the recalculation
    // completes the fill.
    case evUICEbyEscapeId:
        return transitionTo(chart().editDesign, [this] { owner().restoreEndlessCopy(); });
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_endlessPrepare::CUICEbyControl_endlessPrepare(CUICEbyControl& owner, OMState& parent)
    : CEbyModeState(owner, parent, "endlessPrepare", kModeEndlessPrepare)
{
}

bool CUICEbyControl_endlessPrepare::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().endlessEbyFillHoop_recalculateStitches);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_endlessEbyFillHoop_recalculateStitches::CUICEbyControl_endlessEbyFillHoop_recalculateStitches(
    CUICEbyControl& owner, OMState& parent)
    : CEbyRecalculationState(owner, parent, "endlessEbyFillHoop_recalculateStitches", false, false)
{
}

bool CUICEbyControl_endlessEbyFillHoop_recalculateStitches::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        return transitionTo(chart().editDesign, [this] { owner().completeEndlessFill(); });
    default:
        return OMState::handle(event);
    }
}

// ---- the design against the hoop

CUICEbyControl_checkDesignOutlineOrBoundingBox::CUICEbyControl_checkDesignOutlineOrBoundingBox(CUICEbyControl& owner,
                                                                                               OMState& parent)
    : CEbyControlState(owner, parent, "checkDesignOutlineOrBoundingBox")
{
}

// The check kind matters only within this composite: it is read after the fit check to choose the
// next state, and exit() resets it so that no earlier choice carries over into a later check.
void CUICEbyControl_checkDesignOutlineOrBoundingBox::enter()
{
    owner().beginDesignCheck();
}

void CUICEbyControl_checkDesignOutlineOrBoundingBox::exit()
{
    owner().setCheckKind(CUICEbyControl::kNoCheckKind);
}

bool CUICEbyControl_checkDesignOutlineOrBoundingBox::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Set on the composite, so a missing or blocked hoop ends the check at whatever stage it has
    // reached. evUICEbyHoopAttached, which carries the check forward, is handled in detectHoop.
    case evUICEbyHoopMovingNotAllowedId:
    case evUICEbyNoHoopAttachedId:
    case evUICEbyEditDesignId:
        return transitionTo(chart().editDesign);
    // Serves checkDesignPositions and the earlier stages: the hoop goes to the nearest point of
    // the box. BoundingBox takes the event itself and follows the positioning handles instead.
    case evUICEbyDesignChangedId:
        owner().takeDesignChanged();
        owner().moveHoopToNearestBoxPoint();
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_checkDesignFitsIntoHoop::CUICEbyControl_checkDesignFitsIntoHoop(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "checkDesignFitsIntoHoop")
{
}

// Starts the check on entry and gets no result from the call. The answer is awaited as an event:
// OK when the design fits, escape when it does not.
void CUICEbyControl_checkDesignFitsIntoHoop::enter()
{
    owner().checkDesignFits();
}

bool CUICEbyControl_checkDesignFitsIntoHoop::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyOKId:
        if (owner().getCheckKind() == CUICEbyControl::kCheckKindOutline) {
            return transitionTo(chart().checkDesignPositions);
        }
        // Reached for all kinds other than the outline, kNoCheckKind included, so a newly added
        // kind would land in BoundingBox unless it gets its own branch above.
        return transitionTo(chart().BoundingBox);
    case evUICEbyEscapeId:
        // A design too large for the hoop: back to editing it.
        return transitionTo(chart().editDesign);
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_checkDesignPositions::CUICEbyControl_checkDesignPositions(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "checkDesignPositions")
{
}

// Prepares the positions before the screen is switched over. The corner and centre events handled
// below do not change the state, so this runs once per visit and the points can be tried in any
// order.
void CUICEbyControl_checkDesignPositions::enter()
{
    owner().beginDesignPositions();
    owner().setDrawMode(kDrawEdit);
    owner().setMode(kModeCheckPositions);
}

bool CUICEbyControl_checkDesignPositions::handle(const OMEvent& event)
{
    using ECorner = CUICEbyControl::ECorner;
    switch (event.getId()) {
    case evUICEbyCheckDesignTopLeftId:
        owner().moveHoopToBoxPoint(ECorner::topLeft);
        return true;
    case evUICEbyCheckDesignTopRightId:
        owner().moveHoopToBoxPoint(ECorner::topRight);
        return true;
    case evUICEbyCheckDesignBottomLeftId:
        owner().moveHoopToBoxPoint(ECorner::bottomLeft);
        return true;
    case evUICEbyCheckDesignBottomRightId:
        owner().moveHoopToBoxPoint(ECorner::bottomRight);
        return true;
    case evUICEbyCheckDesignCenterId:
        owner().moveHoopToBoxPoint(ECorner::centre);
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_BoundingBox::CUICEbyControl_BoundingBox(CUICEbyControl& owner, OMState& parent)
    : CEbyControlState(owner, parent, "BoundingBox")
{
}

void CUICEbyControl_BoundingBox::enter()
{
    owner().setDrawMode(kDrawEdit);
    owner().setMode(kModeBoundingBox);
}

bool CUICEbyControl_BoundingBox::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // Takes over the changed design before following the handles, so that the handles are read
    // against the new state of the design. Returning true keeps the parent from also moving the
    // hoop to the nearest box point.
    case evUICEbyDesignChangedId:
        owner().takeDesignChanged();
        owner().followPositioningHandles();
        return true;
    default:
        return OMState::handle(event);
    }
}

CUICEbyControl_changeThreadBrand::CUICEbyControl_changeThreadBrand(CUICEbyControl& owner, OMState& parent)
    : CEbyModeState(owner, parent, "changeThreadBrand", kModeThreadBrand)
{
}

bool CUICEbyControl_changeThreadBrand::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICEbyEscapeId:
        return transitionTo(chart().editDesign);
    default:
        return OMState::handle(event);
    }
}

// ---- the chart

CUICEbyControlChart::CUICEbyControlChart(CUICEbyControl& owner, OMState& root)
    : EbyControl(owner, root),
      uninitialized(owner, EbyControl),
      initialized(owner, EbyControl),
      waitingForStart(owner, initialized),
      EBYActivated(owner, initialized),
      createDesign(owner, EBYActivated),
      selectDesign(owner, createDesign),
      newDesign(owner, selectDesign),
      newDesign_findByNumber(owner, newDesign),
      newDesign_select(owner, newDesign, newDesign_findByNumber),
      addDesign(owner, selectDesign),
      findByNumber(owner, addDesign),
      select(owner, addDesign, findByNumber),
      editDesign(owner, createDesign),
      createDesign_deleteDesign(owner, createDesign),
      stitchSettings(owner, createDesign),
      change(owner, stitchSettings),
      apply(owner, stitchSettings),
      shaper(owner, createDesign),
      init(owner, shaper),
      shaper_recalculateStitches(owner, shaper),
      doShaping(owner, shaper),
      saveDeleteDesign(owner, createDesign),
      recalculateStitches(owner, saveDeleteDesign),
      saveDesign(owner, saveDeleteDesign),
      saving(owner, saveDeleteDesign),
      deleteDesign(owner, saveDeleteDesign),
      endlessEbyFillHoop(owner, createDesign),
      endlessPrepare(owner, endlessEbyFillHoop),
      endlessEbyFillHoop_recalculateStitches(owner, endlessEbyFillHoop),
      checkDesignOutlineOrBoundingBox(owner, createDesign),
      detectHoop(owner, checkDesignOutlineOrBoundingBox),
      checkDesignFitsIntoHoop(owner, checkDesignOutlineOrBoundingBox),
      checkDesignPositions(owner, checkDesignOutlineOrBoundingBox),
      BoundingBox(owner, checkDesignOutlineOrBoundingBox),
      changeThreadBrand(owner, createDesign),
      STITCHOUTHelperState(owner, createDesign),
      createDesign_STITCHOUTHelperState(owner, createDesign),
      EDITDESIGNHelperState(owner, createDesign),
      createDesign_EDITDESIGNHelperState(owner, createDesign),
      NO_HOOP_ATTACHEDHelperState(owner, createDesign),
      createDesign_NO_HOOP_ATTACHEDHelperState(owner, createDesign),
      HOOP_MOVING_NOT_ALLOWEDHelperState(owner, createDesign),
      createDesign_HOOP_MOVING_NOT_ALLOWEDHelperState(owner, createDesign),
      stitchOut(owner, EBYActivated),
      detectingHoop(owner, stitchOut),
      stitchOut_recalculateStitches(owner, stitchOut),
      stitchOut_checkDesignFitsIntoHoop(owner, stitchOut),
      readyToStitch(owner, stitchOut),
      stitchIdle(owner, readyToStitch),
      stitchStopped(owner, stitchIdle),
      skippingStitches(owner, stitchIdle),
      readyToStart(owner, stitchIdle),
      nextStitchOutOfHoop(owner, stitchIdle),
      MoveHoop(owner, stitchIdle),
      ModePending(owner, stitchIdle),
      layerFinished(owner, stitchIdle),
      InitializeStitchData(owner, stitchIdle),
      beginSecured(owner, stitchIdle),
      stitchRunning(owner, readyToStitch),
      running(owner, stitchRunning),
      threadTension(owner, stitchRunning),
      readyToStitch_threadTension(owner, readyToStitch),
      threadingPosition(owner, readyToStitch),
      endlessEmbroidery(owner, readyToStitch),
      borderEbyMoveFabric(owner, endlessEmbroidery),
      borderEbyRefStart(owner, endlessEmbroidery),
      designFinished(owner, readyToStitch),
      stitchOut_STITCHOUTHelperState(owner, stitchOut),
      stitchOut_stitchOut_STITCHOUTHelperState(owner, stitchOut),
      stitchOut_EDITDESIGNHelperState(owner, stitchOut),
      stitchOut_stitchOut_EDITDESIGNHelperState(owner, stitchOut),
      stitchOut_NO_HOOP_ATTACHEDHelperState(owner, stitchOut),
      stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState(owner, stitchOut),
      stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState(owner, stitchOut),
      stitchOut_stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState(owner, stitchOut)
{
    // From here on all states exist, so they can be linked freely. A default is the sub-state
    // entered when a transition names only the composite; a transition that names an inner state
    // bypasses it.
    root.setDefault(EbyControl);
    EbyControl.setDefault(uninitialized);
    initialized.setDefault(waitingForStart);
    EBYActivated.setDefault(createDesign);
    // The start choice sets it again each time the controller starts.
    createDesign.setDefault(selectDesign);
    // Together with the next two lines this makes the list, not the number entry, the first thing
    // shown for both a new and an added design, as long as no history is asked for.
    selectDesign.setDefault(newDesign);
    newDesign.setDefault(newDesign_select);
    addDesign.setDefault(select);
    stitchSettings.setDefault(change);
    shaper.setDefault(init);
    // Saving by way of the composite starts with a recalculation, and saveDesign comes after its
    // OK. Changing this default would offer the save screen for stitches that have not been
    // recalculated.
    saveDeleteDesign.setDefault(recalculateStitches);
    endlessEbyFillHoop.setDefault(endlessPrepare);
    checkDesignOutlineOrBoundingBox.setDefault(detectHoop);
    // Each stitch-out entered through the composite starts by asking for the hoop, just as the
    // design check does with detectHoop above, so neither relies on a hoop found earlier.
    stitchOut.setDefault(detectingHoop);
    readyToStitch.setDefault(stitchIdle);
    stitchIdle.setDefault(stitchStopped);
    stitchRunning.setDefault(running);
    endlessEmbroidery.setDefault(borderEbyMoveFabric);
    // The counterpart of the references given to the two list states on construction. Each number
    // entry must be paired with the list of its own branch, or escape would jump from adding to
    // replacing a design.
    newDesign_findByNumber.setList(newDesign_select);
    findByNumber.setList(select);

    // Into the stitch-out, and back to editing from it.
    STITCHOUTHelperState.setNext(createDesign_STITCHOUTHelperState);
    // The full way in is STITCHOUTHelperState, createDesign_STITCHOUTHelperState,
    // stitchOut_stitchOut_STITCHOUTHelperState, stitchOut_STITCHOUTHelperState, stitchOut. The
    // step from the second to the third leaves createDesign and enters the other composite. The
    // last link then leads on to detectingHoop by default.
    createDesign_STITCHOUTHelperState.setNext(stitchOut_stitchOut_STITCHOUTHelperState);
    stitchOut_stitchOut_STITCHOUTHelperState.setNext(stitchOut_STITCHOUTHelperState);
    stitchOut_STITCHOUTHelperState.setNext(stitchOut);
    // The ways back run in the opposite order: two helpers inside stitchOut, two inside
    // createDesign, then editDesign. The chains for a missing hoop and a forbidden hoop move have
    // the same shape, and a break in one would leave the chart resting in a helper.
    stitchOut_EDITDESIGNHelperState.setNext(stitchOut_stitchOut_EDITDESIGNHelperState);
    stitchOut_stitchOut_EDITDESIGNHelperState.setNext(createDesign_EDITDESIGNHelperState);
    createDesign_EDITDESIGNHelperState.setNext(EDITDESIGNHelperState);
    EDITDESIGNHelperState.setNext(editDesign);
    stitchOut_NO_HOOP_ATTACHEDHelperState.setNext(stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState);
    stitchOut_stitchOut_NO_HOOP_ATTACHEDHelperState.setNext(createDesign_NO_HOOP_ATTACHEDHelperState);
    createDesign_NO_HOOP_ATTACHEDHelperState.setNext(NO_HOOP_ATTACHEDHelperState);
    NO_HOOP_ATTACHEDHelperState.setNext(editDesign);
    stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState.setNext(stitchOut_stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState);
    stitchOut_stitchOut_HOOP_MOVING_NOT_ALLOWEDHelperState.setNext(createDesign_HOOP_MOVING_NOT_ALLOWEDHelperState);
    createDesign_HOOP_MOVING_NOT_ALLOWEDHelperState.setNext(HOOP_MOVING_NOT_ALLOWEDHelperState);
    HOOP_MOVING_NOT_ALLOWEDHelperState.setNext(editDesign);
}

// Gives a target for transitionTo and changes nothing itself. On a first visit, with no last
// sub-state recorded, it returns the state passed in, which is then entered through its defaults.
OMState& CUICEbyControlChart::historyOf(OMState& state)
{
    // The or-states that keep their last sub-state, down from `state`.
    const auto keepsHistory = [this](const OMState& of) {
        // Compared by address, since each state is a single member of the chart. A composite that
        // should return to its last sub-state has to be added here; one that is missing is entered
        // through its default.
        return &of == &selectDesign || &of == &newDesign || &of == &addDesign || &of == &stitchIdle;
    };
    OMState* target = &state;
    // Goes down level by level and stops at the first state that keeps no history or has no
    // recorded child. From selectDesign with newDesign and newDesign_select last active, it takes
    // two steps and stops at newDesign_select.
    while (keepsHistory(*target) && target->getLastActiveChild() != nullptr) {
        target = target->getLastActiveChild();
    }
    return *target;
}

}  // namespace UICEby
