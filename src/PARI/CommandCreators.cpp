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
#include "PARI/CCmdPARParameterUseToTextfile.h"
#include "PARI/CCmdPARParametersToTextfile.h"
#include "PARI/CCmdPARSettingsFromScriptfile.h"
#include "PARI/CCmdPARSettingsToScriptfile.h"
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

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdPARChangeParameter>();
    CMDI::registerCommand<CCmdPARVariableToParameter>();
    CMDI::registerCommand<CCmdPARParameterChanged>();
    CMDI::registerCommand<CCmdPARVariableToParameterChanged>();
    CMDI::registerCommand<CCmdPARTextToParameterChanged>();
    CMDI::registerCommand<CCmdPARSendParamSet>();
    CMDI::registerCommand<CCmdPARParameterToVariable>();
    CMDI::registerCommand<CCmdPARParameterInstancesToVariable>();
    CMDI::registerCommand<CCmdPARPushPopParameter>();
    CMDI::registerCommand<CCmdPARTraceParameter>();
    CMDI::registerCommand<CCmdPARParametersToTextfile>();
    CMDI::registerCommand<CCmdPARParameterUseToTextfile>();
    CMDI::registerCommand<CCmdPARSettingsToScriptfile>();
    CMDI::registerCommand<CCmdPARSettingsFromScriptfile>();
    CMDI::registerCommand<CCmdPARInRangeVector>();
    CMDI::registerCommand<CCmdPARCheckParameter>();
    CMDI::registerCommand<CCmdPARCompareParameter>();
    CMDI::registerCommand<CCmdPARCheckChangeParameter>();
    CMDI::registerCommand<CCmdPARChangeParameterConfirmed>();
    CMDI::registerCommand<CCmdPARVariableToParameterConfirmed>();
    CMDI::registerCommand<CCmdPARCheckParameterToVariable>();
    CMDI::registerCommand<CCmdPARChangeParameterRequestToVariable>();
    CMDI::registerCommand<CCmdPARVariableToTraceParameter>();
}

}  // namespace PARI
