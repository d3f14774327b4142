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

namespace {

template <typename T> CMDI::ICmd* create()
{
    return new T();
}

template <typename T> void registerCommand()
{
    CMDI::ICmdFactory::getInstance().registerCreator(T::kClassName, &create<T>);
}

}  // namespace

void registerCommandCreators()
{
    registerCommand<CCmdCCVCheckConditionSet>();
    registerCommand<CCmdCCVCheckAndAssertConditionSet>();
    registerCommand<CCmdCCVIsConditionItemObserved>();
    registerCommand<CCmdCCVConditionItemIsFulfilled>();
    registerCommand<CCmdCCVWaitOnUserConfirmation>();
    registerCommand<CCmdCCVLimit>();
    registerCommand<CCmdCCVLimitVariable>();
    registerCommand<CCmdCCVLimitToVariable>();
}

}  // namespace CCVI
