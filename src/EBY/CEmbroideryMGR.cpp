#include "EBY/CEmbroideryMGR.h"

#include "CCVI/ConditionItems.h"

namespace EBY {

void CEmbroideryMGR::doCreateSubSystem()
{
}

bool CEmbroideryMGR::doResolveRelations()
{
    return true;
}

bool CEmbroideryMGR::doReadConfiguration()
{
    return true;
}

void CEmbroideryMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
    sendMsgCCVConditionItemStateChanged(CCVI::kAttachEmbroideryModule, false, false);
}

void CEmbroideryMGR::doTerminate()
{
}

}  // namespace EBY
