#include "CCVI/CommandCreators.h"

#include "CCVI/CCmdCCVCheckAndAssertConditionSet.h"
#include "CCVI/CCmdCCVCheckConditionSet.h"
#include "CCVI/CCmdCCVConditionItemQuery.h"
#include "CCVI/CCmdCCVLimit.h"
#include "CCVI/CCmdCCVLimitToVariable.h"
#include "CCVI/CCmdCCVLimitVariable.h"
#include "CCVI/CCmdCCVWaitOnUserConfirmation.h"
#include "CMDI/ICmdFactory.h"

namespace CCVI {

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdCCVCheckConditionSet>();
    CMDI::registerCommand<CCmdCCVCheckAndAssertConditionSet>();
    CMDI::registerCommand<CCmdCCVIsConditionItemObserved>();
    CMDI::registerCommand<CCmdCCVConditionItemIsFulfilled>();
    CMDI::registerCommand<CCmdCCVWaitOnUserConfirmation>();
    CMDI::registerCommand<CCmdCCVLimit>();
    CMDI::registerCommand<CCmdCCVLimitVariable>();
    CMDI::registerCommand<CCmdCCVLimitToVariable>();
}

}  // namespace CCVI
