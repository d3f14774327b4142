/*
 * Maps the stitch manager's events to transitions, each with an optional action that calls back
 * into CStitchManager. How a start is prepared depends on the active state: sewing goes straight
 * on, selected first rewinds to the special segment, and deselected first selects the current
 * pattern again. Each of these exists twice, once for the queued event, which queues the
 * confirmation, and once for the trigger, which confirms at once. Events a state does not name go
 * to the base class handler.
 */
#include "SWC/CStitchManagerStates.h"

#include "SWC/CStitchManager.h"

namespace SWC {

namespace {

// The cast is unchecked, so call it only for ids whose events are created as CStitchManagerEvent,
// as both start events and the confirmation are.
std::int32_t argumentOf(const OMEvent& event)
{
    return static_cast<const CStitchManagerEvent&>(event).getArgument();
}

}  // namespace

CStitchManager_working::CStitchManager_working(CStitchManager& owner, OMState& parent)
    : OMOwnedState(owner, parent, "working", OMStateKind::Or)
{
    // Lets the transitions to working itself return to the state that was active; without history
    // they would end in the default, sewing, and so leave editing.
    setHistory(OMHistory::Deep);
}

bool CStitchManager_working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSwcReleaseTieUpStitches::kId:
        return transitionTo(*this, [this] { m_owner.insertTieUpStitches(); });
    case evSwcPostProcessing::kId:
        return transitionTo(*this, [this] { m_owner.postProcess(); });
    case evSwcReadyToConfirmStartSewing::kId: {
        // Copied out first, so the action holds its own value and does not refer to the event.
        const std::int32_t argument = argumentOf(event);
        // The confirmation always ends in sewing, whichever substate is active when it arrives.
        return transitionTo(*m_sewing, [this, argument] { m_owner.confirmReadyForStart(argument); });
    }
    default:
        return OMOwnedState::handle(event);
    }
}

CStitchManager_sewing::CStitchManager_sewing(CStitchManager& owner, OMState& parent)
    : OMOwnedState(owner, parent, "sewing")
{
}

bool CStitchManager_sewing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSWCStartSewing::kId: {
        const std::int32_t argument = argumentOf(event);
        // No rewind here: the machine is already sewing, so the position is kept.
        return transitionTo(*this, [this, argument] { m_owner.queueReadyToConfirm(argument); });
    }
    case evSWCEnterEditing::kId:
        // Names selected directly, so editing entered from sewing begins with a valid selection,
        // whatever its history holds.
        return transitionTo(*m_selected);
    case toSwcStartSewingId: {
        const std::int32_t argument = argumentOf(event);
        return transitionTo(*this, [this, argument] { m_owner.confirmReadyForStart(argument); });
    }
    default:
        return OMOwnedState::handle(event);
    }
}

CStitchManager_editing::CStitchManager_editing(CStitchManager& owner, OMState& parent)
    : OMOwnedState(owner, parent, "editing", OMStateKind::Or)
{
    setHistory(OMHistory::Deep);
}

void CStitchManager_editing::enter()
{
    // The flag behind isEditing is true exactly between enter and exit, for both substates.
    m_owner.setEditing(true);
}

void CStitchManager_editing::exit()
{
    m_owner.setEditing(false);
}

bool CStitchManager_editing::handle(const OMEvent& event)
{
    // Handled here once, as neither substate names this id.
    if (event.getId() == toSwcQuitEditingId) {
        return transitionTo(*m_sewing);
    }
    return OMOwnedState::handle(event);
}

CStitchManager_selected::CStitchManager_selected(CStitchManager& owner, OMState& parent)
    : OMOwnedState(owner, parent, "selected")
{
}

bool CStitchManager_selected::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSWCStartSewing::kId: {
        const std::int32_t argument = argumentOf(event);
        return transitionTo(*m_sewing, [this, argument] {
            // The rewind has to come before the confirmation, which would otherwise announce a
            // start from the old position.
            m_owner.rewindToSpecialSegment();
            m_owner.queueReadyToConfirm(argument);
        });
    }
    case evSWCSelectionInvalidated::kId:
        return transitionTo(*m_deselected);
    case toSwcStartSewingId: {
        const std::int32_t argument = argumentOf(event);
        return transitionTo(*m_sewing, [this, argument] {
            m_owner.rewindToSpecialSegment();
            m_owner.confirmReadyForStart(argument);
        });
    }
    default:
        return OMOwnedState::handle(event);
    }
}

CStitchManager_deselected::CStitchManager_deselected(CStitchManager& owner, OMState& parent)
    : OMOwnedState(owner, parent, "deselected")
{
}

// Entry and exit carry the invalid flag, so the transitions below need not touch it.
void CStitchManager_deselected::enter()
{
    m_owner.enterDeselected();
}

void CStitchManager_deselected::exit()
{
    m_owner.exitDeselected();
}

bool CStitchManager_deselected::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evSWCStartSewing::kId: {
        const std::int32_t argument = argumentOf(event);
        return transitionTo(*m_sewing, [this, argument] {
            // selectCurrentPattern ends with the search for the special segment, so unlike in
            // selected no separate call is needed.
            m_owner.selectCurrentPattern();
            m_owner.notifyMachineStarted();
            m_owner.queueReadyToConfirm(argument);
        });
    }
    // The only place that takes a validation; in the other states it changes nothing.
    case evSWCSelectionValidated::kId:
        return transitionTo(*m_selected);
    case toSwcStartSewingId: {
        const std::int32_t argument = argumentOf(event);
        return transitionTo(*m_sewing, [this, argument] {
            m_owner.selectCurrentPattern();
            m_owner.notifyMachineStarted();
            m_owner.confirmReadyForStart(argument);
        });
    }
    default:
        return OMOwnedState::handle(event);
    }
}

}  // namespace SWC
