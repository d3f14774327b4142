#include "UHD/CStepperCmdCompositeStates.h"

#include "UHD/CStepperCmdComposite.h"
#include "UHDI/UHDEventIds.h"

namespace UHD {

CStepperCmdComposite_State::CStepperCmdComposite_State(CStepperCmdComposite& owner, OMState& parent, const char* name)
    : OMOwnedState(owner, parent, name)
{
}

bool CStepperCmdComposite_State::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdFailedId:
        m_owner.reportFailure();
        return transitionTo(m_owner.m_done);
    default:
        return false;
    }
}

CStepperCmdComposite_idle::CStepperCmdComposite_idle(CStepperCmdComposite& owner, OMState& parent)
    : CStepperCmdComposite_State(owner, parent, "idle")
{
}

bool CStepperCmdComposite_idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdPreparedId:
        m_owner.prepareCommand(m_owner.m_cmd1.get());
        return transitionTo(m_owner.m_preparingCmd1);
    default:
        return CStepperCmdComposite_State::handle(event);
    }
}

CStepperCmdComposite_preparingCmd1::CStepperCmdComposite_preparingCmd1(CStepperCmdComposite& owner, OMState& parent)
    : CStepperCmdComposite_State(owner, parent, "preparingCmd1")
{
}

bool CStepperCmdComposite_preparingCmd1::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdPreparedId:
        m_owner.reportPrepared();
        return transitionTo(m_owner.m_cmd1Prepared);
    default:
        return CStepperCmdComposite_State::handle(event);
    }
}

CStepperCmdComposite_cmd1Prepared::CStepperCmdComposite_cmd1Prepared(CStepperCmdComposite& owner, OMState& parent)
    : CStepperCmdComposite_State(owner, parent, "cmd1Prepared")
{
}

bool CStepperCmdComposite_cmd1Prepared::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdTriggeredId:
        m_owner.m_cmd1->execute();
        return transitionTo(m_owner.m_executingCmd1);
    case UHDI::evStepperCmdPreparedId:
        m_owner.m_cmd1->prepare();
        return transitionTo(m_owner.m_preparingCmd1);
    default:
        return CStepperCmdComposite_State::handle(event);
    }
}

CStepperCmdComposite_executingCmd1::CStepperCmdComposite_executingCmd1(CStepperCmdComposite& owner, OMState& parent)
    : CStepperCmdComposite_State(owner, parent, "executingCmd1")
{
}

bool CStepperCmdComposite_executingCmd1::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdDoneId:
        m_owner.m_cmd1->setCallback(nullptr);
        m_owner.prepareCommand(m_owner.m_cmd2.get());
        return transitionTo(m_owner.m_preparingCmd2);
    default:
        return CStepperCmdComposite_State::handle(event);
    }
}

CStepperCmdComposite_preparingCmd2::CStepperCmdComposite_preparingCmd2(CStepperCmdComposite& owner, OMState& parent)
    : CStepperCmdComposite_State(owner, parent, "preparingCmd2")
{
}

bool CStepperCmdComposite_preparingCmd2::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdPreparedId:
        m_owner.m_cmd2->execute();
        return transitionTo(m_owner.m_executingCmd2);
    default:
        return CStepperCmdComposite_State::handle(event);
    }
}

CStepperCmdComposite_executingCmd2::CStepperCmdComposite_executingCmd2(CStepperCmdComposite& owner, OMState& parent)
    : CStepperCmdComposite_State(owner, parent, "executingCmd2")
{
}

bool CStepperCmdComposite_executingCmd2::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case UHDI::evStepperCmdDoneId:
        m_owner.reportDone();
        return transitionTo(m_owner.m_done);
    default:
        return CStepperCmdComposite_State::handle(event);
    }
}

CStepperCmdComposite_done::CStepperCmdComposite_done(CStepperCmdComposite& /*owner*/, OMState& parent)
    : OMState(parent, "done")
{
}

}  // namespace UHD
