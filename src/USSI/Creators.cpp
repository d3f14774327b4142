#include "USSI/Creators.h"

#include "USSI/CCmdUSSCheckSet.h"
#include "USSI/CCmdUSSCheckState.h"
#include "USSI/CMsgUSSSet.h"
#include "USSI/CMsgUSSState.h"
#include "CMDI/ICmdFactory.h"

namespace USSI {

void registerMessageCreators()
{
    CMsgUSSState::registerCreator();
    CMsgUSSSet::registerCreator();
}

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdUSSCheckState>();
    CMDI::registerCommand<CCmdUSSCheckSet>();
}

}  // namespace USSI
