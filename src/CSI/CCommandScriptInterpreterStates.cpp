#include "CSI/CCommandScriptInterpreterStates.h"

#include "CSI/CCommandScriptInterpreter.h"
#include "CSI/CSIEvents.h"
#include "CSI/CScriptVariableHandler.h"

namespace CSI {

CCommandScriptInterpreter_working::CCommandScriptInterpreter_working(OMState& parent, OMState& deinitialized)
    : OMState(parent, "working"), m_deinitialized(deinitialized)
{
}

bool CCommandScriptInterpreter_working::handle(const OMEvent& event)
{
    auto& interpreter = static_cast<CCommandScriptInterpreter&>(getReactive());
    switch (event.getId()) {
    case evCSIOnStreamReceivedId:
        interpreter.readCommandFrames();
        return true;
    case evCSIOnStreamErrorId:
        interpreter.lostNoticeTaken();
        interpreter.abortRunningScript();
        return true;
    case evCSIOnStreamSentId:
        interpreter.sentNoticeTaken();
        return true;
    case evCSIdoPrepareTerminateId:
        return transitionTo(m_deinitialized);
    default:
        return OMState::handle(event);
    }
}

CCommandScriptInterpreter_deinitialized::CCommandScriptInterpreter_deinitialized(OMState& parent)
    : OMState(parent, "deinitialized")
{
}

CScriptVariableHandler_Idle::CScriptVariableHandler_Idle(OMState& parent) : OMState(parent, "Idle")
{
}

bool CScriptVariableHandler_Idle::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evCSIOnAbortStreamReceivedId:
        static_cast<CCommandScriptInterpreter::CScriptVariableHandler&>(getReactive()).serveRequests();
        return true;
    case evCSIOnAbortStreamSentId:
        static_cast<CCommandScriptInterpreter::CScriptVariableHandler&>(getReactive()).sentNoticeTaken();
        return true;
    case evCSIOnAbortStreamErrorId:
        static_cast<CCommandScriptInterpreter::CScriptVariableHandler&>(getReactive()).lostNoticeTaken();
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace CSI
