#include "PFEI/MessageCreators.h"

#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "PFEI/CMsgPFESaveItemValues.h"

namespace PFEI {

void registerMessageCreators()
{
    CMsgPFESaveItemValues::registerCreator();
    CMsgPFEChangeItemValue::registerCreator();
    CMsgPFEItemValueChanged::registerCreator();
}

}  // namespace PFEI
