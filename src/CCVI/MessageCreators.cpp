/*
 * Makes ten message classes for conditions and limits known by calling the static registerCreator
 * of each one in turn. A class registers only through its own line in the function, so a new
 * message class needs both its include and its call here.
 */
#include "CCVI/MessageCreators.h"

#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVConditionSetUserCancelled.h"
#include "CCVI/CMsgCCVIgnoreConditionSet.h"
#include "CCVI/CMsgCCVLimit.h"

namespace CCVI {

void registerMessageCreators()
{
    // The calls return nothing that is looked at, so a registration that fails would not be
    // noticed at this place.
    CMsgCCVConditionItemStateChanged::registerCreator();
    CMsgCCVConditionItemViolated::registerCreator();
    CMsgCCVConditionItemUserConfirmed::registerCreator();
    CMsgCCVConditionItemUserCancelled::registerCreator();
    CMsgCCVCheckConditionSet::registerCreator();
    CMsgCCVCheckAndAssertConditionSet::registerCreator();
    CMsgCCVIgnoreConditionSet::registerCreator();
    CMsgCCVConditionSetResult::registerCreator();
    CMsgCCVConditionSetUserCancelled::registerCreator();
    CMsgCCVLimit::registerCreator();
}

}  // namespace CCVI
