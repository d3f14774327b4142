/*
 * Maps the regulation's events to transitions and leaves the work to actions of the owner. A run
 * goes from inactive through toBurnIn into running, and toStart leads from burn_in to
 * WaitTTAAnswer. From there toControl and toMeasureFinished alternate between WaitTTAAnswer and
 * ReadCurrentValues, one control step per round. The events that end a run are taken by running
 * and lead to ended, which goes back to inactive once the sub-mode is left. A state answers false
 * for an event it does not take.
 */
#include "TTANG1/CRegulationStates.h"

#include "TTANG1/CRegulation.h"

#include "TCSI/TraceTypes.h"

namespace TTANG1 {

CRegulation_inactive::CRegulation_inactive(CRegulation& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CRegulation_inactive")
{
}

void CRegulation_inactive::enter()
{
    m_owner.noteIgnored("entry inactive", TCSI::kWarning);
}

void CRegulation_inactive::exit()
{
    m_owner.noteIgnored("exit inactive", TCSI::kWarning);
}

bool CRegulation_inactive::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toBurnIn_CRegulation_Event:
        // The transition names running as its target and not burn_in; beginBurnIn is the action of
        // the transition itself.
        return transitionTo(m_owner.getRunningState(), [this] { m_owner.beginBurnIn(); });
    case toCommunicationTimeout_CRegulation_Event:
        // These late or early events change nothing here, but answering true marks them as
        // handled.
        m_owner.noteIgnored("toCommunicationTimeout in state inactive", TCSI::kWarning);
        return true;
    case toControlTimeout_CRegulation_Event:
        m_owner.noteIgnored("toControlTimeout in state inactive", TCSI::kWarning);
        return true;
    case toUserInterrupted_CRegulation_Event:
        m_owner.noteIgnored("toUserInterrupt in state inactive", TCSI::kWarning);
        return true;
    case toSrcThreadTensionSubmodeLeft_CRegulation_Event:
        // Leaving the sub-mode without a run is noted as information only, while the events above
        // count as warnings.
        m_owner.noteIgnored("toSrcThreadTensionSubmodeLeft in state inactive", TCSI::kInfo);
        return true;
    case toTerminate_CRegulation_Event:
        return transitionTo(m_owner.getFinalState());
    default:
        return false;
    }
}

CRegulation_running::CRegulation_running(CRegulation& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CRegulation_running", OMStateKind::Or)
{
}

bool CRegulation_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toEnd_CRegulation_Event:
        // toEnd is the one event that leads to endSuccessfully; the three below go to endFailed,
        // each with its own text and result code.
        return transitionTo(m_owner.getEndedState(), [this] { m_owner.endSuccessfully(); });
    case toCommunicationTimeout_CRegulation_Event:
        return transitionTo(m_owner.getEndedState(), [this] {
            m_owner.endFailed("FAILED! Communication timeout to sensor!", CRegulation::kResultCommunicationTimeout);
        });
    case toControlTimeout_CRegulation_Event:
        return transitionTo(m_owner.getEndedState(), [this] {
            m_owner.endFailed("FAILED! Control timeout!", CRegulation::kResultControlTimeout);
        });
    case toUserInterrupted_CRegulation_Event:
        return transitionTo(m_owner.getEndedState(), [this] {
            m_owner.endFailed("FAILED! User interrupt!", CRegulation::kResultUserInterrupt);
        });
    case toTerminate_CRegulation_Event:
        return transitionTo(m_owner.getFinalState());
    default:
        return false;
    }
}

CRegulation_burn_in::CRegulation_burn_in(CRegulation& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CRegulation_burn_in")
{
}

bool CRegulation_burn_in::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toStart_CRegulation_Event:
        // A toBurnIn that arrives during the burn-in is not taken here, so the move is not started
        // a second time by this state.
        return transitionTo(m_owner.getWaitTTAAnswerState(), [this] { m_owner.beginRun(); });
    default:
        return false;
    }
}

CRegulation_WaitTTAAnswer::CRegulation_WaitTTAAnswer(CRegulation& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CRegulation_WaitTTAAnswer")
{
}

bool CRegulation_WaitTTAAnswer::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toControl_CRegulation_Event:
        return transitionTo(m_owner.getReadCurrentValuesState());
    case toLoadNextCalibrationPoint_CRegulation_Event:
        // The target is this same state: after loadNextPoint the regulation waits again for
        // toControl before it measures.
        return transitionTo(m_owner.getWaitTTAAnswerState(), [this] { m_owner.loadNextPoint(); });
    default:
        return false;
    }
}

CRegulation_ReadCurrentValues::CRegulation_ReadCurrentValues(CRegulation& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CRegulation_ReadCurrentValues")
{
}

bool CRegulation_ReadCurrentValues::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case toMeasureFinished_CRegulation_Event:
        return transitionTo(m_owner.getWaitTTAAnswerState(), [this] {
            // The order matters: controlStep works out the new output before moveStepper acts on
            // it. With kScale 2.0 an output of 150 stands for stepper position 300.
            m_owner.controlStep();
            m_owner.moveStepper();
        });
    default:
        return false;
    }
}

CRegulation_ended::CRegulation_ended(CRegulation& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CRegulation_ended")
{
}

bool CRegulation_ended::handle(const OMEvent& event)
{
    switch (event.getId()) {
    // toBurnIn is not taken in this state, so a new run needs the sub-mode to be left first, which
    // leads back to inactive.
    case toSrcThreadTensionSubmodeLeft_CRegulation_Event:
        return transitionTo(m_owner.getInactiveState());
    default:
        return false;
    }
}

CRegulation_final::CRegulation_final(CRegulation& owner, OMState& parent)
    : OMOwnedState(owner, parent, "CRegulation_final", OMStateKind::Final)
{
}

}  // namespace TTANG1
