#include "CMDI/CommandCreators.h"

#include "CMDI/CCmdCalculateVariable.h"
#include "CMDI/CCmdCalculateVariablePermanent.h"
#include "CMDI/CCmdCheckVariable.h"
#include "CMDI/CCmdCompareVariable.h"
#include "CMDI/CCmdCompareVariableIsInRange.h"
#include "CMDI/CCmdComposite.h"
#include "CMDI/CCmdConditional.h"
#include "CMDI/CCmdCopyFile.h"
#include "CMDI/CCmdEcho.h"
#include "CMDI/CCmdFromFile.h"
#include "CMDI/CCmdFunctionDefine.h"
#include "CMDI/CCmdFunctionExecute.h"
#include "CMDI/CCmdGetFreeMemSize.h"
#include "CMDI/CCmdIncrementVariable.h"
#include "CMDI/CCmdLock.h"
#include "CMDI/CCmdLogVariables.h"
#include "CMDI/CCmdMapVariableValues.h"
#include "CMDI/CCmdMsg.h"
#include "CMDI/CCmdObserveVariable.h"
#include "CMDI/CCmdParallel.h"
#include "CMDI/CCmdReceiveMsg.h"
#include "CMDI/CCmdReceiveMsgToVariable.h"
#include "CMDI/CCmdSendVariable.h"
#include "CMDI/CCmdRepeat.h"
#include "CMDI/CCmdSetVariable.h"
#include "CMDI/CCmdSimple.h"
#include "CMDI/CCmdTimeToVariable.h"
#include "CMDI/CCmdTrace.h"
#include "CMDI/CCmdTraceVariable.h"
#include "CMDI/CCmdTraceVariables.h"
#include "CMDI/CCmdTryCatch.h"
#include "CMDI/CCmdValueMapping.h"
#include "CMDI/CCmdWait.h"
#include "CMDI/CCmdWaitVariable.h"
#include "CMDI/CMsgCMDOutput.h"
#include "CMDI/ICmdFactory.h"

namespace CMDI {

namespace {

class CCommandLine {
public:
    const char* className;
    ICmdFactory::Creator creator;
};

template <typename T> CCommandLine line()
{
    return {T::kClassName, &createCommand<T>};
}

}  // namespace

void registerCommandCreators()
{
    const CCommandLine commands[] = {
        line<CCmdComposite>(),
        line<CCmdParallel>(),
        line<CCmdTryCatch>(),
        line<CCmdConditional>(),
        line<CCmdRepeat>(),
        line<CCmdWait>(),
        line<CCmdFail>(),
        line<CCmdXXXYYY>(),
        line<CCmdAbortSession>(),
        line<CCmdSetVariable>(),
        line<CCmdIncrementVariable>(),
        line<CCmdCalculateVariable>(),
        line<CCmdCalculateVariablePermanent>(),
        line<CCmdGetFreeMemSize>(),
        line<CCmdTimeToVariable>(),
        line<CCmdValueMapping>(),
        line<CCmdMapVariableValues>(),
        line<CCmdCheckVariable>(),
        line<CCmdCompareVariable>(),
        line<CCmdCompareVariableIsInRange>(),
        line<CCmdWaitVariable>(),
        line<CCmdObserveVariable>(),
        line<CCmdMsg>(),
        line<CCmdReceiveMsg>(),
        line<CCmdReceiveMsgToVariable>(),
        line<CCmdSendVariable>(),
        line<CCmdLock>(),
        line<CCmdFromFile>(),
        line<CCmdFunctionDefine>(),
        line<CCmdFunctionExecute>(),
        line<CCmdTrace>(),
        line<CCmdTraceVariable>(),
        line<CCmdTraceVariables>(),
        line<CCmdLogVariables>(),
        line<CCmdEchoOn>(),
        line<CCmdEchoOff>(),
        line<CCmdCopyFile>(),
    };
    ICmdFactory& factory = ICmdFactory::getInstance();
    for (const CCommandLine& command : commands) {
        factory.registerCreator(command.className, command.creator);
    }
    CMsgCMDOutput::registerCreator();
}

}  // namespace CMDI
