/*
 * Keeps the test state that responses report and turns button presses into start, step and stop
 * commands. A press leaves the state alone: it changes when a response for the model's page
 * arrives or `resetTestState` runs.
 */
#include "UICSrc/CUICSrcModelState.h"

namespace UICSrc {

void CUICSrcModelState::onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message)
{
    if (!message.isForPage(m_page)) {
        return;
    }
    m_testState = static_cast<std::int32_t>(message.getResponse());
    notifyObservers();
}

void CUICSrcModelState::resetTestState(std::int32_t page)
{
    m_page = page;
    m_testState = 0;
    notifyObservers();
}

bool CUICSrcModelState::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUICSrcModelState::terminate()
{
    m_reference.give(*this);
}

void CUICSrcModelStartStop::setValue(float value)
{
    sendMsgSRCTestCommand(value != 0.0f ? kCommandStart : kCommandStop);
}

void CUICSrcModelStep::setValue(float /*value*/)
{
    sendMsgSRCTestCommand(kCommandStep);
}

float CUICSrcModelStartStep::value()
{
    if (testState() == kStateRunning) {
        return 1.0f;
    }
    return testState() == kStateStepping ? 2.0f : 0.0f;
}

void CUICSrcModelStartStep::setValue(float /*value*/)
{
    // In state 1 or 2 this sends step (1); in state 0, 3 or 4 it sends start (0).
    sendMsgSRCTestCommand(isActive() ? kCommandStep : kCommandStart);
}

}  // namespace UICSrc
