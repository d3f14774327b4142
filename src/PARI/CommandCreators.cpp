#include "PARI/CommandCreators.h"

#include "PARI/CCmdPARChangeParameter.h"
#include "PARI/CCmdPARChangeParameterConfirmed.h"
#include "PARI/CCmdPARChangeParameterRequestToVariable.h"
#include "PARI/CCmdPARCheckChangeParameter.h"
#include "PARI/CCmdPARCheckParameter.h"
#include "PARI/CCmdPARCheckParameterToVariable.h"
#include "PARI/CCmdPARCompareParameter.h"
#include "PARI/CCmdPARInRangeVector.h"
#include "PARI/CCmdPARParameterChanged.h"
#include "PARI/CCmdPARParameterInstancesToVariable.h"
#include "PARI/CCmdPARParameterToVariable.h"
#include "PARI/CCmdPARParametersToTextfile.h"
#include "PARI/CCmdPARPushPopParameter.h"
#include "PARI/CCmdPARSendParamSet.h"
#include "PARI/CCmdPARTextToParameterChanged.h"
#include "PARI/CCmdPARTraceParameter.h"
#include "PARI/CCmdPARVariableToParameter.h"
#include "PARI/CCmdPARVariableToParameterChanged.h"
#include "PARI/CCmdPARVariableToParameterConfirmed.h"
#include "PARI/CCmdPARVariableToTraceParameter.h"
#include "CMDI/ICmdFactory.h"

namespace PARI {

namespace {

template <typename T> void registerCommand(CMDI::ICmdFactory& factory)
{
    factory.registerCreator(T::kClassName, &CMDI::createCommand<T>);
}

}  // namespace

void registerCommandCreators()
{
    CMDI::ICmdFactory& factory = CMDI::ICmdFactory::getInstance();
    registerCommand<CCmdPARChangeParameter>(factory);
    registerCommand<CCmdPARVariableToParameter>(factory);
    registerCommand<CCmdPARParameterChanged>(factory);
    registerCommand<CCmdPARVariableToParameterChanged>(factory);
    registerCommand<CCmdPARTextToParameterChanged>(factory);
    registerCommand<CCmdPARSendParamSet>(factory);
    registerCommand<CCmdPARParameterToVariable>(factory);
    registerCommand<CCmdPARParameterInstancesToVariable>(factory);
    registerCommand<CCmdPARPushPopParameter>(factory);
    registerCommand<CCmdPARTraceParameter>(factory);
    registerCommand<CCmdPARParametersToTextfile>(factory);
    registerCommand<CCmdPARInRangeVector>(factory);
    registerCommand<CCmdPARCheckParameter>(factory);
    registerCommand<CCmdPARCompareParameter>(factory);
    registerCommand<CCmdPARCheckChangeParameter>(factory);
    registerCommand<CCmdPARChangeParameterConfirmed>(factory);
    registerCommand<CCmdPARVariableToParameterConfirmed>(factory);
    registerCommand<CCmdPARCheckParameterToVariable>(factory);
    registerCommand<CCmdPARChangeParameterRequestToVariable>(factory);
    registerCommand<CCmdPARVariableToTraceParameter>(factory);
}

}  // namespace PARI
